// The advertising manager: reaching it, its start, the background and idle offers, muting around full-screen
// ads with the banner coming back, and the analytics a scripted run sends.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/AdvertisingManager.h"
#include "core/errors/Exception.h"
#include "engine/input/Input.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/XUApplicationStateRegister.h"
#include "tests/ads/advertising/AdvertisingFixture.h"
#include "tests/ads/advertising/ScriptedAdvertisingManager.h"

using namespace AdvertisingTests;
using Modules::General::Abstraction::IAdvertisingManager;
using Modules::General::Ioc::ChangeSoundStateEvent;
using Modules::General::Ioc::EventDispatcher;
using Scripted = AdvertisingTests::ScriptedAdvertisingManager;

namespace {

// Needs no engine, bridge or clock, just an empty service container before and after each test,
// because Instance() answers from what is registered there.
class AdvertisingManagerInstance : public ::testing::Test {
protected:
    void SetUp() override { Modules::General::Services::ResetForTests(); }
    void TearDown() override { Modules::General::Services::ResetForTests(); }
};

class AdvertisingManagerTest : public AdvertisingFixture {
protected:
    // The manager's start through its queue entry, with these settings registered.
    void StartService(std::shared_ptr<Modules::Advertising::AdvertisingManagerSettings> settings) {
        // The settings go into the container first, since InitializeService receives the container
        // and has to find them in it. No frame is run here: a successful start is seen only after
        // the caller runs one.
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManagerSettings,
                                                           Modules::Advertising::AdvertisingManagerSettings>(settings);
        manager = std::make_shared<AdvertisingManager>();
        manager->InitializeService(
            Modules::General::Services::Container(), [this] { ++completions; },
            [this](auto*, InitializationStatus status) { errors.push_back(status); });
    }
    std::shared_ptr<Modules::Advertising::AdvertisingManagerSettings> Settings(
        std::vector<std::shared_ptr<ScriptedAdService>> services) {
        // A fresh copy on each call, so a test can alter it, for instance by emptying the records,
        // before handing it to StartService.
        auto settings = std::make_shared<Modules::Advertising::AdvertisingManagerSettings>(GameSettings(record));
        settings->SetAdServices({services.begin(), services.end()});
        settings->SetAdvertisingInfo(info);
        return settings;
    }
    void TearDown() override {
        // The input state is static, so a button left pressed by one test would otherwise be seen
        // by the next.
        Engine::Input::Reset();
        AdvertisingFixture::TearDown();
    }
    // Frames as the running engine has them, its input reset at each frame's end.
    static void InputFrame(float seconds) {
        // The frame runs before the input is cleared. In the opposite order an injected press
        // would be gone before the inactivity timer could see it.
        Frame(seconds);
        Engine::Input::EndFrame();
    }
    static void Frames(float seconds, float step = 0.25f) {
        // Runs whole steps until the time is reached, so 59.5 seconds at 0.25 make 238 frames. A
        // quarter is exact in binary and the sum does not drift; a step such as 0.1 could add a
        // frame. The step must be above zero or the loop does not end.
        for (float passed = 0; passed < seconds; passed += step) InputFrame(step);
    }
    void FollowSoundStates() {
        // The handler points at this fixture. The base TearDown resets the dispatcher while the
        // fixture still exists, so no later event can reach a destroyed object.
        token = EventDispatcher::Subscribe<ChangeSoundStateEvent>(
            Core::Delegate<void(std::shared_ptr<ChangeSoundStateEvent>)>(
                [this](std::shared_ptr<ChangeSoundStateEvent> e) {
                    soundStates.emplace_back(e->IsMuted(), e->Reason());
                }));
    }

    int completions = 0;
    std::vector<InitializationStatus> errors;
    std::vector<std::pair<bool, std::string>> soundStates;
    Modules::General::Ioc::SubscriptionTokenPtr token;
    Answers answers;
};

}  // namespace

TEST_F(AdvertisingManagerInstance, IsNoneUntilAManagerIsRegisteredThenThatManager) {
    EXPECT_EQ(AdvertisingManager::Instance(), nullptr);
    EXPECT_EQ(AdvertisingManager::Instance(), nullptr);  // asked again, still none
    auto first = std::make_shared<Scripted>();
    Modules::General::Services::CreateServiceSingleton<IAdvertisingManager, Scripted>(first);
    // The earlier empty answers must not have been remembered: the lookup has to find a manager
    // that is registered later.
    EXPECT_EQ(AdvertisingManager::Instance(), first);
}

