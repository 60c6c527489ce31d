// Clips of the customers' walk, greeting, gestures and take-away, and the transitions between them.
#include "game/cafe/characters/CharacterAnimations.h"

#include <initializer_list>
#include <string>

#include "core/enums/EnumNames.h"
#include "engine/math/AnimationCurve.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::Ref;
using State = CharacterStateType;

// Makes the customers' clips in code and joins them in one animator controller. A clip function
// gets an empty clip from NewClip, lets Rest hold the unused pivots at zero and adds its moving
// tracks with Turn, one angle of one pivot each. Build then lists each clip twice by state, as a
// controller state and as the entry its duration is read from. Names come from the enum, but the
// transitions also spell some as literals, so a renamed state has to be changed in both.
constexpr const char* LegL = "Mesh/Legs/LegL";
constexpr const char* LegR = "Mesh/Legs/LegR";
constexpr const char* Torso = "Mesh/Torso";
constexpr const char* ArmL = "Mesh/Torso/ArmL";
constexpr const char* ArmR = "Mesh/Torso/ArmR";

AnimationCurve Curve(std::initializer_list<Keyframe> keys) { return AnimationCurve(std::vector<Keyframe>(keys)); }

// One axis of the pivot's local angles, so two tracks may turn one pivot about different axes.
void Turn(AnimationClip& clip, const char* path, int axis, AnimationCurve curve) {
    // The property name carries the axis, so turning ArmR about axes 0 and 2 gives two separate
    // tracks, "angle0" and "angle2".
    clip.SetCurve(
        path, "angle" + std::to_string(axis),
        [axis](Engine::GameObject& object, float degrees) {
            auto angles = object.transform()->localEulerAngles();
            (axis == 0 ? angles.x : axis == 1 ? angles.y : angles.z) = degrees;
            object.transform()->SetLocalEulerAngles(angles);
        },
        std::move(curve));
}

Ref<AnimationClip> NewClip(State state, float length, bool loop) {
    auto clip = Engine::Object::Create<AnimationClip>();
    clip->SetName("Customer_" + Core::EnumName(state));
    clip->SetLength(length);
    if (loop) clip->SetWrapMode(Engine::WrapMode::Loop);
    return clip;
}

// Arms hang still and legs stand straight unless a clip says otherwise.
void Rest(AnimationClip& clip, float length, std::initializer_list<const char*> except = {}) {
    for (const char* path : {LegL, LegR, Torso, ArmL, ArmR}) {
        bool skipped = false;
        // Compares the text of the paths, not the pointers. A skipped pivot gets no track here at
        // all, so the clip has to key its axes 0 and 2 itself; otherwise nothing in it would undo
        // an angle left by an earlier clip.
        for (const char* other : except) skipped = skipped || std::string(other) == path;
        if (skipped) continue;
        // Axis 1 is not held. Only Clapping turns it, and that clip ends with the axis back at 0.
        for (int axis : {0, 2}) Turn(clip, path, axis, AnimationCurve::Constant(0.0f, length, 0.0f));
    }
}

Ref<AnimationClip> Idle() {
    auto clip = NewClip(State::Idle, 2.0f, true);
    Rest(*clip, 2.0f, {Torso});
    // A slow lean of 3 degrees and back; the first and last keys are equal, so the loop has no
    // jump.
    Turn(*clip, Torso, 0, Curve({{0.0f, 0.0f}, {1.0f, 3.0f}, {2.0f, 0.0f}}));
    Turn(*clip, Torso, 2, AnimationCurve::Constant(0.0f, 2.0f, 0.0f));
    return clip;
}

