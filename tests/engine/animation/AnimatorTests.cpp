// The animator as gameplay drives it: triggers, bools and ints choosing states, events calling handlers once,
// Play by name, state info and the warnings for parameters that are not there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/animation/AnimationTestSupport.h"

using namespace Engine;
using EngineTests::EventRecorder;
using EngineTests::RiseClip;

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Runs controllers as small state machines: parameters are set on the animator, the frame loop is
// stepped, and the current state, the animated values and the recorded events are compared with
// what is expected. JumpController supplies the usual two-state graph, MakeRig attaches it to an
// object with an EventRecorder, and StateOf turns the current state back into a name. Triggers are
// used up by the transition they cause, while bools and ints keep their value. The last test
// checks the controller's own rules for names.
constexpr int kIsMoveId = Animator::StringToHash("IsMove");
// Hashed at compile time. The tests mix these ids with plain names to show that both reach the
// same parameter.
constexpr int kLevelId = Animator::StringToHash("Level");

struct Rig {
    Ref<GameObject> cup;
    Ref<EventRecorder> recorder;
    Ref<Animator> animator;
};

Rig MakeRig(Ref<AnimatorController> controller) {
    Rig rig;
    rig.cup = GameObject::Create("Cup");
    // The recorder sits on the same object as the animator, which is where the events look for
    // their handler.
    rig.recorder = rig.cup->AddComponent<EventRecorder>();
    rig.animator = rig.cup->AddComponent<Animator>();
    rig.animator->SetRuntimeAnimatorController(std::move(controller));
    return rig;
}

// Idle (looping, still) and a one-second Jump that rises to 2 with an event half-way; any state jumps on the
// trigger "CupResultJump", and Jump returns to Idle at its end.
Ref<AnimatorController> JumpController(Ref<AnimationClip> jump = RiseClip("CupResultJump", 1.0f, 2.0f)) {
    auto controller = Object::Create<AnimatorController>();
    controller->AddParameter("CupResultJump", Type::Trigger);
    // Idle is added first, and a new animator starts in it without being told to.
    controller->AddState("Idle", RiseClip("Idle", 1.0f, 0.0f, WrapMode::Loop));
    controller->AddState("Jump", std::move(jump));
    // Being an any-state transition, it does not depend on which state is current; the trigger
    // alone decides.
    controller->AddAnyStateTransition("Jump").AddCondition(Mode::If, "CupResultJump");
    // With no condition added, the exit time alone leads back to Idle.
    controller->AddTransition("Jump", "Idle").hasExitTime = true;
    return controller;
}

// Tries the state names used by the controllers in these tests; a state outside the list comes
// back as "?".
std::string StateOf(const Animator& animator) {
    for (const char* name : {"Idle", "Walk", "Run", "Jump"}) {
        if (animator.GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
    }
    return "?";
}

float Height(const Rig& rig) { return rig.cup->transform()->localPosition().y; }

}  // namespace

TEST(Animator, StringToHashIsStableFnv1a) {
    // static_assert makes the hash a compile-time value here, as the constants above also need.
    // FNV-1a works on 32 unsigned bits, and the result is returned as an int, so large hashes turn
    // negative.
    static_assert(Animator::StringToHash("") == -2128831035);
    // The hash of "a" is 0xE40C292C, or 3826002220; less 2^32 that is -468965076.
    EXPECT_EQ(Animator::StringToHash("a"), -468965076);
    EXPECT_NE(Animator::StringToHash("IsMove"), Animator::StringToHash("IsMoveCup"));
}

TEST(Animator, ATriggerRunsItsStateAndItsEventCallsTheHandlerOnce) {
    TestWorld world;
    auto jump = RiseClip("CupResultJump", 1.0f, 2.0f);
    jump->AddEvent({0.5f, "VibrationStart"});
    Rig rig = MakeRig(JumpController(jump));

    // A first step without the trigger shows that Idle does not leave on its own.
    FrameLoop::Step(0.125f);
    EXPECT_EQ(StateOf(*rig.animator), "Idle");
    rig.animator->SetTrigger("CupResultJump");
    FrameLoop::Step(0.125f);
    EXPECT_EQ(StateOf(*rig.animator), "Jump");
    // The step that takes the transition does not advance the new state, so Jump's time is counted
    // from the next step on.
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // Four steps of 0.125 reach exactly 0.5: the event there fires, and the height is half of 2.
    FrameLoop::StepFrames(4, 0.125f);
    EXPECT_EQ(rig.recorder->calls, (std::vector<std::string>{"VibrationStart"}));
    EXPECT_FLOAT_EQ(Height(rig), 1.0f);

    // Four more steps reach the clip's end at 1, and the exit transition brings Idle back.
    FrameLoop::StepFrames(4, 0.125f);
    EXPECT_EQ(StateOf(*rig.animator), "Idle");
    // Two more seconds in Idle would start another jump if the trigger were still set.
    FrameLoop::StepFrames(16, 0.125f);
    EXPECT_EQ(StateOf(*rig.animator), "Idle");  // the trigger was consumed
    EXPECT_EQ(rig.recorder->calls.size(), 1u);
}

