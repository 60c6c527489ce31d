// The module's own necessary-info object, built on the framework's statistics manager; a game with its own
// information hands that over instead.
#pragma once

#include <memory>

#include "ads/advertising/IAdvertisingNecessaryInfo.h"
#include "framework/IStatisticsManager.h"
#include "framework/helpers/EventAggregatorInterfaces.h"

namespace Modules::Advertising {

// Main thread only. Both managers are looked up lazily through the service locator and kept once found.
class AdsNecessaryInfoServiceImplementation : public IAdvertisingNecessaryInfo {
public:
    ~AdsNecessaryInfoServiceImplementation() override;

    bool IsPersonalDataDeleted() const override { return false; }
    Core::Event<>& OnPersonalDataDeletingDetect() override { return onPersonalDataDeletingDetect; }
    // The statistics manager's level number; -1 while none is registered. Its first access subscribes to the
    // level changes, re-raised as OnPlayerLevelUpdate.
    int CurrentPlayerLevel() const override;
    Core::Event<int>& OnPlayerLevelUpdate() override { return onPlayerLevelUpdate; }
    // Its first use subscribes to the bus's PrivacyPersonalDataDeletingDetected, re-raised as
    // OnPersonalDataDeletingDetect; no member uses it.
    void EnsurePrivacySubscription();

private:
    std::shared_ptr<General::IStatisticsManager> StatisticsManager() const;

    mutable std::shared_ptr<General::IStatisticsManager> statisticsManager;
    mutable Core::SubscriptionToken levelToken;
    General::Ioc::SubscriptionTokenPtr privacyToken;
    Core::Event<> onPersonalDataDeletingDetect;
    Core::Event<int> onPlayerLevelUpdate;
};

}  // namespace Modules::Advertising
