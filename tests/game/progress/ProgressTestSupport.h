// A player with the collections and chest plan of the remote defaults: the data hub holds both assets and the
// service hub the player's progress over a clean key-value store.
#pragma once

#include <memory>

#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace ProgressTests {

inline void ApplyCollections(CollectionsData& collections, const AdvertisingAbTestData& record) {
    collections.UpdateCollectionParameters(
        record.giftLevels, record.giftLevelsOpenSettings, record.sequenceUnlockCups, record.sequenceUnlockPitchers,
        record.sequenceUnlockChocolatePitchers, record.sequenceUnlockSprinkles, record.adsCollectionMoney,
        record.unlockNewCupPrice, record.unlockNewPitcherPrice, record.unlockNewChocolatePitcherPrice,
        record.unlockNewSprinklePrice, record.isForceGalleryShowEnabled);
}

class DefaultProgress {
public:
    DefaultProgress() {
        auto collectionsAsset = Engine::ScriptableObject::CreateInstance<CollectionsData>();
        ApplyCollections(*collectionsAsset, record);
        Data::SetCollections(collectionsAsset);
        auto chestsAsset = Engine::ScriptableObject::CreateInstance<ChestsData>();
        chestsAsset->UpdatePrizesAndRandomMoneyGifts(record.prizes, record.randomMoneyGifts);
        Data::SetChests(chestsAsset);
        Services::SetPlayerData(std::make_shared<PlayerDataService>());
    }

    PlayerDataService& player() const { return *Services::PlayerData(); }
    CollectionsData& collections() const { return *Data::Collections(); }

    GameplayTests::ContentWorld content;
    AdvertisingAbTestData record;
};

}  // namespace ProgressTests
