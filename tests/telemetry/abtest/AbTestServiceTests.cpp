// The service's contract: GetTestData before Ready and for unknown classes, the live registered objects, the
// settings' defaults from the required list, the fallback instance, project names, the dump and the sample.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "platform/device/InAppUpdateAbTestData.h"
#include "telemetry/abtest/AbTestServiceUtils.h"
#include "telemetry/abtest/RemoteAvailabilityAbTestData.h"
#include "telemetry/abtest/api/TestApiClient.h"
#include "telemetry/abtest/demo/AnalyticsService.h"
#include "telemetry/abtest/demo/DemoController.h"
#include "telemetry/abtest/demo/GameTestData.h"
#include "telemetry/firebase/AdRevenueAbTestData.h"
#include "telemetry/sampling/ModulesSamplingAbTestData.h"
#include "tests/telemetry/abtest/AbTestFixture.h"

using namespace AbTestTests;
using Modules::AbTest::AbTestService;
using Modules::AbTest::AbTestServiceSettings;
using Modules::AbTest::AbTestServiceUtils;
using Modules::General::Abstraction::IAbTestData;
using Modules::General::Abstraction::RemoteAvailabilityAbTestData;

namespace {

// Runs the service against a scripted server, a store on disk and a recording logger, and checks
// what callers can observe: returned records, error texts, request headers, events and log lines.
// Most tests build settings, start a service through the fixture, which returns once the callback
// came, and then read the same record objects they passed in. One test restarts the process
// halfway to show what survives in the store.
class AbTestServiceTest : public AbTestFixture {
protected:
    // Puts a list of required classes into the test's folder, two that exist and one that does
    // not. It must run before a settings object is constructed, because the test below expects the
    // classes to be there from the start.
    void WriteRequiredList() {
        const std::string text =
            R"({"$type": "RequiredAbDataStorage", "requiredAbDataClasses": [)"
            R"("Modules.General.Abstraction.RemoteAvailabilityAbTestData, Modules.General.Abstraction",)"
            R"("Modules.Analytics.ModulesSamplingAbTestData, Modules.Analytics", "No.Such.Class, No"]})";
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the method returns.
        std::ofstream(folder.path() / "RequiredAbDataStorage.json") << text;
    }
};

}  // namespace

TEST_F(AbTestServiceTest, GetTestDataRefusesUntilReadyAndNamesAMissingClass) {
    AbTestService service;
    try {
        service.GetTestData<AbTest::Demo::GameTestData>();
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the message is checked too.
        FAIL() << "no error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The service is not ready.");
    }
    // The service is ready this time but holds another class, so the lookup itself has to fail,
    // with a different exception type that names the class asked for.
    auto started = Start(Settings({std::make_shared<RemoteAvailabilityAbTestData>()}));
    try {
        started->GetTestData<AbTest::Demo::GameTestData>();
        FAIL() << "no error";
    } catch (const Core::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "Test data of type 'AbTest.Demo.GameTestData' does not exist in the collection.");
    }
}

TEST_F(AbTestServiceTest, AnInterfaceGivesTheFirstRecordThatImplementsIt) {
    auto first = std::make_shared<AbTest::Demo::GameTestData>();
    auto game = std::make_shared<AdvertisingAbTestData>();
    auto service = Start(Settings({first, game}));
    // Both records implement this interface, so the order in which they were given decides. The
    // next interface is asked for to show that the search passes over a record that does not
    // implement it.
    EXPECT_EQ(service->GetTestData<IAbTestData>(), first);
    EXPECT_EQ(service->GetTestData<Modules::Advertising::IAdvertisingAbTestData>(), game);
    EXPECT_EQ(service->GetTestData<AdvertisingAbTestData>(), game);
}

