// A timeline of nested tweens and callbacks placed at fixed times; plays them as one tween.
// Internal to the tweening library; callers hold a Sequence handle.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::Detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() = default;

    // Each returns false (and changes nothing) when the sequence has already started or is itself nested, or
    // when the child is none, killed, started, already nested, or this sequence.
    bool Insert(float atTime, const std::shared_ptr<TweenCore>& child);
    bool Append(const std::shared_ptr<TweenCore>& child) { return Insert(duration, child); }
    // At the start time of the last tween appended, joined or inserted (callbacks and intervals don't count).
    bool Join(const std::shared_ptr<TweenCore>& child) { return Insert(lastTweenStart, child); }
    bool AppendInterval(float seconds);
    bool InsertCallback(float atTime, TweenAction action);
    bool AppendCallback(TweenAction action) { return InsertCallback(duration, std::move(action)); }

protected:
    void Render(float t, float fraction, bool callbacks) override;
    void RewindContent() override;
    float NextEvent(float from, float to) const override;
    void OnKilled() override;
    Ease DefaultEase() const override { return Ease::Linear; }

private:
    struct Child {
        std::shared_ptr<TweenCore> core;
        float start;
        float end;  // start + full duration, computed once so the sequence's own end matches it exactly
        float length;
        bool hasInnerEvents;  // a delay or a timeline of its own: something starts after its own start
    };
    static constexpr std::size_t kNoneLeft = static_cast<std::size_t>(-1);

    bool CanTake(const std::shared_ptr<TweenCore>& child) const;
    // Returns the child's start time.
    float Place(float atTime, const std::shared_ptr<TweenCore>& child);
    bool Eased() const;
    float NextChildEvent(float from, float to) const;
    // Shows the children from index first onwards at position at; false when a callback interrupted.
    bool ShowAt(float at, std::size_t first, bool callbacks, unsigned seen);
    void ShowBackward(float at, bool callbacks);

    std::vector<Child> children;  // by start time; equal starts keep the order they were added in
    float lastTweenStart = 0.0f;
    float playhead = 0.0f;
    // Children from this index on have not been shown at the playhead yet: the timeline has just started or
    // rewound, or a callback completed the sequence midway through showing them.
    std::size_t notShownFrom = 0;
};

}  // namespace Engine::Detail
