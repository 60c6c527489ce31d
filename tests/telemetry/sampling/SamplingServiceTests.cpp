// Event sampling through the start-up queue with the real analytics manager and processor: the draws, the join
// events, the stored decisions, the processor's filter, migration and an unreadable storage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "telemetry/sampling/ModulesSamplingAbTestData.h"
#include "telemetry/sampling/SamplingService.h"
#include "tests/telemetry/abtest/AbTestFixture.h"

using namespace AbTestTests;
using Modules::Analytics::ModulesSamplingAbTestData;
using Modules::Analytics::SamplingAbTestData;
using Modules::Analytics::SamplingService;
using Modules::General::ServicesInitialization::InitializationStatus;

namespace {

// These names are the keys of the default sampling data and of the stored decisions, and the
// module names in the join events. They must match exactly, since an unknown name counts as not
// blocked.
const std::string kAdjust = "Modules.Adjust.AdjustAnalyticsServiceImplementor";
const std::string kAppsFlyer = "Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor";
const std::string kFirebase = "Modules.Firebase.FirebaseAnalyticsServiceImplementor";

// LaunchWith starts the services on whatever the preferences hold, and Relaunch does it again to
// show what a second start makes of the decisions stored by the first.
class SamplingServiceTest : public AbTestFixture {
protected:
    // The manager, the processor with both scripted back ends, the A/B-test service without a server and the
    // sampling service, through one queue.
    void LaunchWith(std::shared_ptr<ModulesSamplingAbTestData> record) {
        sampling = record;
        auto settings = Settings({record});
        settings->Endpoint = "";
        settings->SetEventLogger(nullptr);
        // Both settings objects are in the container before the queue is built on that container
        // and applied, so they are there when the services start.
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestServiceSettings,
                                                           Modules::AbTest::AbTestServiceSettings>(settings);
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManagerSettings,
                                                           Modules::Analytics::AnalyticsManagerSettings>(
            std::make_shared<Modules::Analytics::AnalyticsManagerSettings>(
                Modules::Analytics::AnalyticsManagerSettings::ServiceList{adjust, firebase}));
        queue = std::make_unique<Modules::General::InitializationQueue::InitializationQueue>(
            Modules::General::Services::Container());
        queue->SetOnComplete([this] { ++completions; });
        queue->SetOnError([this](std::shared_ptr<void>, InitializationStatus status) { errors.push_back(status); });
        queue->AddService<AnalyticsTests::AnalyticsManager>()
            .AddService<AnalyticsTests::AnalyticsProcessor>()
            .AddService<Modules::AbTest::AbTestService>()
            .AddService<SamplingService>();
        queue->Apply();
        // A failed ASSERT in a helper returns only from the helper, not from the test that called
        // it, so the test goes on with its own checks.
        ASSERT_TRUE(DriveUntil([&] { return completions > 0; }));
        Settle(2);
    }
    // Models a second start of the app: stored decisions survive, while the back ends are new, so
    // Joins sees only events of this launch. The completion count must go back to 0, or LaunchWith
    // would stop waiting at once. The draw count is not reset, so tests compare its running total.
    void Relaunch(std::shared_ptr<ModulesSamplingAbTestData> record) {
        Restart();
        adjust = std::make_shared<AnalyticsTests::ScriptedAdjust>();
        firebase = std::make_shared<AnalyticsTests::ScriptedFirebase>();
        completions = 0;
        LaunchWith(std::move(record));
    }
    // Lists the modules in the order their join events arrived at one back end. An event without a
    // module name adds an empty entry, so it breaks the expected list instead of going unnoticed.
    std::vector<std::string> Joins(const AnalyticsTests::ScriptedAnalyticsService& backEnd) const {
        std::vector<std::string> modules;
        for (const auto& call : backEnd.Calls())
            if (call.name == "analytics_join") modules.push_back(call.parameters->At("module_name").value_or(""));
        return modules;
    }
    // Looks the service up on each call, so after Relaunch the tests ask the new instance rather
    // than one kept from before.
    static std::shared_ptr<Modules::General::Abstraction::IEventsSamplingService> Sampling() {
        return Modules::General::Services::EventsSamplingService();
    }
    // Only sets the value; a test that prepares storage calls PlayerPrefs::Save itself before
    // launching.
    static void StoreDecisions(const std::string& json) { Engine::PlayerPrefs::SetString("app.sampling.new", json); }

    std::shared_ptr<ModulesSamplingAbTestData> sampling;
};

}  // namespace

TEST_F(SamplingServiceTest, DefaultDataJoinsFirebaseWithoutADrawAndStoresTheDecisions) {
    // The values are used in order: 10 leaves Adjust blocked and 99 lets AppsFlyer join. Firebase
    // joins without using one.
    random->values = {10, 99};
    LaunchWith(std::make_shared<ModulesSamplingAbTestData>());
    ASSERT_NE(Sampling(), nullptr);
    EXPECT_EQ(random->draws, 2) << "Adjust and AppsFlyer only";
    EXPECT_TRUE(Sampling()->IsBlockingEventsEnabledForModule(kAdjust));
    EXPECT_FALSE(Sampling()->IsBlockingEventsEnabledForModule(kAppsFlyer));
    EXPECT_FALSE(Sampling()->IsBlockingEventsEnabledForModule(kFirebase));
    EXPECT_FALSE(Sampling()->IsBlockingEventsEnabledForModule("Unknown.Module"));
    // The size of the default event list, which has to be updated here whenever that list changes.
    EXPECT_EQ(Sampling()->FindBlockedEventsListForModule(kAdjust).size(), 71u);
    EXPECT_TRUE(Sampling()->FindBlockedEventsListForModule("Unknown.Module").empty());
    // A blocked module sends no join event, so Adjust is missing from both lists. The joins of the
    // other two go to every back end, including Adjust's own.
    EXPECT_EQ(Joins(*firebase), (std::vector<std::string>{kAppsFlyer, kFirebase}));
    EXPECT_EQ(Joins(*adjust), (std::vector<std::string>{kAppsFlyer, kFirebase}));

    // The second launch reads the stored decisions, so it draws nothing and does not repeat the
    // join events.
    Relaunch(std::make_shared<ModulesSamplingAbTestData>());
    EXPECT_EQ(random->draws, 2) << "no draw at the second launch";
    EXPECT_TRUE(Joins(*firebase).empty());
    EXPECT_TRUE(Sampling()->IsBlockingEventsEnabledForModule(kAdjust));
    EXPECT_FALSE(Sampling()->IsBlockingEventsEnabledForModule(kAppsFlyer));
}