TEST_F(AbTestServiceTest, SettingsHoldTheRequiredClassesAndTakeTheGivenObjectsThemselves) {
    WriteRequiredList();
    AbTestServiceSettings settings;
    auto keys = settings.TestsData()->Keys();
    ASSERT_EQ(keys.size(), 2u) << "a name without a class is left out";
    EXPECT_EQ(keys[0], Core::TypeOf<RemoteAvailabilityAbTestData>());
    EXPECT_EQ(keys[1], Core::TypeOf<Modules::Analytics::ModulesSamplingAbTestData>());

    auto availability = std::make_shared<RemoteAvailabilityAbTestData>();
    auto update = std::make_shared<Modules::General::InAppUpdateAbTestData>();
    // The objects are given in the opposite order on purpose. The two required classes keep their
    // places, 0 and 1, with the given availability object replacing the default at 0, and the
    // update record becomes the third entry at 2.
    settings.SetTestData({update, availability});
    const auto records = settings.TestData();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], availability) << "in place of the default instance";
    EXPECT_EQ(records[2], update) << "a new class is appended";

    auto service = std::make_shared<AbTestService>();
    // The service gets a copy of the settings, yet the check below finds the same map: copying
    // settings shares the map, so a change through one copy shows in the other.
    service->Initialize(std::make_shared<AbTestServiceSettings>(settings), {});
    EXPECT_EQ(service->TestsData(), settings.TestsData()) << "the settings' map itself";
    ASSERT_TRUE(DriveUntil([&] { return service->IsReady(); }));
}

TEST_F(AbTestServiceTest, TheQueueStartFailsWithoutSettingsAndCompletesWithThem) {
    AbTestService service;
    std::vector<Modules::General::ServicesInitialization::InitializationStatus> failures;
    // No settings are registered yet. The failure is expected by the time the call returns, as no
    // frame is driven before the check.
    service.InitializeService(
        Modules::General::Services::Container(), [] {}, [&](auto*, auto status) { failures.push_back(status); });
    EXPECT_EQ(failures, (std::vector{Modules::General::ServicesInitialization::InitializationStatus::Failed}));

    // Registered only now, because the first half of the test depends on the settings being
    // absent.
    Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestServiceSettings,
                                                       AbTestServiceSettings>(Settings());
    int completed = 0;
    auto queued = std::make_shared<AbTestService>();
    queued->InitializeService(
        Modules::General::Services::Container(), [&] { ++completed; },
        [&](auto*, auto status) { failures.push_back(status); });
    ASSERT_TRUE(DriveUntil([&] { return completed > 0; }));
    // The one entry is the failure of the first service, so the second added none.
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(queued->IsReady());
}

TEST_F(AbTestServiceTest, SetManifestFillsAtOnceAndIsTheNextStartsAssignment) {
    auto service = Start(Settings());
    auto record = std::make_shared<AbTest::Demo::GameTestData>();
    // The record joins the live map after the start, so only SetManifest can fill it.
    service->TestsData()->Set(Core::TypeOf<AbTest::Demo::GameTestData>(), record);
    auto model = AbTest::AbTestManifestModel::FromJson(
        AbTest::Json::parse(R"({"config":{"Version":"8","Data":{"MinLevelForBannerShowing":6}}})"));
    // Two sources fill the same record: the manifest's config data sets the banner level to 6, and
    // the group's own data sets the matches to 1.
    service->SetManifest(model, "Forced", AbTest::Json::parse(R"({"MatchesBetweenInterstitials":1})"), "tag");
    EXPECT_EQ(record->MinLevelForBannerShowing, 6);
    EXPECT_EQ(record->MatchesBetweenInterstitials, 1);
    EXPECT_TRUE(events->lines.size() == 1u) << "only the first start's join";

    // Forgets the events and all objects in memory but keeps what the store had flushed, so the
    // group name below can come only from disk.
    Restart();
    // Status 304 carries no manifest, which leaves the stored assignment as the one to use.
    server.Answer(TestSupport::ScriptedAnswer::Status(304));
    auto next = Start(Settings());
    EXPECT_EQ(next->CurrentGroupName(), "Forced");
    // The tag was handed over bare and is sent inside double quotes, the form HTTP requires for an
    // entity tag.
    EXPECT_EQ(server.Requests().back().Header("If-None-Match"), "\"tag\"");
}

