// The Adjust wrapper in the debug build: its diagnostic lines for a dropped event and for consent, and the
// sandbox start.
#include <gtest/gtest.h>

#include "tests/telemetry/adjust/AdjustFixture.h"

namespace AdjustTests {

// Sends events and consent through the Adjust wrapper, then reads the captured log and the
// recorded SDK calls. Events are handled on the worker pool, so the event tests wait for it to go
// idle before they look at either one. The remaining tests call the wrapper and read the results
// directly.
TEST_F(AdjustBackEndTest, AnEventWithoutATokenIsDroppedWithAWarningNamingIt) {
    auto backEnd = Start();
    backEnd->SendEvent("unknown_event", nullptr);
    XUAdjustManager::LogEvent("level_start", "7");
    Core::WorkerPool::Default().WaitIdle();

    EXPECT_TRUE(
        log.Has(Engine::LogType::Warning, "[AdjustManager] missed eventToken for event with name: unknown_event"));
    EXPECT_FALSE(log.HasContaining(Engine::LogType::Warning, "level_start")) << "an event with a token says nothing";
    // Two events were sent, but the one without a token must not reach the SDK.
    EXPECT_EQ(Adjust::Calls("trackEvent").size(), 1u);
}

TEST_F(AdjustBackEndTest, ASecondTokenForOneNameIsReportedOnceWhenTheTokensAreBuilt) {
    auto backEnd = Start();
    backEnd->SendEvent("level_finish", nullptr);
    // A second event shows that the duplicate token is not reported again for each event; the
    // count below must stay at 1.
    backEnd->SendEvent("level_start", nullptr);
    Core::WorkerPool::Default().WaitIdle();
    size_t lines = 0;
    for (const auto& entry : log.Entries(Engine::LogType::Error))
        lines += entry.message == "[AdjustManager] eventToken with name: level_finish already exists!";
    EXPECT_EQ(lines, 1u);
}

TEST_F(AdjustBackEndTest, ConsentIsLoggedAsRequestedAndAsSet) {
    struct Case {
        bool consent;
        const char* text;
    };
    for (const Case c : {Case{true, "True"}, Case{false, "False"}}) {
        log.Clear();
        XUAdjustManager::SetUserConsent(c.consent);
        const std::string value = c.text;
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries(Engine::LogType::Log)) lines.push_back(entry.message);
        // Comparing the whole list checks the order as well, request before set, and rules out
        // extra lines at this level.
        EXPECT_EQ(lines, (std::vector<std::string>{"[SetUserConsent] XUAdjustManager isConsentAvailable: " + value,
                                                   "[Adjust] Requested set user consent to " + value,
                                                   "[Adjust] Set user consent to " + value}));
    }
}

TEST_F(AdjustBackEndTest, TheDebugBuildStartsInTheSandboxWithoutSuppressingLogs) {
    Start();
    const auto start = Adjust::Calls("start");
    // Also guards the index below, which needs one recorded start.
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].config->environment, com::adjust::sdk::AdjustEnvironment::Sandbox);
    EXPECT_FALSE(start[0].config->allowSuppressLogLevel);
}

}  // namespace AdjustTests
