// Data asset of the rate-us question: whether it is asked, after which finished level first, how many levels
// apart, and the host of the store page it opens.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/ScriptableObject.h"

class RateUsData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/RateUs";
    static constexpr const char* FileName = "Data_RateUs";
    static constexpr const char* DefaultStoreHost = "https://play.google.com";

    bool IsRateUsEnabled() const { return isRateUsEnable; }
    int FirstLevelToShowAfter() const { return firstLevelToShowAfter; }  // levels finished before the first ask
    int LevelsShowDelay() const { return levelsShowDelay; }              // levels between two asks
    const std::string& StoreHost() const { return storeHost; }           // scheme and host, no trailing "/"

    void SetEnableRateUs(bool value) { isRateUsEnable = value; }
    void UpdateShowSettings(int firstLevel, int delay) {
        firstLevelToShowAfter = firstLevel;
        levelsShowDelay = delay;
    }

    // {"isRateUsEnable", "firstLevelToShowAfter", "levelsShowDelay", "storeHost"}; absent keys keep the defaults
    // (on, 3, 7, DefaultStoreHost). A value that does not fit throws FormatException, which drops the asset.
    static void FromJson(RateUsData& asset, const nlohmann::json& document);
    static void RegisterAsset();

private:
    bool isRateUsEnable = true;
    int firstLevelToShowAfter = 3;
    int levelsShowDelay = 7;
    std::string storeHost = DefaultStoreHost;
};
