// The small animation and waiting components: the rewarded-video button's countdown, the one-shot animation
// event listeners, the breathing scale and the first-frame trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/kit/AdsButtonInternetChecker.h"
#include "ui/kit/AnimationEventsListener.h"
#include "ui/kit/AnimationTrigger.h"
#include "ui/kit/CommonBouncing.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

class Small : public UiTests::UiWorld {};

TEST_F(Small, TheCountdownCountsNineToZeroOneASecondAndHidesAtTenSeconds) {
    auto object = GameObject::Create("AdsButton");
    object->SetActive(false);
    auto checker = object->AddComponent<AdsButtonInternetChecker>();
    checker->counter = GameObject::Create("Counter")->AddComponent<Engine::UI::Text>();
    checker->adsButton = GameObject::Create("Button")->AddComponent<Engine::UI::Button>();
    checker->adsButtonContainer = checker->adsButton->gameObject();
    checker->downloadingButtonContainer = GameObject::Create("Downloading");
    checker->availableInternetIcon = GameObject::Create("Online");
    // Switched off beforehand, so the check after activation proves that the component turned the
    // icon on.
    checker->availableInternetIcon->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(checker->availableInternetIcon->activeSelf());

    checker->SetDownloadingVideoState(true);  // no ad manager: the banner calls are skipped
    EXPECT_FALSE(checker->adsButtonContainer->activeSelf());
    EXPECT_FALSE(checker->adsButton->interactable());
    EXPECT_TRUE(checker->downloadingButtonContainer->activeSelf());
    EXPECT_TRUE(checker->counter->gameObject()->activeSelf());

    std::string shown;  // read half way through each second
    // Shifts the readings to the middle of each second, away from the moments when the number
    // changes.
    UiTests::Seconds(0.5f, 0.25f);
    // Reads at 0.5, 1.5 and so on up to 9.5 s. The last wait is only half a second, so the loop
    // ends at exactly 10 s: 0.5 + 9 + 0.5.
    for (int second = 0; second < 10; ++second) {
        shown += checker->counter->text();
        UiTests::Seconds(second < 9 ? 1.0f : 0.5f, 0.25f);
    }
    EXPECT_EQ(shown, "9876543210");
    EXPECT_FALSE(checker->counter->gameObject()->activeSelf()) << "hidden at 10 s";
    // The start time goes back to zero once the countdown has run out.
    EXPECT_EQ(checker->CounterStartTime(), 0.0f);
    // Running out hides the number only. The button comes back when
    // SetDownloadingVideoState(false) is called, so whoever starts the wait must also end it.
    EXPECT_TRUE(checker->downloadingButtonContainer->activeSelf()) << "the wait lasts until the caller ends it";

    checker->SetDownloadingVideoState(false);
    EXPECT_TRUE(checker->adsButtonContainer->activeSelf());
    EXPECT_TRUE(checker->adsButton->interactable());
    EXPECT_FALSE(checker->downloadingButtonContainer->activeSelf());
    EXPECT_FALSE(checker->counter->gameObject()->activeSelf());
}

// The number shown is 9 minus the whole seconds passed, so "0" stands from 9 s until just before
// 10 s and the counter must not vanish on reaching it. Only the counter is assigned here; the
// button and containers are left empty.
TEST_F(Small, TheCountdownShowsZeroThroughoutItsTenthSecond) {
    auto checker = GameObject::Create("AdsButton")->AddComponent<AdsButtonInternetChecker>();
    checker->counter = GameObject::Create("Counter")->AddComponent<Engine::UI::Text>();
    checker->SetDownloadingVideoState(true);
    UiTests::Seconds(9.0f, 0.25f);
    EXPECT_EQ(checker->counter->text(), "0");
    UiTests::Seconds(0.75f, 0.25f);
    EXPECT_EQ(checker->counter->text(), "0");
    EXPECT_TRUE(checker->counter->gameObject()->activeSelf());
    UiTests::Seconds(0.25f, 0.25f);
    EXPECT_FALSE(checker->counter->gameObject()->activeSelf());
}

// Adding is idempotent and the listeners are let go once an event has run them. Code that wants
// the next event too has to add its listener again.
TEST_F(Small, AnEventListenerAddedTwiceRunsOnceAndASecondEventCallsNothing) {
    auto listener = GameObject::Create("Animated")->AddComponent<AnimationEventsListener>();
    int calls = 0, others = 0;
    // Kept in named objects, since both the repeated add and the removal have to be given the same
    // action.
    const AnimationEventsListener::Action action([&] { ++calls; });
    const AnimationEventsListener::Action other([&] { ++others; });
    listener->AddListener(action);
    listener->AddListener(action);
    listener->AddListener(other);
    listener->RemoveListener(other);
    EXPECT_EQ(listener->ListenerCount(), 1u);
    // This event arrives by its function name, the way an animation clip sends it; the second one
    // below is a direct call. Both lead to the same listeners.
    EXPECT_TRUE(listener->ReceiveAnimationEvent(Engine::AnimationEvent(0.5f, "AnimationEvent")));
    EXPECT_EQ(calls, 1);
    listener->AnimationEvent();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(others, 0);
}

TEST_F(Small, BouncingBreathesOnRealTimeFromItsInitialScale) {
    auto object = GameObject::Create("Breathing");
    // Three different factors, so a scale computed from 1 or from another axis would fail.
    object->transform()->SetLocalScale(Engine::Vector3(2, 3, 4));
    auto bouncing = object->AddComponent<CommonBouncing>();
    // The height frequency and the width offset keep their defaults. The expected values rely on
    // this: the height has no time term and stays at cos(1), while the width has no offset.
    bouncing->WidthAmplitude = 0.1f;
    bouncing->WidthFrequency = 2.0f;
    bouncing->HeightAmplitude = 0.2f;
    bouncing->HeightTimeOffset = 1.0f;
    // Scaled time stands still during the step, so breathing driven by it would not match the real
    // time read below.
    Engine::Time::SetTimeScale(0.0f);
    Engine::FrameLoop::Step(0.05f);
    // The time scale is global, so it is restored before later tests run.
    Engine::Time::SetTimeScale(1.0f);
    // Read after the step without another frame in between, so it matches the time the component
    // used.
    const float t = Engine::Time::realtimeSinceStartup();
    const auto scale = object->transform()->localScale();
    EXPECT_NEAR(scale.x, 2 * (1 + 0.1f * std::cos(t * 2.0f)), 1e-3f);
    EXPECT_NEAR(scale.y, 3 * (1 + 0.2f * std::cos(1.0f)), 1e-3f);
    EXPECT_FLOAT_EQ(scale.z, 4.0f);
}

// The state can only change from Idle to Shown through the trigger, and a single frame is stepped.
// Setting the trigger after the animator's update of that frame would still leave it in Idle.
TEST_F(Small, TheTriggerIsSetBeforeTheFirstFrame) {
    auto controller = Engine::Object::Create<Engine::AnimatorController>();
    controller->AddParameter("Appear", Engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle");
    controller->AddState("Shown");
    controller->AddTransition("Idle", "Shown").AddCondition(Engine::AnimatorConditionMode::If, "Appear");
    auto object = GameObject::Create("Element");
    auto animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // The name is assigned after the component was added to an active object, so the component
    // must not read it while being added, only when the first frame runs.
    object->AddComponent<Glimmerfold::Gui::AnimationTrigger>()->triggerName = "Appear";
    Engine::FrameLoop::Step(0.05f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
}

}  // namespace
