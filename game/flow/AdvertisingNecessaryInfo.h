// What the game tells the ad system: the number of levels finished and its changes; personal data is never
// reported deleted here.
#pragma once

#include <memory>

#include "ads/advertising/IAdvertisingNecessaryInfo.h"
#include "core/types/TypeOf.h"

class PlayerDataService;

// Main thread only. Reads the game hub's player data at each call, so it may be made before the hub exists.
class AdvertisingNecessaryInfo : public Modules::Advertising::IAdvertisingNecessaryInfo {
public:
    ~AdvertisingNecessaryInfo() override;

    bool IsPersonalDataDeleted() const override { return false; }
    Core::Event<>& OnPersonalDataDeletingDetect() override { return onPersonalDataDeletingDetect; }
    // PlayerDataService::CurrentLevelIndex; 0 before the player data exists.
    int CurrentPlayerLevel() const override;
    Core::Event<int>& OnPlayerLevelUpdate() override { return onPlayerLevelUpdate; }

    int MatchesCountSinceAppStart = 0;  // kept for the ad module; nothing reads it

    // From then on each level change of the player data raises OnPlayerLevelUpdate(CurrentPlayerLevel).
    void SubscribeEvents();
    // The privacy side's report of deleted personal data; nothing in this game calls it.
    void XUPrivacyManager_OnPersonalDataDeletingDetect() { onPersonalDataDeletingDetect.Raise(); }

private:
    Core::Event<> onPersonalDataDeletingDetect;
    Core::Event<int> onPlayerLevelUpdate;
    std::weak_ptr<PlayerDataService> subscribedPlayerData;
    Core::SubscriptionToken levelToken;
};

BREWDOCK_CLASS(AdvertisingNecessaryInfo, "", "AdvertisingNecessaryInfo") {
    type.Implements<Modules::Advertising::IAdvertisingNecessaryInfo>().Constructor<>();
}
