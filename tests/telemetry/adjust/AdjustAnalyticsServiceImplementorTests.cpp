// The Adjust back end and its wrapper: start once with consent, events by token, ad revenue, consent on return.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/telemetry/adjust/AdjustFixture.h"

namespace AdjustTests {

// Pins the order of the SDK calls: consent first, then the session parameter, then the start. The
// start must carry the settings' token, while the trace file on disk must not show it.
TEST_F(AdjustBackEndTest, StartsTheSdkOnceWithItsConfigAndTheAdidSessionParameter) {
    // The id has to be scripted before Start, because the session parameter is sent ahead of the
    // SDK's start.
    Adjust::ScriptAdid("adid-0");
    Start();

    EXPECT_EQ(Methods(), (std::vector<std::string>{"trackMeasurementConsent True", "addSessionCallbackParameter adid-0",
                                                   "start"}));
    const auto start = Adjust::Calls("start").front();
    ASSERT_TRUE(start.config);
    EXPECT_EQ(start.config->appToken, "secret-app-token");
    EXPECT_EQ(start.config->environment, com::adjust::sdk::AdjustEnvironment::Production);
    EXPECT_TRUE(start.config->allowSuppressLogLevel);
    EXPECT_EQ(start.config->logLevel, com::adjust::sdk::AdjustLogLevel::Verbose);
    EXPECT_EQ(start.config->urlStrategy, com::adjust::sdk::AdjustUrlStrategy::India);
    EXPECT_TRUE(start.config->sendInBackground);
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});

    std::ifstream trace(Adjust::TracePath());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    // Finding the start entry first proves that the trace was written; otherwise the missing token
    // below would prove nothing.
    EXPECT_NE(text.find("\"start\""), std::string::npos);
    EXPECT_EQ(text.find("secret-app-token"), std::string::npos);
}

TEST_F(AdjustBackEndTest, ASecondInitializeRaisesNothing) {
    Start();
    // Start builds a new back end, so the guard against a second start has to hold across
    // instances. Both back ends report into the same list, which must still have one entry.
    auto second = Start();
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});
    EXPECT_EQ(Adjust::Calls("start").size(), 1u);
}

TEST_F(AdjustBackEndTest, StartingWithoutConsentLogsAndQuits) {
    // The fixture's Start would give consent, so the back end is made and initialized by hand.
    MakeBackEnd()->Initialize();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "You should call SetUserConsent method before Initialize!"));
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_TRUE(Adjust::Calls("start").empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(AdjustBackEndTest, EventsGoByTheirTokenWithEveryParameterAndWithoutOneAreDropped) {
    auto backEnd = Start();
    // A parameter without a value is still sent, as an empty string.
    backEnd->SendEvent("level_finish", AnalyticsTests::Parameters({{"level", "3"}, {"result", std::nullopt}}));
    // No token is configured for this name, so nothing reaches the SDK; the null parameters must
    // do no harm either.
    backEnd->SendEvent("unknown_event", nullptr);
    // Events pass through the worker pool, so it has to drain before the recorded calls are read.
    Core::WorkerPool::Default().WaitIdle();

    const auto tracked = Adjust::Calls("trackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].event->eventToken, "tok1");  // the first of two entries with that name
    EXPECT_EQ(tracked[0].event->callbackParameters,
              (com::adjust::sdk::CallbackParameters{{"level", "3"}, {"result", ""}}));
}

TEST_F(AdjustBackEndTest, ASingleValueEventCarriesItAsParamOne) {
    Start();
    // This goes straight to the wrapper, and the call must be recorded by the time LogEvent
    // returns, as nothing waits for the pool here.
    XUAdjustManager::LogEvent("level_start", "7");
    const auto tracked = Adjust::Calls("trackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].event->eventToken, "tok2");
    EXPECT_EQ(tracked[0].event->callbackParameters, (com::adjust::sdk::CallbackParameters{{"param_1", "7"}}));
}

TEST_F(AdjustBackEndTest, AnAdImpressionBecomesAnAdRevenueInUsd) {
    auto backEnd = Start();
    struct Case {
        ConversionValue value;
        double revenue;
    };
    // A double is taken as it is and an integer is widened, 3 becoming 3.0. A string is not
    // parsed, so "0.5" counts as 0.
    const std::vector<Case> cases{{ConversionValue(0.002), 0.002},
                                  {ConversionValue(std::int64_t{3}), 3.0},
                                  {ConversionValue(std::string("0.5")), 0.0}};
    for (const auto& [value, revenue] : cases) {
        auto parameters = std::make_shared<ConversionParameters>();
        parameters->Set("ad_source", ConversionValue(std::string("")));
        parameters->Set("ad_unit_name", ConversionValue(std::string("unit-7")));
        parameters->Set("ad_format", ConversionValue(std::string("INTER")));
        parameters->Set("placement", ConversionValue(std::string("level_end")));
        parameters->Set("value", value);
        backEnd->SendConversionEvent("ad_impression", parameters);
        // Calls add up over the cases, so the last one belongs to this pass.
        const auto tracked = Adjust::Calls("trackAdRevenue").back().adRevenue;
        ASSERT_TRUE(tracked);
        // Source and currency are not among the parameters set above; the back end supplies them
        // itself.
        EXPECT_EQ(tracked->source, "applovin_max_sdk");
        EXPECT_DOUBLE_EQ(tracked->revenue, revenue);
        EXPECT_EQ(tracked->currency, "USD");
        EXPECT_EQ(tracked->network, "");
        EXPECT_EQ(tracked->unit, "unit-7");
        EXPECT_EQ(tracked->placement, "level_end");
        // Only the format travels as a callback parameter, since the unit, placement and value
        // have fields of their own.
        EXPECT_EQ(tracked->callbackParameters, (com::adjust::sdk::CallbackParameters{{"ad_format", "INTER"}}));
    }
}

TEST_F(AdjustBackEndTest, ConsentFalseIsSentAtTheStartAndAtEveryReturn) {
    Start(false);
    for (int round = 0; round < 2; ++round) {
        Modules::General::XUApplicationStateRegister::ApplicationChangedState(false);
        Modules::General::XUApplicationStateRegister::ApplicationChangedState(true);
        // The consent is repeated some frames after the return, so the frames must run before the
        // next round begins.
        Settle(2);
    }
    // Three consents in all: one at the start and one after each of the two onResume calls. The
    // session parameter has no value because no id was scripted.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"trackMeasurementConsent False", "addSessionCallbackParameter",
                                                   "start", "onPause", "onResume", "trackMeasurementConsent False",
                                                   "onPause", "onResume", "trackMeasurementConsent False"}));
}

