// Sequence timing: children move forward in the order they were added and back in reverse order.
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace Engine::Detail {

bool SequenceCore::CanTake(const std::shared_ptr<TweenCore>& child) const {
    return CanChangeTiming() && child && child.get() != this && child->CanChangeTiming();
}

void SequenceCore::Place(float atTime, const std::shared_ptr<TweenCore>& child) {
    child->nested = true;
    child->parent = weak_from_this();
    float length = child->FullDuration();
    float start = atTime > 0.0f ? atTime : 0.0f;
    children.push_back({child, start, start + length, length});
    duration = std::max(duration, start + length);
}

bool SequenceCore::Insert(float atTime, const std::shared_ptr<TweenCore>& child) {
    if (!CanTake(child)) return false;
    Place(atTime, child);
    lastTweenStart = children.back().start;
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanChangeTiming()) return false;
    if (seconds > 0.0f) duration += seconds;
    return true;
}

bool SequenceCore::InsertCallback(float atTime, TweenAction action) {
    if (!CanChangeTiming()) return false;
    Place(atTime, std::make_shared<CallbackCore>(std::move(action)));
    return true;
}

void SequenceCore::Render(float t, float, bool callbacks) {
    float at = t;
    Ease chosen = ease == Ease::None ? Ease::Linear : ease;
    if (duration > 0.0f && (chosen != Ease::Linear || customEase)) {
        at = std::clamp(EaseProgress(t / duration) * duration, 0.0f, duration);
    }
    unsigned seen = generation;
    bool forward = at >= playhead;
    playhead = at;
    if (forward) {
        for (size_t i = 0; i < children.size(); ++i) {
            Child& child = children[i];
            if (child.core->killed || at < child.start) continue;
            if (child.core->complete && at >= child.end) continue;
            child.core->GotoFull(at >= child.end ? child.length : at - child.start, callbacks);
            if (Interrupted(seen)) return;
        }
    } else {
        for (size_t i = children.size(); i-- > 0;) {
            Child& child = children[i];
            if (child.core->killed || !child.core->entered) continue;
            child.core->GotoFull(at >= child.end ? child.length : at - child.start, callbacks);
            if (Interrupted(seen)) return;
        }
    }
}

void SequenceCore::RewindContent() {
    for (size_t i = children.size(); i-- > 0;) {
        Child& child = children[i];
        if (!child.core->killed && child.core->entered) child.core->GotoFull(-1.0f, false);
    }
    playhead = 0.0f;
}

void SequenceCore::OnKilled() {
    for (Child& child : children) child.core->KillSilently();
}

}  // namespace Engine::Detail
