// Building the state machine; names are checked as they are added so a transition can never dangle.
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/animation/Animator.h"

namespace Engine {

// Assembles the state machine by appending, and a failed name check throws before anything is
// stored. Names are compared by their hashes, and a transition keeps its destination as an index,
// so both states have to be added before a transition joins them. States are only ever appended,
// which keeps those indices right. The adders return references so that the caller can fill in the
// fields left at their defaults, such as speed, exit time or conditions.
AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, std::string parameter,
                                                               float threshold) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    const int hash = Animator::StringToHash(name);
    for (const auto& existing : parameterList) {
        if (existing.nameHash == hash) {
            throw Core::ArgumentException("A parameter named \"" + name + "\" already exists.", "name");
        }
    }
    AnimatorControllerParameter parameter;
    parameter.name = std::move(name);
    parameter.nameHash = hash;
    parameter.type = type;
    parameterList.push_back(std::move(parameter));
    // parameterList is a vector, so this reference holds only until the next AddParameter; set the
    // defaults through it before adding another.
    return parameterList.back();
}

AnimatorState& AnimatorController::AddState(std::string name, Ref<AnimationClip> motion) {
    const int hash = Animator::StringToHash(name);
    // FindState matches full paths too: once "Run" exists, "Base Layer.Run" is refused as well.
    if (FindState(hash) >= 0) throw Core::ArgumentException("A state named \"" + name + "\" already exists.", "name");
    AnimatorState state;
    state.nameHash = hash;
    state.fullPathHash = Animator::StringToHash("Base Layer." + name);
    // Moved only now, because both hashes and the exception text above read name.
    state.name = std::move(name);
    state.motion = std::move(motion);
    stateList.push_back(std::move(state));
    if (defaultState < 0) defaultState = 0;
    return stateList.back();
}

int AnimatorController::IndexOf(std::string_view name, const char* paramName) const {
    const int index = FindState(Animator::StringToHash(name));
    if (index < 0) throw Core::ArgumentException("No state is named \"" + std::string(name) + "\".", paramName);
    return index;
}

AnimatorStateTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    const int source = IndexOf(from, "from");
    AnimatorStateTransition transition;
    // An unknown destination throws here, before the source's list is touched, so a failed call
    // leaves the machine unchanged.
    transition.destinationState = IndexOf(to, "to");
    auto& list = stateList[static_cast<std::size_t>(source)].transitions;
    list.push_back(std::move(transition));
    return list.back();
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    AnimatorStateTransition transition;
    transition.destinationState = IndexOf(to, "to");
    anyState.push_back(std::move(transition));
    return anyState.back();
}

void AnimatorController::SetDefaultState(std::string_view name) { defaultState = IndexOf(name, "name"); }

int AnimatorController::FindState(int nameHash) const {
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        if (stateList[i].nameHash == nameHash || stateList[i].fullPathHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

std::vector<Ref<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorState& state : stateList) {
        if (!state.motion) continue;
        // States with clips A, none, B, A give A, B.
        if (std::none_of(clips.begin(), clips.end(), [&](const auto& known) { return known == state.motion; })) {
            clips.push_back(state.motion);
        }
    }
    return clips;
}

}  // namespace Engine