TEST_F(AdjustBackEndTest, TheAdjustIdReachesFirebaseOneScaledSecondAfterTheStart) {
    Adjust::ScriptAdid("adid-1");
    Start();
    // 0.5 s and 0.4 s make 0.9 s, still short of the full second, so nothing may have been sent
    // yet.
    Frame(0.5f);
    Frame(0.4f);
    EXPECT_TRUE(Firebase::FirebaseSdk::Calls("SetUserProperty").empty());
    ASSERT_TRUE(DriveUntil([] { return !Firebase::FirebaseSdk::Calls("SetUserProperty").empty(); }));
    const auto properties = Firebase::FirebaseSdk::Calls("SetUserProperty");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].name, "adjust_id");
    EXPECT_EQ(properties[0].value, "adid-1");
}

TEST_F(AdjustBackEndTest, AFirstAdidAfterTheStartIsStoredWithImmediateSave) {
    Start();
    EXPECT_EQ(XUAdjustManager::GetAdjustUID(), "");
    Adjust::ScriptAdid("adid-2");
    // Reading the id is also what stores it: the first read that finds one in the SDK writes it to
    // the preferences.
    EXPECT_EQ(XUAdjustManager::GetAdjustUID(), "adid-2");
    // The test saves nothing itself, so the id can outlive the kill only if GetAdjustUID has
    // already flushed it.
    Kill();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("adjustIdKey"), "adid-2");
    // With the SDK giving no id any more, the remembered one has to be returned.
    Adjust::ScriptAdid(std::nullopt);
    EXPECT_EQ(XUAdjustManager::GetAdjustUID(), "adid-2");
}

TEST_F(AdjustBackEndTest, ConcurrentEventsBuildTheTokensOnceAndLeaveOneTraceLineEach) {
    auto backEnd = Start();
    std::vector<std::thread> senders;
    for (int sender = 0; sender < 8; ++sender) {
        // Each thread holds its own shared pointer to the back end. 8 threads with 125 events each
        // make the 1000 expected below.
        senders.emplace_back([backEnd] {
            for (int i = 0; i < 125; ++i) backEnd->SendEvent("level_start", AnalyticsTests::Parameters({{"n", "1"}}));
        });
    }
    for (auto& sender : senders) sender.join();
    // The wait comes after the joins, when no sender can queue further work.
    Core::WorkerPool::Default().WaitIdle();

    // The senders race for the first lookup, yet the token table must be built a single time.
    EXPECT_EQ(settings->TokenBuilds(), 1);
    EXPECT_EQ(Adjust::Calls("trackEvent").size(), 1000u);
    std::ifstream trace(Adjust::TracePath());
    int events = 0;
    for (std::string line; std::getline(trace, line);) {
        // With exceptions turned off, a broken line yields a value that is not an object, so lines
        // mixed up by concurrent writers fail the check below with their text shown.
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << line;
        // The trace also records other calls, such as the start, so only the events are counted.
        if (parsed["call"] == "trackEvent") ++events;
    }
    EXPECT_EQ(events, 1000);
}

TEST_F(AdjustBackEndTest, TheAttributionIsCachedOnceTheSdkHasOne) {
    EXPECT_FALSE(XUAdjustManager::GetConversionData());
    EXPECT_EQ(XUAdjustManager::GetCampaignName(), "");
    Adjust::ScriptAttribution(com::adjust::sdk::AdjustAttribution{"tracker", "network", "spring"});
    // This read takes the attribution from the SDK and caches it; the campaign name below must
    // come from that cache once the SDK has none.
    EXPECT_EQ(XUAdjustManager::GetConversionData()->campaign, "spring");
    Adjust::ScriptAttribution(std::nullopt);
    EXPECT_EQ(XUAdjustManager::GetCampaignName(), "spring");
    EXPECT_EQ(XUAdjustManager::GetVendorId(), "2822");
}

}  // namespace AdjustTests
