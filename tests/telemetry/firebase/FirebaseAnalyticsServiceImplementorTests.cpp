// The Firebase back end: what reaches the SDK for each kind of send, its start and its revenue reports.
#include <gtest/gtest.h>

#include "engine/loop/Application.h"
#include "telemetry/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "tests/telemetry/firebase/FirebaseFixture.h"

namespace FirebaseTests {

using Firebase::FirebaseSdk;
using Modules::Firebase::FirebaseAnalyticsServiceImplementor;
using Modules::Firebase::FirebaseParameters;
using Modules::Firebase::FirebaseValue;
using Modules::Firebase::XUFirebaseSettings;
using Modules::General::ServicesInitialization::InitializationStatus;

// Each test gets a new back end that has not been started, and a list of the statuses it reports,
// so a test can check both what was reported and that nothing was.
class FirebaseBackEndTest : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        backEnd = std::make_shared<FirebaseAnalyticsServiceImplementor>(XUFirebaseSettings::Instance());
        // The subscription comes before any Initialize, so a report sent too early would be
        // recorded as well.
        backEnd->OnServiceInitialized.Subscribe([this](Modules::General::ServicesInitialization::IInitializable*,
                                                       InitializationStatus status) { reports.push_back(status); });
    }
    // Consent has to come before Initialize, which otherwise logs an error and asks the
    // application to quit. Settle then gives the asynchronous start time to finish.
    void Start(bool consent = true) {
        backEnd->SetUserConsent(consent);
        backEnd->Initialize();
        Settle(3);
    }
    // Calls are flattened to "name=value". A call that has no name therefore starts with the
    // equals sign, as in "=device-1" for SetUserId.
    static std::vector<std::string> Lines(const std::string& method) {
        std::vector<std::string> lines;
        for (const auto& call : FirebaseSdk::Calls(method)) lines.push_back(call.name + "=" + call.value);
        return lines;
    }

    std::shared_ptr<FirebaseAnalyticsServiceImplementor> backEnd;
    std::vector<InitializationStatus> reports;
};

TEST_F(FirebaseBackEndTest, InstallDataGivenBeforeTheStartReachesTheSdkOnlyWhenTheFacadeHasStarted) {
    backEnd->SetInstallData({"uid-1", "03/01/2024 12:05:00"});
    backEnd->SetDeviceId("device-1");
    backEnd->SetUserConsent(true);
    backEnd->Initialize();
    // Initialize returns before the facade has started, so the values given earlier are still held
    // back and no status is out yet.
    EXPECT_TRUE(Lines("SetUserProperty").empty());
    EXPECT_TRUE(reports.empty());

    Settle(3);

    // The two properties arrive in a fixed order, the uid before the install date, and the date
    // text is passed on unchanged.
    EXPECT_EQ(Lines("SetUserProperty"),
              (std::vector<std::string>{"kc_uid=uid-1", "kc_install_date=03/01/2024 12:05:00"}));
    EXPECT_EQ(Lines("SetUserId"), std::vector<std::string>{"=device-1"});
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});
}

TEST_F(FirebaseBackEndTest, AFailingDependencyCheckIsLoggedAndTheBackEndStillReportsSuccess) {
    // The status is scripted before Start, because the check runs during the start.
    FirebaseSdk::ScriptDependencyStatus(Firebase::DependencyStatus::UnavailableUpdating);
    int initialized = 0;
    Modules::Firebase::FirebaseManager::OnInitialize().Subscribe([&] { ++initialized; });

    Start();

    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Could not resolve all Firebase dependencies: UnavailableUpdating"));
    // After the failed check the default instance is not requested, yet the manager still raises
    // its initialized event once and the back end reports Success. Code that waits for the start
    // is not left hanging.
    EXPECT_TRUE(FirebaseSdk::Calls("DefaultInstance").empty());
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});
}

TEST_F(FirebaseBackEndTest, StartingWithoutConsentLogsAndQuitsWithoutAReport) {
    // This calls Initialize directly, since Start would give the consent first.
    backEnd->Initialize();
    Settle(3);

    EXPECT_TRUE(log.Has(Engine::LogType::Error, "You should call SetUserConsent method before Initialize!"));
    EXPECT_TRUE(Engine::Application::quitRequested());
    // The same settling time is enough for the Success report in the other tests, so an empty list
    // here means that none was sent.
    EXPECT_TRUE(reports.empty());
}

TEST_F(FirebaseBackEndTest, TheCollectionSwitchFollowsTheConsentGiven) {
    for (bool consent : {false, true}) {
        // The reset clears the recorded calls, so each round sees only its own. Initialize is not
        // called: SetUserConsent alone passes the switch on to the SDK.
        FirebaseSdk::ResetForTests();
        backEnd->SetUserConsent(consent);
        EXPECT_EQ(Lines("SetAnalyticsCollectionEnabled"),
                  std::vector<std::string>{std::string("=") + (consent ? "True" : "False")});
    }
}

