// An animator's state machine as an asset: parameters, states (each a clip played at a speed) and transitions
// taken on parameter conditions or exit times. One layer, named "Base Layer".
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/objects/Object.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;  // Animator::StringToHash(name)
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // also a trigger's starting state
};

// If / IfNot test a bool or trigger; Greater, Less, Equals, NotEqual compare an int or float with threshold.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// Taken when every condition holds (a missing parameter or a mode that does not fit its type fails) and, with
// an exit time, once the state's normalized time has reached exitTime (for a looping state and an exitTime
// below 1: each time a cycle passes it). The switch is immediate: there is no blending, the destination starts
// at time 0, and the triggers the conditions test are consumed.
struct AnimatorStateTransition {
    int destinationState = -1;  // index into the controller's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Any-state transitions only: whether one may restart the state that is already playing.
    bool canTransitionToSelf = true;

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f);
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;           // of name
    int fullPathHash = 0;       // of "Base Layer." + name
    Ref<AnimationClip> motion;  // none: an empty state one second long
    float speed = 1.0f;
    std::deque<AnimatorStateTransition> transitions;  // tried in order
};

class AnimatorController : public Object {
public:
    AnimatorController() = default;

    // A name already used throws ArgumentException("A parameter named \"<name>\" already exists.", "name").
    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    // The first state added is the default one. A name already used throws
    // ArgumentException("A state named \"<name>\" already exists.", "name").
    AnimatorState& AddState(std::string name, Ref<AnimationClip> motion = {});
    // Between existing states; an unknown name throws ArgumentException("No state is named \"<name>\".", "from" or
    // "to"). References stay valid as more are added.
    AnimatorStateTransition& AddTransition(std::string_view from, std::string_view to);
    // Tried before the current state's own transitions, from whatever state plays.
    AnimatorStateTransition& AddAnyStateTransition(std::string_view to);
    void SetDefaultState(std::string_view name);

    const std::vector<AnimatorControllerParameter>& parameters() const noexcept { return parameterList; }
    const std::deque<AnimatorState>& states() const noexcept { return stateList; }
    const std::deque<AnimatorStateTransition>& anyStateTransitions() const noexcept { return anyState; }
    int defaultStateIndex() const noexcept { return defaultState; }
    // The index of the state with that short or full-path name hash; -1 when none.
    int FindState(int nameHash) const;
    // Every state's clip, once each, in state order.
    std::vector<Ref<AnimationClip>> animationClips() const;

private:
    int IndexOf(std::string_view name, const char* paramName) const;

    std::vector<AnimatorControllerParameter> parameterList;
    std::deque<AnimatorState> stateList;
    std::deque<AnimatorStateTransition> anyState;
    int defaultState = -1;
};

}  // namespace Engine
