// What a skeleton plays: one animation per track, set by name, advanced by its owner each frame, with the end
// events of each animation.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/events/Event.h"
#include "engine/animation/spine/SkeletonData.h"
#include "engine/animation/spine/TrackEntry.h"
#include "engine/objects/Ref.h"

namespace Engine::Spine {

class AnimationState {
public:
    explicit AnimationState(Ref<SkeletonData> data = {}) : skeleton(std::move(data)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    Ref<SkeletonData> data() const { return skeleton; }
    void SetData(Ref<SkeletonData> value) { skeleton = std::move(value); }

    // Plays the animation from its start on the track, ending what the track played. A negative track throws
    // ArgumentOutOfRangeException("trackIndex"); a name the data does not hold (or no data) throws
    // ArgumentException("Animation not found: <name>", "animationName").
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Nullptr for an empty track.
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();

    // Moves every track on by seconds x timeScale x the entry's time scale (a step below zero holds), raising
    // the end events it passes (the entry's Complete, then the state's). A handler may set or clear tracks; a
    // track set during the update starts moving at the next one.
    void Update(float seconds);
    float timeScale = 1.0f;

    // Raised with every entry's Complete.
    Core::Event<TrackEntry&>& Complete() { return onComplete; }

private:
    void EndEntry(std::shared_ptr<TrackEntry> entry);

    Ref<SkeletonData> skeleton;
    std::vector<std::shared_ptr<TrackEntry>> tracks;
    bool updating = false;
    Core::Event<TrackEntry&> onComplete;
};

}  // namespace Engine::Spine