TEST(AbTestServiceUtils, ProjectNamesKeepOnlyLettersDigitsUnderscoresAndHyphens) {
    // Each refused character becomes one underscore and runs are not merged: the exclamation mark
    // and the space after it give two.
    EXPECT_EQ(AbTestServiceUtils::FormatProjectName("My game! v2-beta_1"), "My_game__v2-beta_1");
    EXPECT_TRUE(AbTestServiceUtils::IsValidProjectName("velvet-crema_2"));
    EXPECT_FALSE(AbTestServiceUtils::IsValidProjectName("velvet crema"));
    EXPECT_EQ(AbTestServiceUtils::CreateAdvancedJsonSerializerSettings().converters.size(), 1u);
}

TEST_F(AbTestServiceTest, TheFallbackInstanceIsOneObjectApartFromQueuedServices) {
    auto fallback = AbTestService::Instance();
    // A second call returns the same object, and merely asking for it does not start it: it is not
    // ready and has no current group, though the default group's name is already known.
    EXPECT_EQ(AbTestService::Instance(), fallback);
    EXPECT_FALSE(fallback->IsReady());
    EXPECT_EQ(fallback->GetDefaultGroupName(), "hardcoded");
    EXPECT_EQ(fallback->CurrentGroupName(), std::nullopt);
}

TEST_F(AbTestServiceTest, DumpTestsDataAppendsTheMergedDefaultForms) {
    const std::string path = (folder.path() / "dump.json").string();
    // The mark at the start of the file proves that the dump appends instead of overwriting.
    std::ofstream(path) << "#";
    auto first = std::make_shared<Modules::Analytics::SamplingAbTestData>(5, std::vector<std::string>{"a", "b"});
    auto second = std::make_shared<Modules::Analytics::SamplingAbTestData>(7, std::vector<std::string>{"b", "c"});
    AbTestService::DumpTestsData(path, {Core::Object::From(first), Core::Object::From(second)});
    std::stringstream text;
    // The temporary stream lives until the end of the full statement, long enough for its buffer
    // to be copied.
    text << std::ifstream(path).rdbuf();
    // Merging goes in the order given: the later number wins, 7 over 5, while the lists are joined
    // and the shared "b" appears once.
    EXPECT_EQ(text.str(), R"(#{"SamplingDropPercent":7,"SamplingDropEvents":["a","b","c"]})");
}

TEST_F(AbTestServiceTest, TheShippedTestManifestReadsThroughTheTestClient) {
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    // Settings built from an asset path make the service read its manifest from there, which is
    // why the scripted server sees no request.
    auto settings =
        std::make_shared<AbTestServiceSettings>(std::string(AbTest::ApiClient::V2::TestApiClient::DefaultAssetPath));
    settings->SetEventLogger(events);
    auto record = std::make_shared<AbTest::Demo::GameTestData>();
    settings->SetTestData({record});
    auto service = Start(settings);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(service->CurrentGroupName(), "A");
    // The record's default is 4, so 2 shows that the manifest's data reached it.
    EXPECT_EQ(record->MinLevelForInterstitialShowing, 2);
    EXPECT_EQ(events->lines, (std::vector<std::string>{Joined("A", "0", "")}));
}

TEST_F(AbTestServiceTest, TheSampleStartsTheFallbackServiceAndLogsItsRecord) {
    auto holder = Engine::GameObject::Create("AbTestDemo");
    holder->AddComponent<AbTest::Demo::DemoController>();
    // The controller starts the shared fallback service, not one created here, so readiness is
    // polled through Instance().
    ASSERT_TRUE(DriveUntil([] { return AbTestService::Instance()->IsReady(); }));
    Settle(2);
    // These are the record's defaults, 4 and 3, so the sample runs on built-in values.
    EXPECT_TRUE(
        log.HasContaining(Engine::LogType::Log, "MinLevelForInterstitialShowing = 4\nMatchesBetweenInterstitials = 3"));
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Log, "log event 'ab_test_join' (af_param_test = '', "));
    // Without parameters the text ends after the event's name, with no empty parentheses.
    EXPECT_EQ(AbTest::Demo::AnalyticsService::Describe("e", nullptr), "log event 'e'");
}
