// Decides when the player is asked to rate the game, opens the rate-us popup, and remembers the last ask and
// whether the player has rated or sent feedback (then the question never comes again).
#pragma once

#include <string>

class PlayerDataService;
class ScreenService;

class RateUsService {
public:
    static constexpr const char* WasRatedKey = "was_rated";
    static constexpr const char* LastShowRateUsOnLevelKey = "last_show_rate_us_on_level";  // 0 = never asked
    static constexpr const char* ApplicationId = "com.corvessa.brewdockhq";
    // The store's app-details page of the game, under the store host of the rate-us settings.
    static constexpr const char* StorePagePath = "/store/apps/details?id=com.corvessa.brewdockhq";

    RateUsService(PlayerDataService& playerData, ScreenService& screenService);
    RateUsService(const RateUsService&) = delete;
    RateUsService& operator=(const RateUsService&) = delete;

    // Unless the player rated or CanShow says no: opens the popup in its rating state and stores the level index
    // of this ask. A missing popup template fails as ScreenService::ShowScreen does, storing nothing.
    bool TryShowRateUs();
    // With the rate-us settings on: never asked and at least the first level finished, or more than the delay
    // since the last ask. False without the settings asset.
    bool CanShow() const;
    bool WasRated() const;
    int CurrentLevel() const;  // the player's level index
    // Opens the store page and stores "was_rated", whether or not the page opens.
    void RateApp();
    // Stores "was_rated"; the text is not sent anywhere.
    void SendFeedback(const std::string& feedback);
    // The store host followed by StorePagePath.
    std::string StoreAddress() const;

private:
    PlayerDataService& playerData;
    ScreenService& screenService;
};