Ref<AnimationClip> Walk(State state, bool withCup) {
    auto clip = NewClip(state, 0.8f, true);
    Rest(*clip, 0.8f, {LegL, LegR, ArmL, ArmR});
    const auto swing = [](float amplitude) {
        // One full stride: an amplitude of 28 gives 28 degrees at 0.2 s, 0 at 0.4, -28 at 0.6 and
        // 0 again at 0.8, where the loop restarts.
        return Curve({{0.0f, 0.0f}, {0.2f, amplitude}, {0.4f, 0.0f}, {0.6f, -amplitude}, {0.8f, 0.0f}});
    };
    // The legs get opposite signs, and a swinging arm moves against the leg on its own side, as in
    // a natural gait.
    Turn(*clip, LegL, 0, swing(28.0f));
    Turn(*clip, LegR, 0, swing(-28.0f));
    Turn(*clip, ArmL, 0, swing(-20.0f));
    // The cup arm is held at -75 degrees, the angle at which TakeCup ends, so the arm does not
    // drop between taking the cup and walking off.
    Turn(*clip, ArmR, 0, withCup ? AnimationCurve::Constant(0.0f, 0.8f, -75.0f) : swing(20.0f));
    for (const char* path : {LegL, LegR, ArmL, ArmR}) Turn(*clip, path, 2, AnimationCurve::Constant(0.0f, 0.8f, 0.0f));
    return clip;
}

Ref<AnimationClip> Hello() {
    auto clip = NewClip(State::Hello, 1.2f, false);
    Rest(*clip, 1.2f, {ArmR});
    Turn(*clip, ArmR, 0, AnimationCurve::Constant(0.0f, 1.2f, 0.0f));
    // The arm goes up sideways to 150 degrees, waves between 125 and 155, and is down again when
    // the clip ends.
    Turn(*clip, ArmR, 2,
         Curve({{0.0f, 0.0f}, {0.25f, 150.0f}, {0.45f, 125.0f}, {0.65f, 155.0f}, {0.85f, 125.0f}, {1.2f, 0.0f}}));
    return clip;
}

Ref<AnimationClip> Bow() {
    auto clip = NewClip(State::Bow, 1.4f, false);
    Rest(*clip, 1.4f, {Torso});
    // Equal keys at 0.4 and 0.9 s hold the bow at 40 degrees for half a second.
    Turn(*clip, Torso, 0, Curve({{0.0f, 0.0f}, {0.4f, 40.0f}, {0.9f, 40.0f}, {1.4f, 0.0f}}));
    Turn(*clip, Torso, 2, AnimationCurve::Constant(0.0f, 1.4f, 0.0f));
    return clip;
}

Ref<AnimationClip> Clapping() {
    auto clip = NewClip(State::Clapping, 1.8f, false);
    Rest(*clip, 1.8f, {ArmL, ArmR});
    // Both arms share this curve and stay raised from 0.25 to 1.55 s, which covers all the claps
    // keyed below.
    const auto raise = Curve({{0.0f, 0.0f}, {0.25f, -70.0f}, {1.55f, -70.0f}, {1.8f, 0.0f}});
    Turn(*clip, ArmL, 0, raise);
    Turn(*clip, ArmR, 0, raise);
    // The sign mirrors the movement for the other arm. Each of the six rounds adds a 30 degree key
    // and, 0.1 s later, a 5 degree key: the first pair falls at 0.25 and 0.35 s, the last at 1.25
    // and 1.35 s, so the keys stay in time order before the closing one at 1.8.
    const auto clap = [](float sign) {
        std::vector<Keyframe> keys{{0.0f, 0.0f}};
        for (int i = 0; i < 6; ++i) {
            keys.push_back({0.25f + 0.2f * static_cast<float>(i), sign * 30.0f});
            keys.push_back({0.35f + 0.2f * static_cast<float>(i), sign * 5.0f});
        }
        keys.push_back({1.8f, 0.0f});
        return AnimationCurve(keys);
    };
    Turn(*clip, ArmL, 1, clap(1.0f));
    Turn(*clip, ArmR, 1, clap(-1.0f));
    Turn(*clip, ArmL, 2, AnimationCurve::Constant(0.0f, 1.8f, 0.0f));
    Turn(*clip, ArmR, 2, AnimationCurve::Constant(0.0f, 1.8f, 0.0f));
    return clip;
}

