// The shipped start-up queue with the default A/B settings (no endpoint) and no analytics back end: it completes,
// and the one request that was tried fails at once inside the process.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "platform/device/DeviceServicesRegistration.h"
#include "telemetry/abtest/RemoteAvailabilityAbTestData.h"
#include "telemetry/sampling/ModulesSamplingAbTestData.h"
#include "tests/telemetry/abtest/AbTestFixture.h"

using namespace AbTestTests;
using Modules::General::Services;
using Modules::General::InitializationQueue::InitializationQueueConfiguration;
using Modules::General::InitializationQueue::ServiceClassRegistry;
using Modules::General::ServicesInitialization::InitializationStatus;

// Registers assets, known services and default settings, loads the queue configuration from the
// shipped resources, applies it and drives frames until the queue reports completion. The
// callbacks only count completions and collect error statuses in the fixture, and these are judged
// once everything has settled. The services are then fetched the way game code would, through the
// global accessors.
TEST_F(AbTestFixture, TheShippedQueueStartsTheAbTestAndSamplingServicesAndCompletes) {
    // Set before the configuration is loaded below, so that the load reads the shipped resources.
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    InitializationQueueConfiguration::RegisterAsset();
    ServiceClassRegistry::RegisterKnownServices();
    Modules::General::RegisterDeviceServices();
    // Both settings objects go into the container before the queue is applied, since services look
    // for their settings there when they start.
    Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestServiceSettings,
                                     Modules::AbTest::AbTestServiceSettings>(
        std::make_shared<Modules::AbTest::AbTestServiceSettings>());
    Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManagerSettings,
                                     Modules::Analytics::AnalyticsManagerSettings>(
        std::make_shared<Modules::Analytics::AnalyticsManagerSettings>());
    auto shipped = Engine::Resources::LoadSettings<InitializationQueueConfiguration>();
    ASSERT_TRUE(shipped);
    queue = std::make_unique<Modules::General::InitializationQueue::InitializationQueue>(Services::Container());
    // The callbacks are attached before Apply, so a completion or an error raised during that call
    // is still counted.
    queue->SetOnComplete([this] { ++completions; });
    queue->SetOnError([this](std::shared_ptr<void>, InitializationStatus status) { errors.push_back(status); });
    queue->Apply(*shipped);
    ASSERT_TRUE(DriveUntil([&] { return completions > 0; }));
    // Settling after the first completion gives a second one the chance to show up, which the
    // check for exactly one would then catch.
    Settle();

    EXPECT_EQ(completions, 1);
    // A service may report a warning without failing the test, but no other status is accepted.
    // With no errors the loop checks nothing.
    for (InitializationStatus status : errors) EXPECT_EQ(status, InitializationStatus::Warning);
    size_t networkExceptions = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching log entries.
    for (const auto& entry : log.Entries()) networkExceptions += entry.message == "Network exception";
    EXPECT_EQ(networkExceptions, 1u);
    auto abTest = Services::AbTestService();
    ASSERT_NE(abTest, nullptr);
    EXPECT_TRUE(abTest->IsReady());
    // No manifest was received, so this is the record's own default: without remote data the
    // application counts as enabled.
    EXPECT_TRUE(
        abTest->GetTestData<Modules::General::Abstraction::RemoteAvailabilityAbTestData>()->IsApplicationEnabled);
    EXPECT_NE(abTest->GetTestData<Modules::Analytics::ModulesSamplingAbTestData>(), nullptr);
    EXPECT_NE(Services::EventsSamplingService(), nullptr);
}
