// The shipped start-up queue with the A/B and advertising settings the game's start-up registers: the manager starts at
// its turn on a scripted ad service and start-up completes.
#include <gtest/gtest.h>

#include "ads/advertising/AdvertisingServicesRegistration.h"
#include "engine/resources/Resources.h"
#include "framework/RequiredAbDataStorage.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "game/flow/AdvertisingNecessaryInfo.h"
#include "platform/device/DeviceServicesRegistration.h"
#include "telemetry/abtest/AbTestServiceSettings.h"
#include "telemetry/abtest/AbTestServicesRegistration.h"
#include "telemetry/sampling/SamplingServicesRegistration.h"
#include "tests/ads/advertising/AdvertisingFixture.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

using Modules::General::Services;
using Modules::General::InitializationQueue::InitializationQueue;
using Modules::General::InitializationQueue::InitializationQueueConfiguration;
using Modules::General::InitializationQueue::ServiceClassRegistry;
using InitializationStatus = Modules::General::ServicesInitialization::InitializationStatus;

namespace {

// Runs the start-up queue, loaded as a settings asset, over the process-wide service container and
// checks the state the advertising manager ends up in. SetUp registers the asset types and service
// classes, RegisterGameSettings puts three settings singletons into the container, and the test
// then applies the loaded configuration to a queue built on that same container. The order
// matters: classes and settings go in first, the queue runs last. Results come back through the
// completion and error handlers and through the start counter of the scripted ad service.
class AdvertisingQueueTest : public AnalyticsTests::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The settings asset is loaded from below this root, so the root is set before a test
        // calls LoadSettings.
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        InitializationQueueConfiguration::RegisterAsset();
        ServiceClassRegistry::RegisterKnownServices();
        Modules::General::RegisterDeviceServices();
        Modules::General::RequiredAbDataStorage::RegisterAsset();
        Modules::AbTest::RegisterAbTestServices();
        Modules::Analytics::RegisterSamplingServices();
        Modules::Advertising::RegisterAdvertisingServices();
    }
    void TearDown() override {
        // The class registry is static and would carry this fixture's classes into the next test,
        // so it is emptied before the base fixture tears down.
        ServiceClassRegistry::ResetForTests();
        AnalyticsFixture::TearDown();
    }

    // What the game's start-up registers before the queue runs, each ad service taking its turn.
    void RegisterGameSettings(const std::vector<std::shared_ptr<Modules::Advertising::IAdvertisingService>>& services) {
        // Each settings object is registered under its abstract interface, with the concrete class
        // named beside it.
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestServiceSettings,
                                         Modules::AbTest::AbTestServiceSettings>(
            std::make_shared<Modules::AbTest::AbTestServiceSettings>());
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManagerSettings,
                                         Modules::Analytics::AnalyticsManagerSettings>(
            std::make_shared<Modules::Analytics::AnalyticsManagerSettings>());
        auto settings = std::make_shared<Modules::Advertising::AdvertisingManagerSettings>(
            AdvertisingTests::GameSettings(std::make_shared<AdvertisingAbTestData>()));
        // The services and the game information are filled in before the object is registered, so
        // whoever resolves the interface finds them already there.
        settings->SetAdServices(services);
        settings->SetAdvertisingInfo(std::make_shared<AdvertisingNecessaryInfo>());
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManagerSettings,
                                         Modules::Advertising::AdvertisingManagerSettings>(settings);
    }
};

}  // namespace

TEST_F(AdvertisingQueueTest, TheShippedQueueStartsTheManagerOnItsAdServicesAndCompletes) {
    // Any name but "crosspromo" gives the service a network interstitial, and by default it
    // reports Success from inside its own Initialize.
    auto max = std::make_shared<AdvertisingTests::ScriptedAdService>("max");
    RegisterGameSettings({max});
    auto shipped = Engine::Resources::LoadSettings<InitializationQueueConfiguration>();
    ASSERT_TRUE(shipped);
    InitializationQueue queue(Services::Container());
    int completed = 0;
    std::vector<InitializationStatus> statuses;
    // Both handlers are set before Apply, so a status raised while Apply is still running is
    // recorded too.
    queue.SetOnComplete([&] { ++completed; });
    queue.SetOnError([&](std::shared_ptr<void>, InitializationStatus status) { statuses.push_back(status); });
    queue.Apply(*shipped);
    ASSERT_TRUE(DriveUntil([&] { return completed > 0; }));

    // The whole list is compared: exactly one Warning may reach the error handler, and that one
    // does not keep the queue from completing.
    EXPECT_EQ(statuses, (std::vector<InitializationStatus>{InitializationStatus::Warning})) << "the country lookup";
    auto manager = Modules::Advertising::AdvertisingManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->InitializeRequested());
    // The counter rises on every Initialize, so 1 rules out both a skipped start and a repeated
    // one.
    EXPECT_EQ(max->starts, 1);
    // The scripted interstitial was never made ready, so a started manager still has none to
    // offer.
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(Modules::Advertising::AdModule::Interstitial, "level_start"));
}