Ref<AnimationClip> Thanks() {
    auto clip = NewClip(State::Thanks, 1.3f, false);
    Rest(*clip, 1.3f, {Torso, ArmR});
    // Two nods of 15 degrees, at 0.35 and 0.85 s, while the right arm stays lifted.
    Turn(*clip, Torso, 0, Curve({{0.0f, 0.0f}, {0.35f, 15.0f}, {0.6f, 0.0f}, {0.85f, 15.0f}, {1.3f, 0.0f}}));
    Turn(*clip, Torso, 2, AnimationCurve::Constant(0.0f, 1.3f, 0.0f));
    Turn(*clip, ArmR, 0, Curve({{0.0f, 0.0f}, {0.3f, -60.0f}, {1.0f, -60.0f}, {1.3f, 0.0f}}));
    Turn(*clip, ArmR, 2, Curve({{0.0f, 0.0f}, {0.3f, 35.0f}, {1.0f, 35.0f}, {1.3f, 0.0f}}));
    return clip;
}

Ref<AnimationClip> TakeCup() {
    auto clip = NewClip(State::TakeCup, 1.0f, false);
    Rest(*clip, 1.0f, {Torso, ArmR});
    Turn(*clip, Torso, 0, Curve({{0.0f, 0.0f}, {0.45f, 12.0f}, {1.0f, 0.0f}}));
    Turn(*clip, Torso, 2, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    // The arm reaches furthest at 0.45 s and then settles at -75 degrees instead of returning to
    // rest, ready for the walk with the cup.
    Turn(*clip, ArmR, 0, Curve({{0.0f, 0.0f}, {0.45f, -85.0f}, {1.0f, -75.0f}}));
    Turn(*clip, ArmR, 2, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    return clip;
}

}  // namespace

CharacterAnimations::Set CharacterAnimations::Build() {
    Set result;
    const std::vector<std::pair<State, Ref<AnimationClip>>> states{{State::Idle, Idle()},
                                                                   {State::Walk, Walk(State::Walk, false)},
                                                                   {State::WalkWithCup, Walk(State::WalkWithCup, true)},
                                                                   {State::Hello, Hello()},
                                                                   {State::Bow, Bow()},
                                                                   {State::Clapping, Clapping()},
                                                                   {State::Thanks, Thanks()},
                                                                   {State::TakeCup, TakeCup()}};
    using Mode = Engine::AnimatorConditionMode;
    using Type = Engine::AnimatorControllerParameterType;
    auto controller = Engine::Object::Create<Engine::AnimatorController>();
    controller->SetName("Customer");
    controller->AddParameter("IsMove", Type::Bool);
    controller->AddParameter("IsMoveCup", Type::Bool);
    for (const auto& [state, clip] : states) {
        controller->AddState(Core::EnumName(state), clip);
        // The same clip object goes into both places, so the reported duration cannot drift from
        // what is played.
        result.clips.push_back({state, clip});
    }
    for (State gesture : {State::Hello, State::Bow, State::Clapping, State::Thanks, State::TakeCup}) {
        const std::string name = Core::EnumName(gesture);
        controller->AddParameter(name, Type::Trigger);
        // A gesture can interrupt whatever is playing, a walk included, as soon as its trigger is
        // set.
        controller->AddAnyStateTransition(name).AddCondition(Mode::If, name);
        auto& withCup = controller->AddTransition(name, "WalkWithCup").AddCondition(Mode::If, "IsMoveCup");
        // The exit time lets the gesture play out first. If IsMoveCup is raised during TakeCup,
        // the customer goes from that clip straight into the cup walk without passing through
        // Idle.
        withCup.hasExitTime = true;
        auto& walking = controller->AddTransition(name, "Walk").AddCondition(Mode::If, "IsMove");
        walking.hasExitTime = true;
        // This way back has no condition, so it is added after the two that test a walking flag.
        controller->AddTransition(name, "Idle").hasExitTime = true;
    }
    controller->AddTransition("Idle", "WalkWithCup").AddCondition(Mode::If, "IsMoveCup");
    controller->AddTransition("Idle", "Walk").AddCondition(Mode::If, "IsMove");
    // Lets a walking customer change to the cup walk directly. There is no transition the other
    // way: the cup walk ends in Idle or in a gesture.
    controller->AddTransition("Walk", "WalkWithCup").AddCondition(Mode::If, "IsMoveCup");
    controller->AddTransition("Walk", "Idle").AddCondition(Mode::IfNot, "IsMove");
    controller->AddTransition("WalkWithCup", "Idle").AddCondition(Mode::IfNot, "IsMoveCup");
    controller->SetDefaultState("Idle");
    result.controller = controller;
    return result;
}
