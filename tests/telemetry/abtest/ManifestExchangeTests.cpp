// The manifest exchange against a loopback server: the conditional GET, the first join, the stored tag and group,
// 304, offline and timed-out starts, group values over common ones, groups the server drops, and bad answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "telemetry/abtest/RemoteAvailabilityAbTestData.h"
#include "telemetry/abtest/demo/GameTestData.h"
#include "tests/telemetry/abtest/AbTestFixture.h"

using namespace AbTestTests;
using Modules::General::Abstraction::RemoteAvailabilityAbTestData;
using TestSupport::ScriptedAnswer;

namespace {

// With percent 0 nobody is drawn, although A would take all who were, so a false
// IsApplicationEnabled can only have come from the common configuration.
const char* const kDisablingManifest = R"({"config":{"Version":"12","Data":{"IsApplicationEnabled":false}},)"
                                       R"("ab_test":{"percent":0,"data":{"A":{"distributionPercent":100}}}})";

// Everybody joins group A, whose value of the shared key differs from the common one.
const char* const kGroupManifest =
    R"({"config":{"Version":"3","Data":{"minlevelforinterstitialshowing":5}},)"
    R"("ab_test":{"percent":100,"data":{"A":{"distributionPercent":100,"MINLEVELFORINTERSTITIALSHOWING":7}}}})";

// Each test scripts the server's answer, starts the service and compares the reported events with
// what was stored and filled. After Restart the event lines begin afresh, while the server's
// request list goes on growing, so the request of a second start is found at index 1.
class ManifestExchangeTest : public AbTestFixture {
protected:
    // Reads the group from the stored service data, not from CurrentGroupName, so a test can check
    // both. Both pointers are dereferenced unchecked: call it only after a start that stored its
    // data. A missing name comes back as "none", which differs from the "hardcoded" group.
    std::string StoredGroup(Modules::AbTest::AbTestService& service) {
        return service.LoadServiceData()->GetManifestInfo()->AbTestGroupName().value_or("none");
    }
};

}  // namespace

TEST_F(ManifestExchangeTest, FirstStartJoinsStoresTheTagAndFillsTheRegisteredObject) {
    server.Answer(ScriptedAnswer::Status(200, kDisablingManifest).WithHeader("ETag", "\"e1\""));
    // The service fills this very object in place, so the test keeps its own pointer and reads the
    // fields after the start.
    auto availability = std::make_shared<RemoteAvailabilityAbTestData>();
    auto service = Start(Settings({availability}));

    ASSERT_EQ(server.RequestCount(), 1u);
    const TestSupport::RecordedRequest request = server.Requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/v2/android/velvetcrema.json");
    // The header is sent even when no tag is stored, as a pair of quotes with nothing between
    // them.
    EXPECT_EQ(request.Header("If-None-Match"), "\"\"");
    // Outside any group the join is reported under the configuration's version, 12 becoming
    // 12_default; a player drawn into A is reported as A instead.
    EXPECT_EQ(events->lines, (std::vector<std::string>{Joined("12_default", "0", "")}));
    EXPECT_TRUE(service->IsReady());
    // The tag is stored without its quotes and gets them back when sent: "e1" in the answer, e1 in
    // the store, and "e1" again in the next request's If-None-Match.
    EXPECT_EQ(service->LoadServiceData()->GetManifestInfo()->ETag(), "e1");
    EXPECT_EQ(StoredGroup(*service), "hardcoded");
    EXPECT_EQ(service->CurrentGroupName(), "hardcoded");
    EXPECT_FALSE(availability->IsApplicationEnabled);
    EXPECT_EQ(service->GetTestData<RemoteAvailabilityAbTestData>(), availability);

    Restart();
    // A 304 carries no manifest, so whatever the new object receives below must come from what the
    // first start stored.
    server.Answer(ScriptedAnswer::Status(304));
    auto afterRestart = std::make_shared<RemoteAvailabilityAbTestData>();
    service = Start(Settings({afterRestart}));
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(server.Requests()[1].Header("If-None-Match"), "\"e1\"");
    // An unchanged manifest is neither a join nor a configuration change, so nothing is reported.
    EXPECT_TRUE(events->lines.empty());
    EXPECT_EQ(service->LoadServiceData()->GetManifestInfo()->ETag(), "e1");
    EXPECT_FALSE(afterRestart->IsApplicationEnabled) << "the stored common configuration";
    ASSERT_NE(service->RemoteManifestModel(), nullptr);
    ASSERT_NE(service->RemoteManifestModel()->RemoteConfig(), nullptr);
    EXPECT_EQ(service->RemoteManifestModel()->RemoteConfig()->Version(), "12");
}

