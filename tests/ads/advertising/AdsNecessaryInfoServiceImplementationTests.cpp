// The module's own necessary info: the statistics manager's level, -1 without one, and its changes relayed.
#include <gtest/gtest.h>

#include <vector>

#include "ads/advertising/AdsNecessaryInfoServiceImplementation.h"
#include "framework/StatisticsManager.h"
#include "framework/helpers/EventDispatcher.h"
#include "tests/ads/advertising/AdvertisingFixture.h"

using Modules::Advertising::AdsNecessaryInfoServiceImplementation;
using Modules::General::IStatisticsManager;
using Modules::General::StatisticsManager;

namespace {
using AdsNecessaryInfoTest = AdvertisingTests::AdvertisingFixture;
}  // namespace

TEST_F(AdsNecessaryInfoTest, TheLevelIsMinusOneUntilAStatisticsManagerIsRegisteredThenFollowsIt) {
    AdsNecessaryInfoServiceImplementation info;
    // The same object is asked before and after the registration, so it cannot settle on the
    // manager's absence when it is constructed.
    EXPECT_EQ(info.CurrentPlayerLevel(), -1);
    auto statistics = std::make_shared<StatisticsManager>();
    Modules::General::Services::CreateServiceSingleton<IStatisticsManager, StatisticsManager>(statistics);
    std::vector<int> updates;
    info.OnPlayerLevelUpdate().Subscribe([&](int level) { updates.push_back(level); });

    // The level is compared with the manager's own value, so the test does not depend on the
    // number a new manager starts with. The change to 7 must then arrive exactly once.
    EXPECT_EQ(info.CurrentPlayerLevel(), statistics->CurrentLevelNumber());
    statistics->SetCurrentLevelNumber(7);
    EXPECT_EQ(updates, (std::vector<int>{7}));
    EXPECT_FALSE(info.IsPersonalDataDeleted());
}

TEST_F(AdsNecessaryInfoTest, TheBusDeletionEventIsRelayedOnceItsSubscriptionIsMade) {
    AdsNecessaryInfoServiceImplementation info;
    int detected = 0;
    info.OnPersonalDataDeletingDetect().Subscribe([&] { ++detected; });
    auto publish = [] {
        Modules::General::Ioc::EventDispatcher::Dispatch(
            std::make_shared<Modules::General::Ioc::PrivacyPersonalDataDeletingDetected>());
    };
    // This event is published before the subscription exists and is lost. The two Ensure calls
    // make one subscription, so the second event is counted once: the total is 1, where a doubled
    // subscription would give 2.
    publish();
    info.EnsurePrivacySubscription();
    info.EnsurePrivacySubscription();
    publish();
    EXPECT_EQ(detected, 1);
}