TEST(Animator, APopupsShowClipFadesItsGroupInAndCallsItsEndEventOnce) {
    TestWorld world;
    auto show = Object::Create<AnimationClip>();
    show->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
    // The path is relative to the popup that carries the animator, so one clip fades the popup and
    // resizes its child.
    show->SetCurve("Window", AnimatedProperty::SizeDeltaY, AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 600.0f));
    show->AddEvent({0.5f, "PopupShown"});  // at the very end of a clip that then holds its last frame
    auto controller = Object::Create<AnimatorController>();
    controller->AddState("Show", show);
    auto popup = GameObject::Create("Popup");
    auto group = popup->AddComponent<CanvasGroup>();
    auto window = GameObject::Create("Window");
    window->transform()->SetParent(popup->transform(), false);
    auto windowRect = window->AddComponent<RectTransform>();
    auto recorder = popup->AddComponent<EventRecorder>();
    popup->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);

    // 0.25 s is half of the clip, giving alpha 0.5 and a height of 600 * 0.5 = 300.
    FrameLoop::StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(windowRect->sizeDelta().y, 300.0f);
    EXPECT_TRUE(recorder->calls.empty());
    // These 2.5 s run far past the end. The state has no way out, so it keeps its last frame, and
    // the event must not fire again while it does.
    FrameLoop::StepFrames(20, 0.125f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"PopupShown"}));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST(Animator, BoolAndIntParametersChooseTheTransitions) {
    TestWorld world;
    auto controller = Object::Create<AnimatorController>();
    controller->AddParameter("IsMove", Type::Bool);
    controller->AddParameter("Level", Type::Int);
    // States may lack a clip; here the parameters alone decide where the machine goes.
    controller->AddState("Idle");
    controller->AddState("Walk");
    controller->AddState("Run");
    controller->AddTransition("Idle", "Walk").AddCondition(Mode::If, "IsMove");
    controller->AddTransition("Walk", "Idle").AddCondition(Mode::IfNot, "IsMove");
    // Greater is strict: a level of 2 stays in Walk and 3 moves on to Run.
    controller->AddTransition("Walk", "Run").AddCondition(Mode::Greater, "Level", 2.0f);
    // Less than 3 is the exact opposite of greater than 2 for whole numbers, so a given level
    // cannot send the machine back and forth between Walk and Run.
    controller->AddTransition("Run", "Walk").AddCondition(Mode::Less, "Level", 3.0f);
    Rig rig = MakeRig(controller);
    Animator& animator = *rig.animator;

    struct Step {
        std::function<void()> act;
        std::string expected;
    };
    const Step steps[] = {
        {[] {}, "Idle"},
        {[&] { animator.SetBool(kIsMoveId, true); }, "Walk"},
        {[&] { animator.SetInteger(kLevelId, 2); }, "Walk"},
        {[&] { animator.SetInteger("Level", 3); }, "Run"},
        {[&] { animator.SetBool("IsMove", false); }, "Run"},  // Run only looks at Level
        {[&] { animator.SetInteger("Level", 0); }, "Walk"},   // one transition per frame ...
        {[] {}, "Idle"},                                      // ... then Walk sees IsMove off
    };
    // The parameter is changed before the frame, so its effect is expected within that same frame.
    // The rows build on each other and cannot be reordered.
    for (const Step& step : steps) {
        step.act();
        FrameLoop::Step(0.1f);
        EXPECT_EQ(StateOf(animator), step.expected);
    }
    // Steering transitions has not used up or reset these values: they still hold what was last
    // written.
    EXPECT_FALSE(animator.GetBool("IsMove"));
    EXPECT_EQ(animator.GetInteger(kLevelId), 0);
}