// The hardcoded group stored by an offline first start counts as the player's group from then on.
// The second start gets a manifest that would draw everybody into A, yet reports only a
// configuration change.
TEST_F(ManifestExchangeTest, OfflineFirstStartStoresTheDefaultManifestForGood) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto settings = Settings();
    settings->Endpoint = "";
    auto service = Start(settings);
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(events->lines,
              (std::vector<std::string>{
                  Joined("hardcoded", "1", "Failed to receive remote manifest due to lack of internet connection.")}));
    EXPECT_EQ(StoredGroup(*service), "hardcoded");

    Restart();
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    server.Answer(ScriptedAnswer::Status(200, kGroupManifest));
    auto record = std::make_shared<AbTest::Demo::GameTestData>();
    service = Start(Settings({record}));
    EXPECT_EQ(events->lines, (std::vector<std::string>{"config_change {version=3_default}"}));
    EXPECT_EQ(StoredGroup(*service), "hardcoded");
    // The common value is 5 and group A's is 7, so a 7 here would mean that the player had been
    // drawn after all.
    EXPECT_EQ(record->MinLevelForInterstitialShowing, 5) << "the common value only";
}

TEST_F(ManifestExchangeTest, AServerThatHoldsItsAnswerGivesReadyAtTheTimeLimit) {
    // A held answer lets the request arrive but leaves it open, so the time limit is what ends the
    // wait, not a failed connection.
    server.Answer(ScriptedAnswer::Status(200, kGroupManifest).Held());
    auto settings = Settings();
    settings->manifestRequestingTimeout = 3;
    // Initialize is called directly because the test has to step the frames itself and look at the
    // service before it is ready.
    auto service = std::make_shared<Modules::AbTest::AbTestService>();
    int callbacks = 0;
    service->Initialize(settings, [&] { ++callbacks; });
    ASSERT_TRUE(server.WaitForRequests(1));
    // 59 frames of 0.05 s make 2.95 s, just under the limit of 3 s, so the service must still be
    // waiting.
    for (int frame = 0; frame < 59; ++frame) Frame(0.05f);
    EXPECT_FALSE(service->IsReady());
    // The 60th frame reaches 3.0 s nominally; two more are allowed because the summed floats may
    // fall slightly short. The loop stops at the first callback, and the check below also rules
    // out a second one in the same frame.
    for (int frame = 0; frame < 3 && callbacks == 0; ++frame) Frame(0.05f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(service->IsReady());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                        "Failed to request AB Test manifest due to timeout. Return default manifest."));
    EXPECT_EQ(
        events->lines,
        (std::vector<std::string>{Joined("hardcoded", "1", "Failed to receive remote manifest due to timeout.")}));
    server.Release();
}

TEST_F(ManifestExchangeTest, TheGroupsValueWinsInEveryRecordWithSuchAProperty) {
    server.Answer(ScriptedAnswer::Status(200, kGroupManifest));
    auto demo = std::make_shared<AbTest::Demo::GameTestData>();
    auto game = std::make_shared<AdvertisingAbTestData>();
    auto service = Start(Settings({demo, game}));
    EXPECT_EQ(events->lines, (std::vector<std::string>{Joined("A", "0", "")}));
    EXPECT_EQ(service->CurrentGroupName(), "A");
    // The manifest spells the common key in lower case and the group's in upper case, while the
    // two records spell their fields differently again. Both getting 7 shows that keys match
    // without regard to case, and that the group's value replaces the common 5.
    EXPECT_EQ(demo->MinLevelForInterstitialShowing, 7);
    EXPECT_EQ(game->minLevelForInterstitialShowing, 7);
}

TEST_F(ManifestExchangeTest, AStoredGroupTheServerNoLongerListsReturnsToHardcoded) {
    server.Answer(ScriptedAnswer::Status(200, kGroupManifest));
    // Only what this start leaves in the store matters, namely membership of group A, so the
    // returned service is dropped.
    Start(Settings());
    Restart();
    // The new manifest lists only B, with a share of 0. Although percent is 100, nobody can land
    // in B, so the player leaves A and ends up in no other group.
    server.Answer(ScriptedAnswer::Status(
        200,
        R"({"config":{"Version":"3","Data":{}},"ab_test":{"percent":100,"data":{"B":{"distributionPercent":0}}}})"));
    auto service = Start(Settings());
    // The exit is reported before the configuration change, and the comparison is sensitive to
    // that order.
    EXPECT_EQ(events->lines, (std::vector<std::string>{"ab_test_exit null", "config_change {version=3_default}"}))
        << "the default manifest it returns to has no version yet";
    EXPECT_EQ(StoredGroup(*service), "hardcoded");
    EXPECT_EQ(service->CurrentGroupName(), "hardcoded");
}

