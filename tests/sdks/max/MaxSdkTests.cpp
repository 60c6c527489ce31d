// The MAX SDK stand-in's own answers, which keep a headless run going: a start, loads answered loaded, shows that
// close a frame later (rewarded ones with their reward), the consent window, and the ordered call log.
#include <gtest/gtest.h>

#include "core/tasks/MainThreadContext.h"
#include "sdks/max/MaxSdk.h"

using namespace AppLovinMax;

namespace {

class MaxSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::MainThreadContext::Install();
        MaxSdkDriver::ResetForTests();
    }
    void TearDown() override {
        MaxSdkDriver::ResetForTests();
        Core::MainThreadContext::Reset();
    }
    static void NextFrame() { Core::MainThreadContext::Instance().Pump(); }

    std::vector<std::string> seen;
    // Each event becomes one line of text in a shared list, so a single comparison checks both
    // which events came and their order. The handlers capture this and must not be raised once the
    // fixture is gone.
    void Listen(FormatCallbacks& callbacks) {
        callbacks.OnAdLoadedEvent.Subscribe(
            [this](const std::string& unit, const AdInfo&) { seen.push_back("loaded " + unit); });
        callbacks.OnAdLoadFailedEvent.Subscribe([this](const std::string& unit, const ErrorInfo& error) {
            seen.push_back("failed " + unit + " " + error.Message);
        });
        callbacks.OnAdDisplayedEvent.Subscribe(
            [this](const std::string& unit, const AdInfo&) { seen.push_back("displayed " + unit); });
        callbacks.OnAdDisplayFailedEvent.Subscribe([this](const std::string& unit, const ErrorInfo&, const AdInfo&) {
            seen.push_back("display failed " + unit);
        });
        callbacks.OnAdReceivedRewardEvent.Subscribe(
            [this](const std::string& unit, const Reward&, const AdInfo&) { seen.push_back("reward " + unit); });
        callbacks.OnAdHiddenEvent.Subscribe(
            [this](const std::string& unit, const AdInfo&) { seen.push_back("hidden " + unit); });
    }
};

}  // namespace

TEST_F(MaxSdkTest, ARewardedAdLoadsAtTheNextFrameAndClosesWithItsRewardAFrameAfterItsDisplay) {
    Listen(MaxSdkCallbacks::Rewarded());
    MaxSdk::LoadRewardedAd("unit");
    EXPECT_TRUE(seen.empty()) << "answers come at the next frame";
    NextFrame();
    MaxSdk::ShowRewardedAd("unit", "AfterResult");
    // This frame brings the display, and the next brings the reward and then the close.
    NextFrame();
    NextFrame();

    EXPECT_EQ(seen, (std::vector<std::string>{"loaded unit", "displayed unit", "reward unit", "hidden unit"}));
    // The show call was made with two arguments; the log holds the omitted third one as an empty
    // string.
    EXPECT_EQ(MaxSdkDriver::Calls(),
              (std::vector<MaxCall>{{"LoadRewardedAd", {"unit"}}, {"ShowRewardedAd", {"unit", "AfterResult", ""}}}));
}

TEST_F(MaxSdkTest, ScriptedFailuresComeFirstAndAnAdNotLoadedFailsToDisplay) {
    Listen(MaxSdkCallbacks::Interstitial());
    // Only the next single load for this unit fails, so the second load further down succeeds.
    MaxSdkDriver::FailNextLoads("inter", 1, {204, "No fill", ""});
    MaxSdk::LoadInterstitial("inter");
    NextFrame();
    // The failed load left nothing to show, so this must be answered with a display failure and
    // not with silence.
    MaxSdk::ShowInterstitial("inter", "level_start");
    NextFrame();
    MaxSdk::LoadInterstitial("inter");
    NextFrame();

    EXPECT_EQ(seen, (std::vector<std::string>{"failed inter No fill", "display failed inter", "loaded inter"}));
}

TEST_F(MaxSdkTest, TheStartReportsTheScriptedGeographyAndTheConsentWindowItsResult) {
    std::vector<ConsentFlowUserGeography> geographies;
    MaxSdkCallbacks::OnSdkInitializedEvent().Subscribe(
        [&](const SdkConfiguration& configuration) { geographies.push_back(configuration.ConsentFlowUserGeography); });
    MaxSdk::InitializeSdk();
    // Set after the first start was requested, yet both starts report Gdpr, because the
    // configuration is read when the answer is delivered at the next frame. Two starts give two
    // events.
    MaxSdkDriver::SetGeography(ConsentFlowUserGeography::Gdpr);
    MaxSdkDriver::SetCmpResult(CmpError{3, "Form unavailable"});
    MaxSdk::InitializeSdk();
    NextFrame();
    std::vector<std::string> results;
    // A missing error means success and is recorded as "null", which keeps it apart from a
    // callback that never ran.
    MaxSdk::ShowCmpForExistingUser(
        [&](const std::optional<CmpError>& error) { results.push_back(error ? error->ToJson() : "null"); });
    NextFrame();

    EXPECT_EQ(geographies,
              (std::vector<ConsentFlowUserGeography>{ConsentFlowUserGeography::Gdpr, ConsentFlowUserGeography::Gdpr}));
    EXPECT_TRUE(MaxSdk::IsInitialized());
    EXPECT_EQ(results, std::vector<std::string>{"{\"Code\":3,\"Message\":\"Form unavailable\"}"});
    // No consent status was scripted for this id, so the answer is nullopt and not a refusal.
    EXPECT_EQ(MaxSdk::GetAdditionalConsentStatus(229), std::nullopt);
}