TEST(Animator, ALoopingStatesExitTimeIsCheckedEachCycle) {
    TestWorld world;
    auto controller = Object::Create<AnimatorController>();
    controller->AddParameter("Ready", Type::Bool);
    controller->AddState("Idle", RiseClip("Idle", 1.0f, 0.0f, WrapMode::Loop));
    controller->AddState("Jump", RiseClip("Jump", 1.0f, 1.0f));
    // AddCondition returns the transition itself, so the exit time below is set on the same
    // object. Both must hold before Idle is left.
    auto& leave = controller->AddTransition("Idle", "Jump").AddCondition(Mode::If, "Ready");
    leave.hasExitTime = true;
    leave.exitTime = 0.5f;
    Rig rig = MakeRig(controller);

    FrameLoop::StepFrames(3, 0.25f);  // 0.75: the half-way point went by while not ready
    rig.animator->SetBool("Ready", true);
    // At 1.25 Ready is on, but the half-way point at 0.5 is behind and the one at 1.5 still ahead,
    // so Idle stays.
    FrameLoop::StepFrames(2, 0.25f);
    EXPECT_EQ(StateOf(*rig.animator), "Idle");
    FrameLoop::Step(0.25f);  // 1.5: half-way through the second cycle
    EXPECT_EQ(StateOf(*rig.animator), "Jump");
}

TEST(Animator, PlayJumpsToANamedStateAtAGivenTime) {
    TestWorld world;
    Rig rig = MakeRig(JumpController());
    // Play switches the state at once, with no frame in between.
    rig.animator->Play("Jump");
    EXPECT_EQ(StateOf(*rig.animator), "Jump");
    // A name may carry its layer. An explicit time moves even the current state, unlike the call
    // without one further down.
    rig.animator->Play("Base Layer.Jump", 0, 0.5f);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // From 0.5 the step leads to 0.75 of a clip rising to 2, which is 1.5.
    FrameLoop::Step(0.25f);
    EXPECT_FLOAT_EQ(Height(rig), 1.5f);
    rig.animator->Play("Jump");  // already current: keeps its time
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);

    LogCapture log;
    rig.animator->Play("Dance");
    EXPECT_TRUE(log.Has(LogType::Warning, "Animator on \"Cup\" has no state \"Dance\"."));
    // An unknown name only warns and leaves the current state alone.
    EXPECT_EQ(StateOf(*rig.animator), "Jump");
    // This animator answers for layer 0 only; any other index is an error, not a warning.
    EXPECT_THROW(rig.animator->Play("Jump", 1), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(rig.animator->GetCurrentAnimatorStateInfo(1), Core::ArgumentOutOfRangeException);
}

TEST(Animator, StateInfoReportsLengthSpeedAndLooping) {
    TestWorld world;
    auto controller = JumpController(RiseClip("CupResultJump", 2.0f, 2.0f));
    Rig rig = MakeRig(controller);
    rig.animator->SetSpeed(2.0f);
    AnimatorStateInfo idle = rig.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.loop);
    EXPECT_TRUE(idle.IsName("Base Layer.Idle"));
    rig.animator->Play("Jump");
    // Double speed turns 0.25 s into 0.5 s of the clip, a quarter of its two seconds.
    FrameLoop::Step(0.25f);
    AnimatorStateInfo jump = rig.animator->GetCurrentAnimatorStateInfo(0);
    // The length is the clip's own and is not shortened by the speed.
    EXPECT_FLOAT_EQ(jump.length, 2.0f);
    EXPECT_FLOAT_EQ(jump.normalizedTime, 0.25f);
    EXPECT_FALSE(jump.loop);
    EXPECT_FALSE(jump.IsName("Idle"));
}

