// One advance: move the state's time, fire the events it passed, take the first transition that holds, sample.
#include "engine/animation/Animator.h"

#include <cmath>
#include <string>

#include "core/errors/Exception.h"
#include "engine/animation/AnimationPlayback.h"
#include "engine/loop/Debug.h"
#include "engine/loop/Time.h"

namespace Engine {

namespace {

// Plays the states of a controller, one at a time, on the animator's object. Setting the
// controller copies its parameters into slots and enters the default state; Play and transitions
// enter others through EnterState. Each LateUpdate runs Advance, which moves stateTime, sends the
// clip's events, tests transitions against the slots and samples the resulting state. stateSerial
// ties this together: it changes on each state entry or controller change, so Advance can tell
// that an event handler has replaced the state it was working on.
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

// Whole cycles are kept: 3 seconds of a 2-second clip give 1.5. A clip of no length counts as
// unplayed at 0 and finished as soon as time is positive, which avoids dividing by zero.
float Normalized(float time, float length) {
    if (length > 0.0f) return time / length;
    return time > 0.0f ? 1.0f : 0.0f;
}

WrapMode ClipMode(const AnimationClip& clip) { return Detail::ResolveWrapMode(WrapMode::Default, clip); }

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

void Animator::SetRuntimeAnimatorController(Ref<AnimatorController> value) {
    controller = std::move(value);
    slots.clear();
    current = -1;
    stateTime = 0.0f;
    // Counts even when the new controller is null, so an Advance that is sending events stops
    // using the old state.
    ++stateSerial;
    auto* machine = controller.Get();
    if (!machine) return;
    // Values live in this animator's slots, so setting a parameter here leaves the controller's
    // defaults unchanged.
    for (const AnimatorControllerParameter& parameter : machine->parameters()) {
        slots.push_back({parameter.nameHash, parameter.name, parameter.type, parameter.defaultFloat,
                         parameter.defaultInt, parameter.defaultBool});
    }
    if (machine->defaultStateIndex() >= 0) EnterState(machine->defaultStateIndex(), 0.0f);
}

void Animator::SetSpeed(float value) {
    // NaN would spread into stateTime and stay there through every later addition. Negative speeds
    // are accepted and run the state's time backwards.
    if (std::isnan(value)) throw Core::ArgumentOutOfRangeException("value", "The speed is not a number.");
    playbackSpeed = value;
}

const Animator::Slot* Animator::FindSlot(int id) const {
    for (const Slot& slot : slots) {
        if (slot.hash == id) return &slot;
    }
    return nullptr;
}

// Shared lookup for the parameter accessors. An unknown id or a type mismatch logs a warning and
// gives null, on which setters do nothing and getters return false or 0. The name serves only the
// message; without one the hash is shown.
const Animator::Slot* Animator::Resolve(int id, std::string_view name, AnimatorControllerParameterType type) const {
    const Slot* slot = FindSlot(id);
    if (!slot) {
        const std::string label = name.empty() ? "with hash " + std::to_string(id) : "\"" + std::string(name) + "\"";
        Debug::LogWarning("Animator on \"" + this->name() + "\" has no parameter " + label + ".",
                          Ref<Object>(const_cast<Animator*>(this)));
        return nullptr;
    }
    if (slot->type != type) {
        Debug::LogWarning("Animator on \"" + this->name() + "\": parameter \"" + slot->name + "\" is a " +
                              TypeName(slot->type) + ", not a " + TypeName(type) + ".",
                          Ref<Object>(const_cast<Animator*>(this)));
        return nullptr;
    }
    return slot;
}

Animator::Slot* Animator::Resolve(int id, std::string_view name, AnimatorControllerParameterType type) {
    // Casting const away is valid because this overload runs on a non-const animator, which owns
    // the slot.
    return const_cast<Slot*>(static_cast<const Animator&>(*this).Resolve(id, name, type));
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    if (Slot* slot = Resolve(id, name, AnimatorControllerParameterType::Bool)) slot->boolValue = value;
}

bool Animator::GetBool(int id, std::string_view name) const {
    const Slot* slot = Resolve(id, name, AnimatorControllerParameterType::Bool);
    return slot && slot->boolValue;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    if (Slot* slot = Resolve(id, name, AnimatorControllerParameterType::Int)) slot->intValue = value;
}

int Animator::GetInteger(int id, std::string_view name) const {
    const Slot* slot = Resolve(id, name, AnimatorControllerParameterType::Int);
    return slot ? slot->intValue : 0;
}

void Animator::SetFloat(int id, float value, std::string_view name) {
    if (Slot* slot = Resolve(id, name, AnimatorControllerParameterType::Float)) slot->floatValue = value;
}

float Animator::GetFloat(int id, std::string_view name) const {
    const Slot* slot = Resolve(id, name, AnimatorControllerParameterType::Float);
    return slot ? slot->floatValue : 0.0f;
}

void Animator::SetTriggerValue(int id, bool value, std::string_view name) {
    // A trigger keeps its state in boolValue as a Bool does, but the type check stops SetBool from
    // reaching it. Once set, it stays set until cleared here or by Take.
    if (Slot* slot = Resolve(id, name, AnimatorControllerParameterType::Trigger)) slot->boolValue = value;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayHash(StringToHash(stateName), layer, normalizedTime, stateName);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    PlayHash(stateNameHash, layer, normalizedTime, {});
}

void Animator::PlayHash(int hash, int layer, float normalizedTime, std::string_view label) {
    // Both -1 and 0 mean the single layer.
    if (layer != -1 && layer != 0) {
        throw Core::ArgumentOutOfRangeException("layer", "An animator controller has only layer 0.");
    }
    auto* machine = controller.Get();
    const int index = machine ? machine->FindState(hash) : -1;
    if (index < 0) {
        const std::string shown =
            label.empty() ? "with hash " + std::to_string(hash) : "\"" + std::string(label) + "\"";
        Debug::LogWarning("Animator on \"" + name() + "\" has no state " + shown + ".", Ref<Object>(this));
        return;
    }
    // Negative infinity means no particular start: a state already playing carries on undisturbed,
    // and another one starts at 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        if (index != current) EnterState(index, 0.0f);
        return;
    }
    // Turns the fraction into seconds: 0.5 of a 4-second state starts at 2. Naming the current
    // state here restarts it at that point.
    EnterState(index, normalizedTime * StateLength(machine->states()[static_cast<std::size_t>(index)]));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex != 0) {
        throw Core::ArgumentOutOfRangeException("layerIndex", "An animator controller has only layer 0.");
    }
    AnimatorStateInfo info;
    auto* machine = controller.Get();
    // With no state playing, the caller gets a default-constructed info rather than an exception.
    if (!machine || current < 0) return info;
    const AnimatorState& state = machine->states()[static_cast<std::size_t>(current)];
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.nameHash;
    info.length = StateLength(state);
    info.normalizedTime = Normalized(stateTime, info.length);
    info.speed = state.speed;
    info.loop = state.motion && state.motion->isLooping();
    return info;
}