TEST_F(FirebaseBackEndTest, EachParameterKindReachesTheSdkAsItsOwnKind) {
    Start();
    auto parameters = std::make_shared<FirebaseParameters>();
    parameters->Set("none", FirebaseValue(std::monostate{}));
    parameters->Set("int", FirebaseValue(7));
    // This value needs more than 32 bits; cut down to a 32-bit integer it would arrive as 0.
    parameters->Set("long", FirebaseValue(std::int64_t{1} << 40));
    // 0.5 and 0.25 have exact binary forms, so the float still compares equal after it is widened
    // to a double.
    parameters->Set("float", FirebaseValue(0.5f));
    parameters->Set("double", FirebaseValue(0.25));
    parameters->Set("flag", FirebaseValue(true));
    parameters->Set("text", FirebaseValue(std::string("latte")));
    backEnd->SendEvent("typed", parameters);
    // A null pointer and an empty set of parameters must both end up as an event sent without
    // parameters.
    backEnd->SendEvent("bare", Modules::Firebase::FirebaseParametersPtr{});
    backEnd->SendEvent("empty", std::make_shared<FirebaseParameters>());

    // LoggedEvents waits for the worker pool to go idle, so the direct read of the calls below
    // sees all three events.
    ASSERT_EQ(LoggedEvents().size(), 3u);
    // Looking events up by name keeps the test independent of the order in which the sends landed.
    std::map<std::string, Firebase::SdkCall> byName;
    for (const auto& call : FirebaseSdk::Calls("LogEvent")) byName[call.name] = call;
    EXPECT_FALSE(byName["bare"].hasParameters);
    EXPECT_FALSE(byName["empty"].hasParameters);
    using Value = decltype(Firebase::Parameter::value);
    // The SDK side has fewer kinds: both integer types become 64-bit integers, float becomes
    // double, and a flag or a missing value becomes text. The list follows the order in which the
    // parameters were set.
    const std::vector<std::pair<std::string, Value>> expected{{"none", std::string("null")},
                                                              {"int", std::int64_t{7}},
                                                              {"long", std::int64_t{1} << 40},
                                                              {"float", 0.5},
                                                              {"double", 0.25},
                                                              {"flag", std::string("True")},
                                                              {"text", std::string("latte")}};
    const auto& typed = byName["typed"].parameters;
    // The size must match before the loop indexes both lists.
    ASSERT_EQ(typed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(typed[i].name, expected[i].first);
        EXPECT_EQ(typed[i].value, expected[i].second) << expected[i].first;
    }
}

TEST_F(FirebaseBackEndTest, TextEventsKeepANullValueAsTheTextNull) {
    Start();
    auto parameters = std::make_shared<Modules::General::Abstraction::EventParameters>();
    parameters->Set("level", std::string("3"));
    parameters->Set("missing", std::nullopt);
    backEnd->SendEvent("level_start", parameters);

    // This waits for the send and stops the test if nothing was logged, so front below has an
    // element to return.
    ASSERT_EQ(LoggedEvents(), std::vector<std::string>{"level_start"});
    const auto call = FirebaseSdk::Calls("LogEvent").front();
    ASSERT_EQ(call.parameters.size(), 2u);
    // The parameter without a value is kept in its place, second after "level", and not dropped.
    EXPECT_EQ(call.parameters[1].value, decltype(call.parameters[1].value)(std::string("null")));
}

TEST_F(FirebaseBackEndTest, RevenueThresholdsOfTheImpressionsCountryGroupAreReportedOncePerStep) {
    // The service is registered before the back end starts, and the thresholds are out of order on
    // purpose.
    HoldGroup("tier1", {"us"}, {1.0f, 0.5f, 2.0f});
    Start();
    // Each row lists all revenue events logged so far, not just those of its step. The totals are
    // 0.4, 0.6, 1.5 and 1.7, so the second and third impressions each add one event and 2.0 is not
    // reached.
    const std::vector<std::pair<float, std::vector<std::string>>> steps{
        {0.4f, {}},
        {0.2f, {"tier1_revenue_0_5"}},
        {0.9f, {"tier1_revenue_0_5", "tier1_revenue_1"}},
        {0.2f, {"tier1_revenue_0_5", "tier1_revenue_1"}}};
    for (const auto& [revenue, reported] : steps) {
        // The country is taken from the "country_code" field of the JSON text, and "US" matches
        // the group's "us".
        backEnd->SendImpressionEvent("ad_impression", R"({"country_code":"US"})", "unit-1", revenue, "session-1");
        Settle(2);
        std::vector<std::string> revenueEvents;
        for (const auto& name : LoggedEvents()) {
            // The impression is logged as an event of its own, so it is filtered out to leave the
            // revenue reports.
            if (name != "ad_impression") revenueEvents.push_back(name);
        }
        EXPECT_EQ(revenueEvents, reported) << "after revenue " << revenue;
    }
    for (const auto& call : FirebaseSdk::Calls("LogEvent")) {
        // A revenue event says everything in its name and carries no parameters.
        if (call.name != "ad_impression") EXPECT_FALSE(call.hasParameters) << call.name;
    }
    EXPECT_EQ(Engine::PlayerPrefs::GetString("country_group"), "tier1");
}

TEST(FirebaseRevenueEventName, TheThresholdTextHasUnderscoresForDots) {
    // The threshold is printed in its shortest form before the dots are replaced: 1.25 gives
    // "1_25", while 1.0 prints as "1" and gets no underscore after it.
    const std::vector<std::pair<float, std::string>> cases{
        {1.25f, "tier1_revenue_1_25"}, {0.5f, "tier1_revenue_0_5"}, {1.0f, "tier1_revenue_1"}};
    for (const auto& [threshold, name] : cases) {
        EXPECT_EQ(FirebaseAnalyticsServiceImplementor::RevenueEventName("tier1", threshold), name);
    }
}

}  // namespace FirebaseTests
