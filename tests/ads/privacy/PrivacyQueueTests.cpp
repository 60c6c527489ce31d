// The shipped start-up queue with the consent services registered: the consent service starts the SDK, the
// listed analytics wrappers get their consent, the tracking status settles and start-up completes.
#include <gtest/gtest.h>

#include "ads/advertising/AdvertisingServicesRegistration.h"
#include "ads/max/MaxAdvertisingServiceImplementor.h"
#include "ads/max/MaxRegistration.h"
#include "ads/privacy/AtTrackingManager.h"
#include "ads/privacy/ConsentApiClassAttribute.h"
#include "ads/privacy/MaxPrivacyService.h"
#include "ads/privacy/PrivacyServicesRegistration.h"
#include "ads/simulator/AdvertisingEditorRegistration.h"
#include "ads/simulator/EditorAdvertisingServiceImplementor.h"
#include "engine/analytics/Analytics.h"
#include "engine/resources/Resources.h"
#include "framework/RequiredAbDataStorage.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "platform/device/DeviceServicesRegistration.h"
#include "sdks/max/MaxSdk.h"
#include "telemetry/abtest/AbTestServiceSettings.h"
#include "telemetry/abtest/AbTestServicesRegistration.h"
#include "telemetry/abtest/IAbTestService.h"
#include "telemetry/sampling/SamplingServicesRegistration.h"
#include "tests/ads/advertising/AdvertisingFixture.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

using Modules::General::Services;
using Modules::General::InitializationQueue::InitializationQueue;
using Modules::General::InitializationQueue::InitializationQueueConfiguration;
using Modules::General::InitializationQueue::ServiceClassRegistry;
using InitializationStatus = Modules::General::ServicesInitialization::InitializationStatus;
using Modules::Advertising::AdActionResultType;
using Modules::Advertising::AdModule;

namespace {

// Runs the shipped initialization queue from the real content folder and checks what start-up
// leaves in the service container, the MAX driver's call record and the log. SetUp registers the
// assets and service classes the queue refers to. Each test then picks its ad services, and
// RunShippedQueue puts the settings objects in the container before it applies the queue and
// drives it to completion. The queue's callbacks only fill completed and statuses, which the wait
// and the tests read. Much of the state is static, so it is reset around each test.
class PrivacyQueueTest : public AnalyticsTests::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The driver and the engine analytics keep static state that outlives a fixture object, so
        // both are reset here as well as in TearDown, whatever ran earlier in the process.
        AppLovinMax::MaxSdkDriver::ResetForTests();
        Engine::Analytics::ResetForTests();
        // With the content root on the shipped Resources folder, LoadSettings in RunShippedQueue
        // reads the game's own queue asset, so editing that asset can change the outcome of these
        // tests.
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        InitializationQueueConfiguration::RegisterAsset();
        ServiceClassRegistry::RegisterKnownServices();
        Modules::General::RegisterDeviceServices();
        Modules::General::RequiredAbDataStorage::RegisterAsset();
        Modules::AbTest::RegisterAbTestServices();
        Modules::Analytics::RegisterSamplingServices();
        Modules::Advertising::RegisterAdvertisingServices();
        Modules::Max::RegisterMaxAssets();
        Modules::Privacy::RegisterPrivacyServices();
    }
    void TearDown() override {
        // The registrations made in SetUp live in static tables, not in the fixture, so they are
        // taken back one by one before the base class tears down.
        ServiceClassRegistry::ResetForTests();
        Modules::Privacy::ConsentApiClassTable::ResetForTests();
        Modules::Privacy::AtTrackingManager::ResetForTests();
        AppLovinMax::MaxSdkDriver::ResetForTests();
        Engine::Analytics::ResetForTests();
        AnalyticsFixture::TearDown();
    }

    // What the game's start-up registers before the queue runs, then the shipped queue until it completes.
    bool RunShippedQueue(Modules::General::Abstraction::IAdvertisingManagerSettings::ServiceList adServices) {
        // The first template argument is the interface the object is looked up by, the second its
        // concrete class. All three settings objects have to be in the container before Apply
        // starts the services.
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestServiceSettings,
                                         Modules::AbTest::AbTestServiceSettings>(
            std::make_shared<Modules::AbTest::AbTestServiceSettings>());
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManagerSettings,
                                         Modules::Analytics::AnalyticsManagerSettings>(
            std::make_shared<Modules::Analytics::AnalyticsManagerSettings>());
        auto settings = std::make_shared<Modules::Advertising::AdvertisingManagerSettings>(
            AdvertisingTests::GameSettings(std::make_shared<AdvertisingAbTestData>()));
        // The ad services are the one part of the set-up that varies between the tests.
        settings->SetAdServices(std::move(adServices));
        settings->SetAdvertisingInfo(std::make_shared<AdvertisingTests::ScriptedNecessaryInfo>());
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManagerSettings,
                                         Modules::Advertising::AdvertisingManagerSettings>(settings);
        // Called ahead of the queue, so the later expectation that engine analytics is enabled
        // speaks about the state start-up leaves behind, not the one it began with.
        Modules::Privacy::MaxPrivacyService::DisableEngineAnalyticsOnLoad();
        auto shipped = Engine::Resources::LoadSettings<InitializationQueueConfiguration>();
        // A missing asset ends as false, which the callers' ASSERT_TRUE turns into a failed test
        // instead of a null dereference below.
        if (!shipped) return false;
        queue = std::make_unique<InitializationQueue>(Services::Container());
        queue->SetOnComplete([this] { ++completed; });
        // Warnings arrive through this callback too, so a non-empty list does not mean that
        // start-up failed. The statuses are collected here and judged by the test.
        queue->SetOnError([this](std::shared_ptr<void>, InitializationStatus status) { statuses.push_back(status); });
        queue->Apply(*shipped);
        // Only the completion callback ends the wait with success; a reported status alone does
        // not.
        return DriveUntil([&] { return completed > 0; });
    }

    int completed = 0;
    std::vector<InitializationStatus> statuses;
};

}  // namespace

