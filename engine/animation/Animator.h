// Plays an AnimatorController on its object: parameters set by gameplay choose the transitions, the current
// state's clip is sampled into the hierarchy and its events call handlers on the object. Advanced once per frame
// in LateUpdate (after every Update, so a trigger set in Update takes effect the same frame).
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/objects/SceneComponent.h"

namespace Engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float length = 0.0f;          // seconds of the state's clip (1 for an empty state)
    float normalizedTime = 0.0f;  // time / length; past 1 once the clip has played through (cycles for a loop)
    float speed = 1.0f;           // the state's own speed
    bool loop = false;

    // True for the state's name or its full path ("Base Layer.<name>").
    bool IsName(std::string_view name) const;
};

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

class Animator final : public SceneComponent {
public:
    // A stable name hash (32-bit FNV-1a of the UTF-8 bytes, as a signed int); parameters and states are
    // reached by it.
    static constexpr int StringToHash(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    Ref<AnimatorController> runtimeAnimatorController() const { return controller; }
    // Resets the parameters to the controller's defaults and enters its default state at time 0.
    void SetRuntimeAnimatorController(Ref<AnimatorController> value);
    // Multiplies every state's playback; NaN throws ArgumentOutOfRangeException("value").
    float speed() const noexcept { return playbackSpeed; }
    void SetSpeed(float value);
    AnimatorUpdateMode updateMode() const noexcept { return mode; }
    void SetUpdateMode(AnimatorUpdateMode value) noexcept { mode = value; }

    // Parameters by name or hash. A parameter that does not exist, or is of another type, gives an engine
    // warning and changes nothing; its Get gives false / 0. The warnings: "Animator on \"<object>\" has no
    // parameter \"<name>\"." ("... no parameter with hash <id>." when called by hash) and "Animator on
    // \"<object>\": parameter \"<name>\" is a Bool, not a Trigger." (the types Float, Int, Bool, Trigger).
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    // A trigger stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), true, name); }
    void SetTrigger(int id) { SetTriggerValue(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), false, name); }
    void ResetTrigger(int id) { SetTriggerValue(id, false, {}); }
    int parameterCount() const noexcept { return static_cast<int>(slots.size()); }

    // Jumps to the state (short name or full path) at normalizedTime x its length; the default keeps the time
    // when the state is already current and starts at 0 otherwise. The clip is sampled on the next advance.
    // layer must be -1 or 0 (ArgumentOutOfRangeException("layer")); an unknown state gives an engine warning
    // ("Animator on \"<object>\" has no state \"<name>\".") and changes nothing.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateNameHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());

    // Layer 0 only (ArgumentOutOfRangeException("layerIndex") otherwise); all zero without a controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;

    // One step of deltaTime seconds (times speed and the state's speed): the state's time moves on, the events
    // it passed fire, the first transition that holds is taken, and the current state is sampled. The frame
    // does this with Time::deltaTime (unscaled in UnscaledTime mode) while the animator is enabled.
    void Advance(float deltaTime);

protected:
    void LateUpdate() override;

private:
    struct Slot {
        int hash = 0;
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    void SetBool(int id, bool value, std::string_view name);
    bool GetBool(int id, std::string_view name) const;
    void SetInteger(int id, int value, std::string_view name);
    int GetInteger(int id, std::string_view name) const;
    void SetFloat(int id, float value, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    void SetTriggerValue(int id, bool value, std::string_view name);
    // The slot of that hash and type; otherwise the engine warning and nullptr.
    const Slot* Resolve(int id, std::string_view name, AnimatorControllerParameterType type) const;
    Slot* Resolve(int id, std::string_view name, AnimatorControllerParameterType type);
    const Slot* FindSlot(int id) const;
    void PlayHash(int hash, int layer, float normalizedTime, std::string_view label);
    void SampleCurrent();

    void EnterState(int index, float seconds);
    bool Holds(const AnimatorStateTransition& transition, float previousNormalized, float normalized) const;
    bool TryTransitions(float previousNormalized, float normalized);
    void Take(const AnimatorStateTransition& transition);
    static float StateLength(const AnimatorState& state);

    Ref<AnimatorController> controller;
    std::vector<Slot> slots;  // the controller's parameters with their current values
    int current = -1;
    float stateTime = 0.0f;
    unsigned stateSerial = 0;  // changes on every state entry, so an event handler's Play is noticed
    float playbackSpeed = 1.0f;
    AnimatorUpdateMode mode = AnimatorUpdateMode::Normal;
};

}  // namespace Engine
