// The shipped start-up with no server to reach: the four device services take their failure paths, say which
// setting is empty, and the queue still completes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/loop/Application.h"
#include "engine/resources/Resources.h"
#include "framework/StatisticsManager.h"
#include "framework/helpers/TargetSettings.h"
#include "framework/initialization/InitQueueServiceClass.h"
#include "framework/initialization/InitializationQueue.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "framework/ioc/Services.h"
#include "platform/device/DeviceServicesRegistration.h"
#include "platform/device/GeoService.h"
#include "platform/device/IAdvertisingIdentifier.h"
#include "platform/device/IInAppUpdateChecker.h"
#include "platform/device/IServerTimeChecker.h"
#include "tests/platform/device/DeviceFixture.h"

using namespace Modules::General;
using InitializationQueue::ServiceClassRegistry;
using ServicesInitialization::InitializationStatus;

namespace {

class DeviceServicesQueueTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        // The base points the content root at an empty temporary folder, so the shipped assets
        // must be chosen after it and before anything loads its settings.
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        InitializationQueue::InitializationQueueConfiguration::RegisterAsset();
        // The registry is static and may hold entries from an earlier test. It is emptied first,
        // then filled with the known services and the device services, which the queue needs
        // before it is applied.
        ServiceClassRegistry::ResetForTests();
        ServiceClassRegistry::RegisterKnownServices();
        RegisterDeviceServices();
    }
    void TearDown() override {
        ServiceClassRegistry::ResetForTests();
        DeviceFixture::TearDown();
    }
    // Counts log entries, not occurrences: the comparison adds 1 for an entry that contains the
    // text, however often it appears there.
    size_t WarningsContaining(const std::string& text) const {
        size_t count = 0;
        for (const auto& entry : log.Entries(Engine::LogType::Warning))
            count += entry.message.find(text) != std::string::npos;
        return count;
    }
};

}  // namespace

TEST_F(DeviceServicesQueueTest, TheShippedQueueCompletesWithOneLinePerEmptyHost) {
    auto shipped = Engine::Resources::LoadSettings<InitializationQueue::InitializationQueueConfiguration>();
    ASSERT_TRUE(shipped);
    InitializationQueue::InitializationQueue queue(Services::Container());
    int completions = 0;
    std::vector<InitializationStatus> statuses;
    // Both callbacks are set before Apply, so that a completion or an error raised while the
    // configuration is being applied is not missed.
    queue.SetOnComplete([&] { ++completions; });
    queue.SetOnError([&](std::shared_ptr<void>, InitializationStatus status) { statuses.push_back(status); });
    queue.Apply(*shipped);
    ASSERT_TRUE(DriveUntil([&] { return completions > 0; }));
    // The drive stops at the first completion; the extra frames give a second completion or a late
    // warning the chance to show up in the exact counts below.
    Settle();

    EXPECT_EQ(completions, 1);
    // Three hosts are empty, yet only one status is reported: the server-time and update checks
    // log their warning without raising an error. The Warning status doesn't stop the queue, since
    // it still completes once.
    EXPECT_EQ(statuses, (std::vector<InitializationStatus>{InitializationStatus::Warning})) << "the country lookup";
    EXPECT_NE(Services::GetService<Abstraction::IAdvertisingIdentifier>(), nullptr);
    EXPECT_NE(Services::GetService<Abstraction::IServerTimeChecker>(), nullptr);
    EXPECT_NE(Services::GetService<Abstraction::IGeoService>(), nullptr);
    EXPECT_NE(Services::GetService<Abstraction::IInAppUpdateChecker>(), nullptr);
    // Exactly one line per host is expected, so a service that tried again and logged each time
    // would fail here.
    EXPECT_EQ(WarningsContaining("DeviceServicesSettings.TimeHost is empty"), 1u);
    EXPECT_EQ(WarningsContaining("DeviceServicesSettings.GeoHost is empty"), 1u);
    EXPECT_EQ(WarningsContaining("DeviceServicesSettings.StoreHost is empty"), 1u);
}

TEST_F(DeviceServicesQueueTest, TheShippedSettingsHoldNoHostNoCredentialAndTheEnginesIdentity) {
    auto settings = DeviceServicesSettings::Instance();
    EXPECT_EQ(settings->TimeHost, "");
    EXPECT_EQ(settings->GeoHost, "");
    EXPECT_EQ(settings->StoreHost, "");
    EXPECT_EQ(settings->AuthKey, "");
    const std::string id = TargetSettings::ApplicationIdentifier();
    // Two dots mean an identifier of three parts. The identifier itself is added to the message,
    // so that a failure shows what was read.
    EXPECT_EQ(std::count(id.begin(), id.end(), '.'), 2) << id;
    EXPECT_EQ(TargetSettings::VersionName(), Engine::Application::version());
}