TEST(Animator, ADisabledAnimatorHoldsAndUnscaledModeIgnoresTheTimeScale) {
    TestWorld world;
    Rig rig = MakeRig(JumpController());
    rig.animator->Play("Jump");
    // A disabled animator keeps its state and time, so the count below goes on from 0 when it is
    // enabled again.
    rig.animator->SetEnabled(false);
    FrameLoop::Step(0.25f);
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    rig.animator->SetEnabled(true);
    rig.animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // A time scale of 0 would freeze an animator on scaled time; in unscaled mode the full 0.25 s
    // still counts.
    Time::SetTimeScale(0.0f);
    FrameLoop::Step(0.25f);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST(Animator, MissingOrMistypedParametersWarnAndChangeNothing) {
    TestWorld world;
    auto controller = JumpController();
    controller->AddParameter("IsMove", Type::Bool);
    Rig rig = MakeRig(controller);
    LogCapture log;
    rig.animator->SetBool("Missing", true);
    // The parameter exists but is a Bool. The call must not turn it on, which the GetBool check
    // below confirms.
    rig.animator->SetTrigger("IsMove");
    // A lookup by hash has no name to report, so the warning gives the number, and the answer
    // falls back to 0.
    EXPECT_EQ(rig.animator->GetInteger(12345), 0);
    EXPECT_TRUE(log.Has(LogType::Warning, "Animator on \"Cup\" has no parameter \"Missing\"."));
    EXPECT_TRUE(log.Has(LogType::Warning, "Animator on \"Cup\": parameter \"IsMove\" is a Bool, not a Trigger."));
    EXPECT_TRUE(log.Has(LogType::Warning, "Animator on \"Cup\" has no parameter with hash 12345."));
    EXPECT_FALSE(rig.animator->GetBool("IsMove"));
    // The controller's trigger and the added bool; the failed calls must not have created a
    // parameter.
    EXPECT_EQ(rig.animator->parameterCount(), 2);
}

TEST(Animator, ResetTriggerWithdrawsAPendingTrigger) {
    TestWorld world;
    Rig rig = MakeRig(JumpController());
    rig.animator->SetTrigger("CupResultJump");
    // Both calls come before the frame, so no transition gets to see the trigger.
    rig.animator->ResetTrigger("CupResultJump");
    FrameLoop::Step(0.25f);
    EXPECT_EQ(StateOf(*rig.animator), "Idle");
}

TEST(Animator, EventsPassTheirParametersAndAnUnansweredOneIsLogged) {
    TestWorld world;
    auto jump = RiseClip("CupResultJump", 1.0f, 2.0f);
    // The recorder writes name, string and number joined by colons, hence "ObjectHit:cream:3"
    // below.
    AnimationEvent hit{0.25f, "ObjectHit"};
    hit.stringParameter = "cream";
    hit.intParameter = 3;
    jump->AddEvent(hit);
    jump->AddEvent({0.5f, "Nobody"});
    Rig rig = MakeRig(JumpController(jump));
    rig.animator->Play("Jump");
    LogCapture log;
    // Two steps reach 0.5 and pass both events. The one without a handler is logged as an error
    // and does not throw.
    FrameLoop::StepFrames(2, 0.25f);
    EXPECT_EQ(rig.recorder->calls, (std::vector<std::string>{"ObjectHit:cream:3"}));
    EXPECT_TRUE(
        log.Has(LogType::Error, "The animation event \"Nobody\" of clip \"CupResultJump\" has no handler on \"Cup\"."));
}

TEST(Animator, AHandlerThatDestroysTheObjectEndsTheStep) {
    TestWorld world;
    auto jump = RiseClip("CupResultJump", 1.0f, 2.0f);
    jump->AddEvent({0.25f, "DecorationComplete"});
    // 0.3 lies in the same 0.375 s step as the event before it, so it would fire if the step went
    // on after the object is gone.
    jump->AddEvent({0.3f, "VibrationStart"});
    Rig rig = MakeRig(JumpController(jump));
    // The recorder is destroyed along with the cup, so the calls are copied into a list that
    // outlives it.
    std::vector<std::string> calls;
    rig.recorder->onCall = [&](const std::string& call) { calls.push_back(call); };
    // This runs inside the animator's own step, from within the handler of the first event.
    rig.recorder->onComplete = [&] { Object::DestroyImmediate(rig.cup); };
    rig.animator->Play("Jump");
    FrameLoop::Step(0.375f);
    // A Ref to a destroyed component tests false, although the rig still holds it.
    EXPECT_FALSE(rig.animator);
    EXPECT_EQ(calls, (std::vector<std::string>{"DecorationComplete"}));
}

TEST(AnimatorController, RejectsDuplicateNamesAndUnknownStates) {
    TestWorld world;
    auto controller = Object::Create<AnimatorController>();
    controller->AddState("Idle");
    controller->AddParameter("Hello", Type::Trigger);
    try {
        controller->AddState("Idle");
        ADD_FAILURE();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "A state named \"Idle\" already exists.");
    }
    // Another type does not help: a parameter's name has to be unique whatever its type.
    EXPECT_THROW(controller->AddParameter("Hello", Type::Bool), Core::ArgumentException);
    try {
        // Idle exists, so the error has to name the target, which the check of "to" confirms.
        controller->AddTransition("Idle", "Bow");
        ADD_FAILURE();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "No state is named \"Bow\".");
        EXPECT_EQ(error.ParamName(), "to");
    }
}
