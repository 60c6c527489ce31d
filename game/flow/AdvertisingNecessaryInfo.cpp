// The player data's level as the ad rules read it, and its changes.
#include "game/flow/AdvertisingNecessaryInfo.h"

#include "game/flow/Services.h"

// Passes the player data's level changes on to the ad side's event. The source is held weakly, so
// the destructor unsubscribes only if it still exists.
AdvertisingNecessaryInfo::~AdvertisingNecessaryInfo() {
    if (auto playerData = subscribedPlayerData.lock()) playerData->OnLevelChanged.Unsubscribe(levelToken);
}

int AdvertisingNecessaryInfo::CurrentPlayerLevel() const {
    auto playerData = Services::PlayerData();
    return playerData ? playerData->CurrentLevelIndex() : 0;
}

void AdvertisingNecessaryInfo::SubscribeEvents() {
    auto playerData = Services::PlayerData();
    if (!playerData) return;
    // Dropping the earlier subscription keeps a repeated call from raising each change twice.
    if (auto previous = subscribedPlayerData.lock()) previous->OnLevelChanged.Unsubscribe(levelToken);
    levelToken = playerData->OnLevelChanged.Subscribe([this] { onPlayerLevelUpdate.Raise(CurrentPlayerLevel()); });
    subscribedPlayerData = playerData;
}