// A state without a clip counts as 1 second long, so its normalized time equals its seconds and
// exit times still work.
float Animator::StateLength(const AnimatorState& state) {
    auto* clip = state.motion.Get();
    return clip ? clip->length() : 1.0f;
}

void Animator::EnterState(int index, float seconds) {
    current = index;
    stateTime = seconds;
    // Re-entering the same state leaves the index equal, so only the serial reveals the restart.
    ++stateSerial;
}

void Animator::LateUpdate() {
    Advance(mode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float deltaTime) {
    auto* machine = controller.Get();
    if (!machine || current < 0) return;
    // Event handlers may destroy this animator; the handle tells whether it still exists after
    // they return.
    Ref<Animator> self(this);
    const unsigned serial = stateSerial;
    const AnimatorState& state = machine->states()[static_cast<std::size_t>(current)];
    const float length = StateLength(state);
    const float from = stateTime;
    stateTime += deltaTime * playbackSpeed * state.speed;

    if (auto* clip = state.motion.Get()) {
        if (auto object = gameObject()) {
            // Events go out before transitions are tested, so those passed in a state's last step
            // still fire.
            Detail::ForEachEventPassed(*clip, from, stateTime, ClipMode(*clip), [&](const AnimationEvent& event) {
                Detail::SendAnimationEvent(*object, event, clip->name());
                return self && stateSerial == serial;  // a handler's Play or Destroy ends this state's events
            });
        }
        // No member may be touched once the animator is gone.
        if (!self) return;
    }
    // If a handler changed the state, the two times still describe the old one, so testing them
    // against the new state's transitions would be wrong. The new state is only sampled in this
    // step.
    if (stateSerial == serial) TryTransitions(Normalized(from, length), Normalized(stateTime, length));
    // Runs after the transitions, so a state entered in this step already shows its first pose.
    SampleCurrent();
}

void Animator::SampleCurrent() {
    auto* machine = controller.Get();
    auto object = gameObject();
    // Checked again because a handler may have removed the controller or left no current state.
    if (!machine || current < 0 || !object) return;
    const AnimatorState& state = machine->states()[static_cast<std::size_t>(current)];
    if (auto* clip = state.motion.Get()) {
        // stateTime itself is never wrapped: 5 seconds into a 2-second loop, the clip is sampled
        // at 1.
        clip->SampleAnimation(*object, Detail::ClipTime(stateTime, clip->length(), ClipMode(*clip)));
    }
}

// Takes at most one transition per step, the first that holds in list order, with any-state
// transitions ahead of the current state's own. The caller must have a controller and a current
// state.
bool Animator::TryTransitions(float previousNormalized, float normalized) {
    auto* machine = controller.Get();
    for (const AnimatorStateTransition& transition : machine->anyStateTransitions()) {
        // Without this skip, a condition that stays true would restart the destination state on
        // every step.
        if (!transition.canTransitionToSelf && transition.destinationState == current) continue;
        if (Holds(transition, previousNormalized, normalized)) {
            Take(transition);
            return true;
        }
    }
    for (const AnimatorStateTransition& transition : machine->states()[static_cast<std::size_t>(current)].transitions) {
        if (Holds(transition, previousNormalized, normalized)) {
            Take(transition);
            return true;
        }
    }
    return false;
}

bool Animator::Holds(const AnimatorStateTransition& transition, float previousNormalized, float normalized) const {
    // All conditions must hold, so the first failure decides. An empty list passes, leaving the
    // exit time, if there is one, to decide.
    for (const AnimatorCondition& condition : transition.conditions) {
        const Slot* slot = FindSlot(StringToHash(condition.parameter));
        // A condition on an unknown parameter blocks the transition silently, since FindSlot logs
        // nothing.
        if (!slot) return false;
        bool holds = false;
        switch (slot->type) {
            case AnimatorControllerParameterType::Bool:
            case AnimatorControllerParameterType::Trigger:
                holds = (condition.mode == AnimatorConditionMode::If && slot->boolValue) ||
                        (condition.mode == AnimatorConditionMode::IfNot && !slot->boolValue);
                break;
            case AnimatorControllerParameterType::Int:
            case AnimatorControllerParameterType::Float: {
                const float value = slot->type == AnimatorControllerParameterType::Int
                                        ? static_cast<float>(slot->intValue)
                                        : slot->floatValue;
                switch (condition.mode) {
                    case AnimatorConditionMode::Greater:
                        holds = value > condition.threshold;
                        break;
                    case AnimatorConditionMode::Less:
                        holds = value < condition.threshold;
                        break;
                    case AnimatorConditionMode::Equals:
                        holds = value == condition.threshold;
                        break;
                    case AnimatorConditionMode::NotEqual:
                        holds = value != condition.threshold;
                        break;
                    // If and IfNot end up here and never hold for a number.
                    default:
                        holds = false;
                        break;
                }
                break;
            }
        }
        if (!holds) return false;
    }
    if (!transition.hasExitTime) return true;
    const AnimatorState& state = controller->states()[static_cast<std::size_t>(current)];
    const bool looping = state.motion && state.motion->isLooping();
    // With exitTime 0.75, a step from 1.7 to 1.8 compares floor(1.05) = 1 with floor(0.95) = 0 and
    // holds; from 1.8 to 1.9 both are 1 and it doesn't. Conditions that become true after the exit
    // point therefore wait for the next cycle.
    if (looping && transition.exitTime < 1.0f) {
        // Once per cycle: some whole k puts exitTime + k inside (previous, now].
        return std::floor(normalized - transition.exitTime) > std::floor(previousNormalized - transition.exitTime);
    }
    // Stays true once reached, so conditions met later take effect at once. In a looping state, an
    // exitTime of 2.5 means after two and a half cycles.
    return normalized >= transition.exitTime;
}

// Uses up the triggers this transition names, so one firing can't drive a second transition.
// Triggers it doesn't name stay set, as do Bool parameters.
void Animator::Take(const AnimatorStateTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const int hash = StringToHash(condition.parameter);
        for (Slot& slot : slots) {
            if (slot.hash == hash && slot.type == AnimatorControllerParameterType::Trigger) slot.boolValue = false;
        }
    }
    // Time past the exit point isn't carried over; the destination starts at 0.
    EnterState(transition.destinationState, 0.0f);
}

}  // namespace Engine
