// A timeline of nested tweens and callbacks placed at fixed times; plays them as one tween.
// Internal to the tweening library; callers hold a Sequence handle.
#pragma once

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
    void OnKilled() override;
    Ease DefaultEase() const override { return Ease::Linear; }

private:
    struct Child {
        std::shared_ptr<TweenCore> core;
        float start;
        float end;  // start + full duration, computed once so the sequence's own end matches it exactly
        float length;
    };

    bool CanTake(const std::shared_ptr<TweenCore>& child) const;
    void Place(float atTime, const std::shared_ptr<TweenCore>& child);

    std::vector<Child> children;
    float lastTweenStart = 0.0f;
    float playhead = 0.0f;
};

}  // namespace Engine::Detail
