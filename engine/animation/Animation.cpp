// Legacy playback: each playing state advances, fires the events it passed, then writes its clip into the
// hierarchy; a state that plays once ends (and rewinds) after showing its last frame.
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/animation/AnimationPlayback.h"
#include "engine/loop/Debug.h"
#include "engine/loop/Time.h"

namespace Engine {

// Plays named clips on an object. Play enables one state and rewinds the others; each LateUpdate
// then runs Advance, which moves the time of the enabled states, sends the events passed and
// samples the clip into the hierarchy. Time in a state is raw seconds and is turned into a clip
// position through the wrap mode only when sampling. Event handlers may change or destroy the
// player in the middle of an update, and Advance is arranged around that.
float AnimationState::length() const {
    auto* playing = stateClip.Get();
    return playing ? playing->length() : 0.0f;
}

float AnimationState::normalizedTime() const {
    const float seconds = length();
    return seconds > 0.0f ? time / seconds : 0.0f;
}

// With a clip of 2 seconds, 0.25 sets the time to 0.5; an empty or missing clip gives 0.
void AnimationState::SetNormalizedTime(float value) { time = value * length(); }

Animation::Animation(const Animation& original)
    : SceneComponent(original), defaultClip(original.defaultClip), wrap(original.wrap), autoPlay(original.autoPlay) {
    stateList.reserve(original.stateList.size());
    // Each state is copied into a new object; copying the list itself would share the states, and
    // playing one component would move the other.
    for (const auto& state : original.stateList) stateList.push_back(std::make_shared<AnimationState>(*state));
}

void Animation::SetClip(Ref<AnimationClip> value) {
    defaultClip = std::move(value);
    // A state already using that name stays, whatever clip it holds.
    if (auto* added = defaultClip.Get(); added && !GetState(added->name())) AddClip(defaultClip, added->name());
}

void Animation::AddClip(Ref<AnimationClip> clip, std::string newName) {
    if (!clip) throw Core::ArgumentNullException("clip");
    auto state = std::make_shared<AnimationState>();
    state->stateName = std::move(newName);
    state->stateClip = std::move(clip);
    for (auto& existing : stateList) {
        if (existing->stateName == state->stateName) {
            // The replacement takes the old one's place in the list but starts disabled at time 0,
            // so replacing a playing state stops it. Pointers from GetState to the old state are
            // no longer valid for use.
            existing = std::move(state);
            return;
        }
    }
    stateList.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(stateList, [name](const std::shared_ptr<AnimationState>& state) { return state->stateName == name; });
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state ? state->stateClip : Ref<AnimationClip>();
}

bool Animation::Play() {
    auto* played = defaultClip.Get();
    // Goes through the name, so a default clip whose state was removed logs the warning and
    // returns false.
    return played ? Play(played->name()) : false;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Debug::LogWarning("The animation \"" + std::string(name) + "\" is not on \"" + this->name() + "\".",
                          Ref<Object>(this));
        return false;
    }
    // The target is skipped, so playing a state that is already running does not restart it.
    for (auto& state : stateList) {
        if (state.get() == target) continue;
        state->enabled = false;
        state->time = 0.0f;
    }
    target->enabled = true;
    return true;
}

void Animation::Stop() {
    for (auto& state : stateList) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (auto& state : stateList) state->time = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name)) state->time = 0.0f;
}

void Animation::Sample() {
    // Callers can set enabled on several states themselves; these are then written in list order,
    // and a later one overwrites what an earlier one wrote to the same property.
    for (const auto& state : stateList) {
        if (state->enabled) SampleState(*state);
    }
}

bool Animation::isPlaying() const {
    return std::any_of(stateList.begin(), stateList.end(), [](const auto& state) { return state->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->enabled;
}

AnimationState* Animation::GetState(std::string_view name) {
    for (auto& state : stateList) {
        if (state->stateName == name) return state.get();
    }
    return nullptr;
}

const AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& state : stateList) {
        if (state->stateName == name) return state.get();
    }
    return nullptr;
}

AnimationState& Animation::operator[](std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) throw Core::KeyNotFoundException("No animation state is named \"" + std::string(name) + "\".");
    return *state;
}

void Animation::OnEnable() {
    if (autoPlay && defaultClip) Play();
}

void Animation::LateUpdate() { Advance(Time::deltaTime()); }

WrapMode Animation::ModeOf(const AnimationState& state) const {
    // The state's own mode wins over the component's; if both are Default, the clip settles it in
    // ResolveWrapMode.
    const WrapMode requested = state.wrapMode != WrapMode::Default ? state.wrapMode : wrap;
    auto* played = state.stateClip.Get();
    return played ? Detail::ResolveWrapMode(requested, *played) : WrapMode::Once;
}

void Animation::SampleState(const AnimationState& state) {
    auto* played = state.stateClip.Get();
    auto object = gameObject();
    if (!played || !object) return;
    played->SampleAnimation(*object, Detail::ClipTime(state.time, played->length(), ModeOf(state)));
}

void Animation::Advance(float seconds) {
    // A handler may destroy this component, and the reference lets the code below notice.
    Ref<Animation> self(this);
    // Goes by index and rereads the size, because handlers can add or remove states, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        // Holds a share of the state, so it outlives its removal from the list during its own
        // events.
        std::shared_ptr<AnimationState> state = stateList[i];
        if (!state->enabled) continue;
        auto* played = state->stateClip.Get();
        if (!played) {
            state->enabled = false;  // its clip was destroyed
            continue;
        }
        const WrapMode mode = ModeOf(*state);
        const float from = state->time;
        state->time += seconds * state->speed;
        if (auto object = gameObject()) {
            Detail::ForEachEventPassed(*played, from, state->time, mode, [&](const AnimationEvent& event) {
                Detail::SendAnimationEvent(*object, event, played->name());
                return self && state->enabled;  // a handler that stops or destroys the animation ends its events
            });
        }
        // Must come before anything that touches members, including the loop's own test of
        // stateList.
        if (!self) return;
        // A handler that stopped this state also rewound it; sampling now would write the first
        // frame over the current pose.
        if (!state->enabled) continue;
        SampleState(*state);
        // The three excluded modes keep the state enabled until something stops it.
        const bool playsOnce = mode != WrapMode::Loop && mode != WrapMode::PingPong && mode != WrapMode::ClampForever;
        // Checked after sampling so the end pose is shown: with length 1, a step from 0.95 to 1.05
        // is sampled first, then the state is disabled and rewound. The test below zero ends
        // backward play, for example 0.05 going to -0.05. An empty clip ends on its first update.
        if (playsOnce && (state->time >= played->length() || state->time < 0.0f)) {
            state->enabled = false;
            state->time = 0.0f;
        }
    }
}

}  // namespace Engine