TEST_F(AdvertisingManagerTest, StartCompletesAtTheNextFrameAndASecondRequestOnlyWaitsForIt) {
    StartService(Settings({max}));
    // Sent while the first start is still pending. It brings its own completion callback, and both
    // add to the same counter, so the 2 below means that each was called, while the service was
    // started once.
    manager->InitializeService(
        Modules::General::Services::Container(), [this] { ++completions; }, nullptr);
    EXPECT_TRUE(manager->InitializeRequested());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                        "AdvertisingManager::InitializeService: For \"AdvertisingManager\" already requested "
                        "initialize!"));
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(max->starts, 1);
    EXPECT_EQ(manager->GetService<ScriptedAdService>(), max);
}

TEST_F(AdvertisingManagerTest, StartFailsWithoutRecordsOrWhenAServiceFailsOrThrows) {
    auto settings = Settings({max});
    settings->SetAbTestData({});
    StartService(settings);
    // No frame has run yet: without records the start fails inside the call itself, before any
    // service is started.
    EXPECT_EQ(errors, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
    EXPECT_EQ(max->starts, 0);

    // The same broken service first reports a failed start and then throws from it; both have to
    // end as a single Failed status and not as an exception in the test.
    for (bool throws : {false, true}) {
        // Clears the settings registered by the previous start. This removes the analytics service
        // too, which is why it is registered again right after.
        Modules::General::Services::ResetForTests();
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManager,
                                                           RecordingAnalytics>(analytics);
        errors.clear();
        auto broken = std::make_shared<OtherScriptedAdService>("editor");
        broken->startStatus = InitializationStatus::Failed;
        broken->startThrows = throws;
        StartService(Settings({max, broken}));
        Frame();
        EXPECT_EQ(errors, (std::vector<InitializationStatus>{InitializationStatus::Failed})) << "throws " << throws;
        max->interstitial->ready = true;
        EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"))
            << "the other services still serve";
    }
}

TEST_F(AdvertisingManagerTest, AServiceUnsupportedOnThisPlatformIsNeverStarted) {
    auto editor = std::make_shared<OtherScriptedAdService>("editor");
    // An unsupported service must not hold up the start either: completion is still reported once,
    // although this service never reports anything.
    editor->supported = false;
    StartService(Settings({max, editor}));
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(editor->starts, 0);
}

TEST_F(AdvertisingManagerTest, AReturnFromTheBackgroundRequestsTheBackgroundInterstitialAtTheNextFrame) {
    Start();
    max->interstitial->ready = true;
    // Going to the background and coming back are reported one after the other with no frame
    // between, so the empty list below shows that the offer is put off and not made inside the
    // state change.
    Modules::General::XUApplicationStateRegister::ApplicationChangedState(false);
    Modules::General::XUApplicationStateRegister::ApplicationChangedState(true);
    EXPECT_TRUE(max->interstitial->shownPlacements.empty());
    Frame();
    EXPECT_EQ(max->interstitial->shownPlacements, (std::vector<std::string>{"Background"}));
}

TEST_F(AdvertisingManagerTest, SixtyIdleSecondsShowTheInactivityInterstitialAndATouchRestartsTheCount) {
    Start();
    // The start does not create this timer; without the call no idle time is counted.
    manager->CreateInactivityTimer();
    max->interstitial->ready = true;
    // Well on the way to 60, so that a touch which failed to restart the count would let the ad
    // appear within the next 15 seconds.
    Frames(45.0f);
    Engine::Input::InjectMouseButton(0, true);
    InputFrame(0.25f);
    Engine::Input::InjectMouseButton(0, false);
    InputFrame(0.25f);
    // Two frames have run since the press, but only one counts: the pressed frame puts the time
    // back to zero and the released one adds 0.25.
    EXPECT_FLOAT_EQ(manager->InactivityTime(), 0.25f);
    // 0.25 + 59.5 = 59.75 seconds, one frame short of the limit; the next frame reaches exactly
    // 60.
    Frames(59.5f);
    EXPECT_TRUE(max->interstitial->shownPlacements.empty());
    InputFrame(0.25f);
    EXPECT_EQ(max->interstitial->shownPlacements, (std::vector<std::string>{"Inactivity"}));
    max->interstitial->Close(AdActionResultType::Skip);
    EXPECT_EQ(manager->InactivityTime(), 0.0f);
}

TEST_F(AdvertisingManagerTest, ARewardedVideoMutesWhileItShowsAndItsHideRestoresSoundAndBanner) {
    Start();
    // Subscribed before the banner is shown. The list holds a single entry once the video is up,
    // so showing a banner does not mute.
    FollowSoundStates();
    max->banner->ready = true;
    manager->TryShowAdByModule(AdModule::Banner, "Default");
    ASSERT_TRUE(max->banner->onScreen);
    max->rewardedVideo->ready = true;

    manager->TryShowAdByModule(AdModule::RewardedVideo, "AfterResult", answers.Callback());
    EXPECT_FALSE(max->banner->onScreen);
    EXPECT_EQ(soundStates, (std::vector<std::pair<bool, std::string>>{{true, "AdvertisingManager"}}));
    max->rewardedVideo->Close(AdActionResultType::Success);
    EXPECT_TRUE(max->banner->onScreen);
    // Sound is restored under the same reason that muted it, so a listener can match the two.
    EXPECT_EQ(soundStates,
              (std::vector<std::pair<bool, std::string>>{{true, "AdvertisingManager"}, {false, "AdvertisingManager"}}));
    EXPECT_EQ(answers.results, (std::vector<AdActionResultType>{AdActionResultType::Success}));
}

TEST_F(AdvertisingManagerTest, TheBannerStaysDownBelowItsLevelAndALoadAfterAHideMakesItWantedAgain) {
    info->level = 3;
    Start();
    max->banner->ready = true;
    manager->TryShowAdByModule(AdModule::Banner, "Default", answers.Callback());
    EXPECT_FALSE(max->banner->onScreen);
    // Raising the level does not by itself bring the banner up; here the level is set without
    // raising the level event.
    info->level = 4;
    // Answers Success even though no banner is on screen.
    manager->TryHideAdByModule(AdModule::Banner, answers.Callback());
    // No new show request is made: the load alone puts the banner up, now that the level rule
    // passes.
    max->banner->Load();
    EXPECT_TRUE(max->banner->onScreen);
    EXPECT_EQ(answers.results,
              (std::vector<AdActionResultType>{AdActionResultType::NotAvailable, AdActionResultType::Success}));
}

TEST_F(AdvertisingManagerTest, HidingAFullScreenAdAnswersErrorAndFails) {
    Start();
    // The callback is answered before the exception leaves the call, so the caller gets both the
    // Error result and the throw.
    EXPECT_THROW(manager->TryHideAdByModule(AdModule::Interstitial, answers.Callback()), Core::NotImplementedException);
    EXPECT_EQ(answers.results, (std::vector<AdActionResultType>{AdActionResultType::Error}));
}

TEST_F(AdvertisingManagerTest, AScriptedRunSendsTheStandardAdEventsInOrder) {
    Start();
    max->rewardedVideo->Invoke_OnAdRequested("unit");
    max->rewardedVideo->Load();
    manager->TryShowAdByModule(AdModule::RewardedVideo, "AfterResult");
    max->rewardedVideo->Invoke_OnAdClick("unit");
    max->rewardedVideo->Close(AdActionResultType::Success);
    // The video's close restarted the interstitial delay. Without these 30 seconds the request
    // below would be refused by that rule, which sends no availability check, and the expected
    // list would lose an event.
    AdvanceSeconds(30);
    // A failed load still counts as an answer from the network. The request after it is blocked,
    // so the list has an interstitial check but no interstitial show.
    max->interstitial->Load("no fill");
    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult");
    max->interstitial->Invoke_OnAdExpire(900, "unit");
    // The banner is never requested here; its load and the impression data account for the last
    // three events of the list.
    max->banner->Load();
    max->banner->Invoke_OnImpressionDataReceive("{}", "unit", 0.5f);

    std::cout << "analytics:\n";
    // Prints the run for whoever reads the test log; nothing is checked here. Values an event does
    // not carry print as empty.
    for (const auto& sent : analytics->sent) {
        std::cout << "  " << sent.name << " status=" << sent.Value("status") << " placement=" << sent.Value("placement")
                  << " error=" << sent.Value("error_description") << " counter=" << sent.Value("ad_counter") << "\n";
    }
    // Compares the whole sequence, so an extra, lost or reordered event fails the test. Closing
    // the video adds no entry of its own.
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{
                                      "max_video_request",
                                      "max_video_answer",
                                      "max_video_availability_check",
                                      "max_video_show",
                                      "max_video_click",
                                      "max_interstitial_answer",
                                      "max_interstitial_availability_check",
                                      "max_interstitial_expire",
                                      "max_banner_show",
                                      "af_max_ilrd_revenue",
                                      "ad_impression",
                                  }));
    // The first video is reported as number 1, while the banner's counter is still 0 when its show
    // is reported.
    EXPECT_EQ(analytics->Named("max_video_show")[0].Value("ad_counter"), "1");
    EXPECT_EQ(analytics->Named("max_banner_show")[0].Value("ad_counter"), "0");
    EXPECT_EQ(analytics->Named("max_interstitial_availability_check")[0].Value("error_description"),
              "BlockedBy_NoAdAvailable_no fill");
}