TEST_F(PrivacyQueueTest, TheShippedQueueWaitsForConsentAndHandsItToTheAnalyticsWrappers) {
    ASSERT_TRUE(RunShippedQueue({std::make_shared<AdvertisingTests::ScriptedAdService>("max")}));

    // The whole list is compared, so a second warning or any error fails the test just as a
    // missing warning does.
    EXPECT_EQ(statuses, (std::vector<InitializationStatus>{InitializationStatus::Warning})) << "the country lookup";
    EXPECT_NE(Services::PrivacyManager(), nullptr);
    // The static accessor and the container must lead to the same object. The cast gives null if
    // the container holds some other class.
    EXPECT_EQ(Modules::Privacy::MaxPrivacyService::InstanceIfExist().Get(),
              dynamic_cast<Modules::Privacy::MaxPrivacyService*>(Services::PrivacyManager().get()));
    ASSERT_NE(Services::AtTrackingManager(), nullptr);
    // The queue has completed although the user's tracking answer is still open, so completion
    // must not be read as permission to track.
    EXPECT_EQ(Services::AtTrackingManager()->AuthorizationStatus(),
              Modules::General::Abstraction::UserAuthorizationStatus::NotDetermined);
    auto* tracking = dynamic_cast<Modules::Privacy::AtTrackingManager*>(Services::AtTrackingManager().get());
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(tracking->PopupData(), Services::AbTestService()->GetTestData<Modules::Privacy::AbTestPopupData>())
        << "the popup record the A/B service fills";
    EXPECT_TRUE(Engine::Analytics::Enabled());
    EXPECT_EQ(AppLovinMax::MaxSdkDriver::Calls("SetSdkKey")[0].arguments,
              std::vector<std::string>{"placeholder-sdk-key"});
    // The consent reaches the wrappers by class name, and the log line is where the test can see
    // both the name and the value passed.
    EXPECT_TRUE(log.Has(Engine::LogType::Log,
                        "[service.privacy] SetUserConsent classType:Modules.Firebase.FirebaseManager parameters:True"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log,
                        "[service.privacy] SetUserConsent classType:Modules.Adjust.XUAdjustManager parameters:True"));
}

TEST_F(PrivacyQueueTest, WithTheShippedAssetsTheGameShowsAdsThroughTheMaxStandIn) {
    Modules::Advertising::RegisterAdvertisingEditor();
    // Two ad services are registered together, MAX first and the simulator second, so the checks
    // below must also tell which of them showed the ad.
    ASSERT_TRUE(RunShippedQueue({std::make_shared<Modules::Max::MaxAdvertisingServiceImplementor>(),
                                 std::make_shared<Modules::Advertising::EditorAdvertisingServiceImplementor>(
                                     Modules::Advertising::AdvertisingEditorSettings::Instance())}));
    // Completion of the queue is not the end of all pending work, so the test lets it settle
    // before it asks for an ad.
    Settle();
    auto manager = Modules::Advertising::AdvertisingManager::Instance();
    ASSERT_NE(manager, nullptr);
    std::vector<AdActionResultType> results;

    manager->TryShowAdByModule(AdModule::RewardedVideo, "AfterResult",
                               [&](AdActionResultType result) { results.push_back(result); });
    Settle();

    EXPECT_EQ(results, std::vector<AdActionResultType>{AdActionResultType::Success});
    // Success alone could have come from the simulator; the driver's call record shows that MAX
    // displayed the ad, and did so once.
    EXPECT_EQ(AppLovinMax::MaxSdkDriver::Calls("ShowRewardedAd").size(), 1u);
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "AfterResult")) << "loaded again";

    clock->AdvanceMilliseconds(600000);  // past the wait between full-screen ads
    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult",
                               [&](AdActionResultType result) { results.push_back(result); });
    Settle(200);
    EXPECT_EQ(AppLovinMax::MaxSdkDriver::Calls("ShowInterstitial").size(), 1u);
    // The list still holds the rewarded video's Success, so the last entry is read. Had the
    // interstitial never answered, that entry would be Success and the check would fail.
    EXPECT_EQ(results.back(), AdActionResultType::Skip) << "an interstitial's normal close";
}
