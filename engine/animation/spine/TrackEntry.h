// One animation playing on one track of a skeleton's animation state: its clip, its time and its end events.
#pragma once

#include <string>
#include <utility>

#include "core/events/Event.h"
#include "engine/animation/spine/SkeletonData.h"

namespace Engine::Spine {

class AnimationState;

class TrackEntry {
public:
    TrackEntry(int trackIndex, SkeletonClip clip, bool loop)
        : index(trackIndex), played(std::move(clip)), looping(loop) {}

    int trackIndex() const noexcept { return index; }
    const std::string& animationName() const noexcept { return played.name; }
    // The time at which the animation ends: its duration, in seconds.
    float animationEnd() const noexcept { return played.duration; }
    bool loop() const noexcept { return looping; }
    // Seconds played since it was set (scaled by the state's and its own time scale); it keeps counting past
    // the end, where the last pose holds.
    float trackTime() const noexcept { return time; }
    float timeScale = 1.0f;
    // Reached its end at least once.
    bool IsComplete() const noexcept { return completions > 0; }

    // Raised each time the animation reaches its end: once when it plays once, at every pass when it loops.
    Core::Event<>& Complete() { return onComplete; }
    // Raised once, when another animation replaces it on its track or the track is cleared.
    Core::Event<>& End() { return onEnd; }

private:
    friend class AnimationState;

    int index;
    SkeletonClip played;
    bool looping;
    float time = 0.0f;
    int completions = 0;
    bool ended = false;
    bool pending = false;  // set during an update: it moves from the next one
    Core::Event<> onComplete;
    Core::Event<> onEnd;
};

}  // namespace Engine::Spine
