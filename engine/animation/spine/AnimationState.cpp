// Track bookkeeping and the end events; handlers may change the tracks, so each step works on its own handle to
// the entry and stops as soon as the entry has been replaced.
#include "engine/animation/spine/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/errors/Exception.h"

namespace Engine::Spine {

namespace {

// A tiny looping animation and a long frame raise only this many ends rather than spinning.
constexpr int kMaxCompletionsPerUpdate = 64;

// How many times the entry has reached its end by its current time.
int CompletionsBy(const TrackEntry& entry, int completedSoFar) {
    const float end = entry.animationEnd();
    if (!entry.loop()) return entry.trackTime() >= end ? 1 : 0;
    if (end <= 0.0f) return completedSoFar + 1;  // a loop of no length ends at every update
    const double passes = std::floor(static_cast<double>(entry.trackTime()) / end);
    return static_cast<int>(std::min(passes, static_cast<double>(completedSoFar + kMaxCompletionsPerUpdate)));
}

}  // namespace

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    if (trackIndex < 0) throw Core::ArgumentOutOfRangeException("trackIndex", "A track index is 0 or more.");
    const SkeletonClip* clip = skeleton ? skeleton->FindAnimation(animationName) : nullptr;
    if (!clip) throw Core::ArgumentException("Animation not found: " + std::string(animationName), "animationName");
    auto entry = std::make_shared<TrackEntry>(trackIndex, *clip, loop);
    entry->pending = updating;
    if (static_cast<size_t>(trackIndex) >= tracks.size()) tracks.resize(static_cast<size_t>(trackIndex) + 1);
    std::shared_ptr<TrackEntry> previous = std::exchange(tracks[static_cast<size_t>(trackIndex)], entry);
    if (previous) EndEntry(std::move(previous));
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks.size()) return nullptr;
    return tracks[static_cast<size_t>(trackIndex)];
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks.size()) return;
    std::shared_ptr<TrackEntry> previous = std::exchange(tracks[static_cast<size_t>(trackIndex)], nullptr);
    if (previous) EndEntry(std::move(previous));
}

void AnimationState::ClearTracks() {
    for (size_t index = 0; index < tracks.size(); ++index) ClearTrack(static_cast<int>(index));
}

void AnimationState::Update(float seconds) {
    for (const auto& entry : tracks) {
        if (entry) entry->pending = false;
    }
    updating = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating};
    for (size_t index = 0; index < tracks.size(); ++index) {
        std::shared_ptr<TrackEntry> entry = tracks[index];
        if (!entry || entry->pending) continue;
        const float step = seconds * timeScale * entry->timeScale;
        if (step > 0.0f) entry->time += step;
        const int reached = CompletionsBy(*entry, entry->completions);
        while (entry->completions < reached && !entry->ended) {
            ++entry->completions;
            entry->onComplete.Raise();
            onComplete.Raise(*entry);
        }
    }
}

void AnimationState::EndEntry(std::shared_ptr<TrackEntry> entry) {
    if (entry->ended) return;
    entry->ended = true;
    entry->onEnd.Raise();
}

}  // namespace Engine::Spine
