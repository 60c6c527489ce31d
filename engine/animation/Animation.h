// The legacy animation player: clips by name, each with its own playback state, advanced once per frame (in
// LateUpdate, scaled time) and sampled into the object's hierarchy. One clip plays at a time; no blending.
#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/objects/SceneComponent.h"

namespace Engine {

// One clip's playback inside an Animation.
class AnimationState {
public:
    const std::string& name() const noexcept { return stateName; }
    Ref<AnimationClip> clip() const { return stateClip; }
    float length() const;
    // time / length (0 for an empty clip).
    float normalizedTime() const;
    void SetNormalizedTime(float value);

    float time = 0.0f;   // seconds since the state began; may run past the length
    float speed = 1.0f;  // playback rate; negative plays backwards, without events (set time to the length first)
    float weight = 1.0f;
    // Default takes the Animation's wrap mode, then the clip's; a clip without one plays once.
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing

private:
    friend class Animation;
    std::string stateName;
    Ref<AnimationClip> stateClip;
};

class Animation final : public SceneComponent {
public:
    Animation() = default;
    // Its own states, equal to the original's (times and playing switches included).
    Animation(const Animation& original);

    // The default clip, played by Play() and, with playAutomatically, when the component is enabled. Setting it
    // adds it under its name when no state has that name.
    Ref<AnimationClip> clip() const { return defaultClip; }
    void SetClip(Ref<AnimationClip> value);
    bool playAutomatically() const noexcept { return autoPlay; }
    void SetPlayAutomatically(bool value) noexcept { autoPlay = value; }
    WrapMode wrapMode() const noexcept { return wrap; }
    void SetWrapMode(WrapMode value) noexcept { wrap = value; }

    // A new state newName for clip (replacing a state of that name); none throws ArgumentNullException("clip").
    void AddClip(Ref<AnimationClip> clip, std::string newName);
    void RemoveClip(std::string_view name);
    Ref<AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const noexcept { return static_cast<int>(stateList.size()); }

    // Plays the default clip; false without one.
    bool Play();
    // Stops every other state and plays this one from its current time (0 unless set or already playing).
    // False, with an engine warning, for a name that has no state.
    bool Play(std::string_view name);
    // Stopping rewinds: the state's time goes back to 0 (nothing is sampled).
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Writes the playing states at their current times into the hierarchy now; no events fire.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Nullptr for a name without a state. The pointer lives until the state is removed or replaced.
    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;
    // A name without a state throws KeyNotFoundException("No animation state is named \"<name>\".").
    AnimationState& operator[](std::string_view name);
    // Every state, in the order added: for (AnimationState& state : animation->states()) state.speed = 2;
    auto states() {
        return stateList | std::views::transform(
                               [](const std::shared_ptr<AnimationState>& state) -> AnimationState& { return *state; });
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Advance(float seconds);
    void SampleState(const AnimationState& state);
    WrapMode ModeOf(const AnimationState& state) const;

    // Shared so a state survives being removed by an event handler while it is being advanced.
    std::vector<std::shared_ptr<AnimationState>> stateList;
    Ref<AnimationClip> defaultClip;
    WrapMode wrap = WrapMode::Default;
    bool autoPlay = true;
};

}  // namespace Engine