// Being listed is enough to keep a stored group: percent and A's share both drop to 0 here, which
// affects new draws but not a player already in A.
TEST_F(ManifestExchangeTest, AListedGroupStaysAndOnlyTheConfigurationMoves) {
    server.Answer(ScriptedAnswer::Status(200, kGroupManifest));
    Start(Settings());
    Restart();
    server.Answer(ScriptedAnswer::Status(200,
                                         R"({"config":{"Version":"4","Data":{"minLevelForInterstitialShowing":9}},)"
                                         R"("ab_test":{"percent":0,"data":{"A":{"distributionPercent":0}}}})")
                      .WithHeader("ETag", "\"e2\""));
    auto record = std::make_shared<AbTest::Demo::GameTestData>();
    auto service = Start(Settings({record}));
    EXPECT_EQ(events->lines, (std::vector<std::string>{"config_change {version=4_default}"}));
    EXPECT_EQ(StoredGroup(*service), "A");
    EXPECT_EQ(service->LoadServiceData()->GetManifestInfo()->ETag(), "e2");
    // The new manifest gives 9 as the common value and none for A. The 7 kept from the first start
    // still overrides it.
    EXPECT_EQ(record->MinLevelForInterstitialShowing, 7) << "the group's data as drawn still wins";
}

TEST_F(ManifestExchangeTest, AfterAResetTheNextStartJoinsAgain) {
    server.Answer(ScriptedAnswer::Status(200, kGroupManifest));
    auto service = Start(Settings());
    // This key has nothing to do with the A/B test; it is there to show that the reset clears
    // other data too.
    Engine::PlayerPrefs::SetInt("player_level", 12);
    service->ResetAbTestData();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("player_level")) << "the whole store goes";
    Restart();
    server.Answer(ScriptedAnswer::Status(200, kGroupManifest));
    Start(Settings());
    // Without the reset, the same manifest would find A already stored and there would be no
    // second join.
    EXPECT_EQ(events->lines, (std::vector<std::string>{Joined("A", "0", "")}));
    EXPECT_EQ(server.Requests()[1].Header("If-None-Match"), "\"\"");
}

// A repeated Initialize logs an error and sends no request, but still runs its callback and raises
// the static event, so callers waiting on either one are not left hanging.
TEST_F(ManifestExchangeTest, ASecondStartFaultsAndStillCallsBack) {
    auto settings = Settings();
    auto service = Start(settings);
    int callbacks = 0;
    int raised = 0;
    // Subscribed after the first start, so only the second Initialize is counted. The subscription
    // is declared after the counter it captures and is therefore destroyed before it.
    auto subscription = Modules::AbTest::AbTestService::OnAbTestServiceInitialized.SubscribeScoped([&] { ++raised; });
    service->Initialize(settings, [&] { ++callbacks; });
    ASSERT_TRUE(DriveUntil([&] { return callbacks > 0; }));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Error, "Service is already running or starting."));
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(server.RequestCount(), 1u);
}

// One bad value costs only itself: the array given for a bool leaves the field at its default of
// true, while its neighbour in the same object is still set to false.
TEST_F(ManifestExchangeTest, AValueOfTheWrongTypeIsSkippedAndTheServiceIsReady) {
    server.Answer(ScriptedAnswer::Status(
        200,
        R"({"config":{"Version":"1","Data":{"IsApplicationEnabled":[1],"IsAppsflyerInitializationEnabled":false}}})"));
    auto availability = std::make_shared<RemoteAvailabilityAbTestData>();
    auto service = Start(Settings({availability}));
    EXPECT_TRUE(service->IsReady());
    EXPECT_TRUE(availability->IsApplicationEnabled);
    EXPECT_FALSE(availability->IsAppsflyerInitializationEnabled);
    std::vector<Engine::LogEntry> skipped;
    // Other warnings may be logged, so only those quoting the key are collected. There must be
    // exactly one, and it must name the record's type.
    for (const auto& entry : log.Entries(Engine::LogType::Warning))
        if (entry.message.find("'IsApplicationEnabled'") != std::string::npos) skipped.push_back(entry);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].message.find("Modules.General.Abstraction.RemoteAvailabilityAbTestData"), std::string::npos);
}