TEST_F(SamplingServiceTest, TheProcessorDropsABlockedModulesListedEventsForThatBackEndOnly) {
    auto record = std::make_shared<ModulesSamplingAbTestData>();
    // The default modules are removed so that only the two scripted back ends have data, each
    // under its own type name. A value of 100 blocks and 0 lets through, so the result does not
    // depend on a draw.
    record->SamplingTestDataPerModule.Clear();
    record->SamplingTestDataPerModule.Set(
        "AnalyticsTests.ScriptedAdjust",
        std::make_shared<SamplingAbTestData>(100, std::vector<std::string>{"max_video_show"}));
    record->SamplingTestDataPerModule.Set(
        "AnalyticsTests.ScriptedFirebase",
        std::make_shared<SamplingAbTestData>(0, std::vector<std::string>{"max_video_show"}));
    LaunchWith(record);
    Manager()->SendEvent("max_video_show", nullptr);
    Manager()->SendEvent("MAX_VIDEO_SHOW", nullptr);
    Settle(2);
    EXPECT_EQ(adjust->Count("max_video_show"), 0);
    EXPECT_EQ(adjust->Count("MAX_VIDEO_SHOW"), 1) << "names are compared exactly";
    EXPECT_EQ(firebase->Count("max_video_show"), 1);
    EXPECT_EQ(firebase->Count("MAX_VIDEO_SHOW"), 1);
}

TEST_F(SamplingServiceTest, MigrationRedrawsTheFirstStoredJoinedModuleOnce) {
    // Adjust is stored as blocked and the other two as joined, in a storage not yet migrated. The
    // order matters: AppsFlyer is the first joined module, and so the one migration picks.
    StoreDecisions(
        R"({"IsEventSamplingMigrated":false,"DataPerModule":{)"
        R"("Modules.Adjust.AdjustAnalyticsServiceImplementor":{"EventSamplingData":[],"IsEventSamplingEnabled":true},)"
        R"("Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor":{"EventSamplingData":[],"IsEventSamplingEnabled":false},)"
        R"("Modules.Firebase.FirebaseAnalyticsServiceImplementor":{"EventSamplingData":[],"IsEventSamplingEnabled":false}}})");
    Engine::PlayerPrefs::Save();
    auto record = std::make_shared<ModulesSamplingAbTestData>();
    record->IsSamplingMigrationAllowed = true;
    // One value is enough for the single redraw. 99 lets AppsFlyer stay in, and its join event is
    // sent again.
    random->values = {99};
    LaunchWith(record);
    EXPECT_EQ(random->draws, 1) << "the blocked Adjust is never drawn again, Firebase keeps its decision";
    EXPECT_TRUE(Sampling()->IsBlockingEventsEnabledForModule(kAdjust));
    EXPECT_EQ(Joins(*firebase), (std::vector<std::string>{kAppsFlyer}));

    // Migration is still allowed at the second launch, so only the mark saved by the first can
    // stop another redraw.
    auto again = std::make_shared<ModulesSamplingAbTestData>();
    again->IsSamplingMigrationAllowed = true;
    Relaunch(again);
    EXPECT_EQ(random->draws, 1) << "the storage migrates once";
    EXPECT_TRUE(Joins(*firebase).empty());
}

TEST_F(SamplingServiceTest, AnUnreadableStorageIsLoggedAndDrawnAfresh) {
    StoreDecisions("{broken");
    Engine::PlayerPrefs::Save();
    // Both draws now come out as joined, so Adjust appears in the list too, and the order of joins
    // follows the order of the modules.
    random->values = {99, 99};
    LaunchWith(std::make_shared<ModulesSamplingAbTestData>());
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Warning, "[SamplingService]"));
    EXPECT_EQ(random->draws, 2);
    EXPECT_EQ(Joins(*firebase), (std::vector<std::string>{kAdjust, kAppsFlyer, kFirebase}));
    // The fresh decisions have replaced the broken text in storage, so the next launch can read
    // them.
    EXPECT_NE(Stored("app.sampling.new").find("\"IsEventSamplingEnabled\":false"), std::string::npos);
}

TEST_F(SamplingServiceTest, WithoutTheAbTestServiceTheStartFails) {
    SamplingService service;
    std::vector<Modules::General::ServicesInitialization::InitializationStatus> failures;
    // Called directly, without LaunchWith or a queue, so no A/B-test service has been registered.
    // The success callback does nothing; the failure one collects statuses, and the comparison
    // demands exactly one, Failed.
    service.InitializeService(
        Modules::General::Services::Container(), [] {}, [&](auto*, auto status) { failures.push_back(status); });
    EXPECT_EQ(failures, (std::vector{Modules::General::ServicesInitialization::InitializationStatus::Failed}));
}