TEST_F(ManifestExchangeTest, ABodyThatIsNotJsonCountsAsAnAnswerWithoutManifest) {
    // A number no double holds is as unreadable as a gateway's page.
    for (const char* body : {"<html>gateway</html>", R"({"config":{"Version":"3","Data":{"x":1e999}}})"}) {
        SCOPED_TRACE(body);
        Restart();
        // Without this the second pass would find the hardcoded group stored by the first and
        // would report no join.
        Engine::PlayerPrefs::DeleteAll();  // a first start each time
        server.Answer(ScriptedAnswer::Status(200, body));
        auto service = Start(Settings());
        // The outcome is "0" with no message, unlike the "1" with a reason given for a timeout or
        // for JSON whose values do not convert.
        EXPECT_EQ(events->lines, (std::vector<std::string>{Joined("hardcoded", "0", "")}));
        EXPECT_EQ(StoredGroup(*service), "hardcoded");
        EXPECT_EQ(service->RemoteManifestModel(), nullptr);
        // The stored manifest is the text null, not an absent key.
        EXPECT_EQ(Stored("ab_test_manifest_storage"), "null");
    }
}

TEST_F(ManifestExchangeTest, StoredDataThatDoesNotConvertGivesTheDefaultManifest) {
    // The first text is valid JSON of the current format whose data is a string instead of an
    // object; the second is not JSON at all. Both must end in the same default manifest.
    for (const char* stored : {R"({"ManifestVersion":"2.0","ManifestData":"lost"})", "{{{"}) {
        SCOPED_TRACE(stored);
        Restart();
        Engine::PlayerPrefs::SetString("ab_service_data_storage", stored);
        server.Answer(ScriptedAnswer::Status(200, kGroupManifest));
        auto service = Start(Settings());
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "Failed to parse AB Test manifest. Return default manifest."));
        EXPECT_TRUE(events->lines == std::vector<std::string>{"config_change {version=3_default}"});
        EXPECT_EQ(StoredGroup(*service), "hardcoded") << "no group is drawn for a default manifest";
    }
}

// An older format version discards the stored data as a whole: neither the group "old" nor the tag
// "x" survives, and the player is drawn again. Damaged data of the current version gives the
// default manifest instead, without a draw.
TEST_F(ManifestExchangeTest, ServiceDataOfAnotherFormatIsATreatedAsAFirstStart) {
    Engine::PlayerPrefs::SetString("ab_service_data_storage",
                                   R"({"ManifestVersion":"1.0","ManifestData":{"AbTestGroupName":"old","ETag":"x"}})");
    server.Answer(ScriptedAnswer::Status(200, kGroupManifest));
    auto service = Start(Settings());
    EXPECT_EQ(server.Requests()[0].Header("If-None-Match"), "\"\"");
    EXPECT_EQ(events->lines, (std::vector<std::string>{Joined("A", "0", "")}));
    EXPECT_EQ(service->LoadServiceData()->ManifestVersion(), "2.0");
}

TEST_F(ManifestExchangeTest, TheTestUrlSwitchPersistsAndMovesTheRequest) {
    Modules::AbTest::AbTestService::Instance()->SetShouldUseTestUrl(true);
    // The flag has to survive the restart through the store, as it is read back from the service
    // instance that exists afterwards.
    Restart();
    EXPECT_TRUE(Modules::AbTest::AbTestService::Instance()->ShouldUseTestUrl());
    Start(Settings());
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/v2/test/android/velvetcrema.json");
}

TEST_F(ManifestExchangeTest, TheProjectNameIsRequestedWithUnsafeCharactersReplaced) {
    struct Case {
        const char* projectName;
        const char* path;
    };
    // The space and the exclamation mark each become an underscore. An empty name is not refused
    // and leaves just the extension.
    for (const Case& c : {Case{"Velvet Crema!", "/v2/android/Velvet_Crema_.json"}, Case{"", "/v2/android/.json"}}) {
        Restart();
        auto settings = Settings();
        settings->ProjectName = c.projectName;
        Start(settings);
        // Requests pile up over the cases, so the newest one belongs to this case.
        EXPECT_EQ(server.Requests().back().path, c.path);
    }
}

TEST_F(ManifestExchangeTest, ABodyWhoseValuesDoNotConvertIsCorrupted) {
    // This is valid JSON, but percent is a word where a number belongs. The whole answer is then
    // rejected, and version 5 does not appear in the reported event.
    server.Answer(ScriptedAnswer::Status(200, R"({"config":{"Version":"5"},"ab_test":{"percent":"most"}})"));
    auto service = Start(Settings());
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(events->lines, (std::vector<std::string>{Joined("hardcoded", "1", "Failed to parse AB Test manifest.")}));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Failed to parse AB Test manifest. Return default manifest."));
    EXPECT_EQ(StoredGroup(*service), "hardcoded");
}
