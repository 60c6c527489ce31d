// Sequence timing: children move in timeline order, whatever order they were added in. A step that crosses the
// moment something starts is split there, so one long step (or a completion) ends where many short ones would.
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

bool SequenceCore::CanTake(const std::shared_ptr<TweenCore>& child) const {
    return CanChangeTiming() && child && child.get() != this && child->CanChangeTiming();
}

float SequenceCore::Place(float atTime, const std::shared_ptr<TweenCore>& child) {
    child->nested = true;
    child->parent = weak_from_this();
    float length = child->FullDuration();
    float start = atTime > 0.0f ? atTime : 0.0f;
    bool inner = child->Delay() > 0.0f || dynamic_cast<const SequenceCore*>(child.get()) != nullptr;
    auto after = std::upper_bound(children.begin(), children.end(), start,
                                  [](float time, const Child& placed) { return time < placed.start; });
    children.insert(after, {child, start, start + length, length, inner});
    duration = std::max(duration, start + length);
    return start;
}

bool SequenceCore::Insert(float atTime, const std::shared_ptr<TweenCore>& child) {
    if (!CanTake(child)) return false;
    lastTweenStart = Place(atTime, child);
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

bool SequenceCore::Eased() const {
    Ease chosen = ease == Ease::None ? Ease::Linear : ease;
    return duration > 0.0f && (chosen != Ease::Linear || customEase);
}

void SequenceCore::Render(float t, float, bool callbacks) {
    float at = Eased() ? std::clamp(EaseProgress(t / duration) * duration, 0.0f, duration) : t;
    if (at < playhead) {
        ShowBackward(at, callbacks);
        return;
    }
    unsigned seen = generation;
    if (notShownFrom != kNoneLeft && !ShowAt(playhead, notShownFrom, callbacks, seen)) return;
    while (playhead < at) {
        float next = NextChildEvent(playhead, at);
        playhead = next;
        if (!ShowAt(next, 0, callbacks, seen)) return;
    }
}

bool SequenceCore::ShowAt(float at, std::size_t first, bool callbacks, unsigned seen) {
    for (std::size_t i = first; i < children.size(); ++i) {
        Child& child = children[i];
        if (at < child.start) break;
        if (child.core->killed || (child.core->complete && at >= child.end)) continue;
        notShownFrom = i + 1;  // what is left if this child's callbacks complete the sequence
        child.core->GotoFull(at >= child.end ? child.length : at - child.start, callbacks);
        if (Interrupted(seen)) return false;
    }
    notShownFrom = kNoneLeft;
    return true;
}

void SequenceCore::ShowBackward(float at, bool callbacks) {
    unsigned seen = generation;
    playhead = at;
    notShownFrom = kNoneLeft;
    // Children now ahead of the playhead go back to their start values, the latest first; those still under
    // it are then shown in timeline order, so where two write the same value the later one wins, as forward.
    for (std::size_t i = children.size(); i-- > 0;) {
        Child& child = children[i];
        if (at >= child.start || child.core->killed || !child.core->entered) continue;
        child.core->GotoFull(-1.0f, callbacks);
        if (Interrupted(seen)) return;
    }
    for (Child& child : children) {
        if (at < child.start) break;
        if (child.core->killed || !child.core->entered) continue;
        child.core->GotoFull(at >= child.end ? child.length : at - child.start, callbacks);
        if (Interrupted(seen)) return;
    }
}

float SequenceCore::NextChildEvent(float from, float to) const {
    float next = to;
    for (const Child& child : children) {
        if (child.start >= next) break;  // every later child starts later still
        if (child.core->killed) continue;
        if (child.start > from) return child.start;
        if (child.end <= from) continue;
        if (child.end < next) next = child.end;
        if (child.hasInnerEvents) {
            float inner = child.start + child.core->NextEvent(from - child.start, next - child.start);
            if (inner > from && inner < next) next = inner;
        }
    }
    return next;
}

float SequenceCore::NextEvent(float from, float to) const {
    float next = TweenCore::NextEvent(from, to);
    if (next < to || from < delay) return next;
    // Inside an eased timeline the children's moments are not at fixed times: only its ends count.
    if (duration <= 0.0f || Eased()) return to;
    int loop = static_cast<int>(std::floor((from - delay) / duration));
    if (loop < 0 || loop >= EffectiveLoops()) return to;
    float loopStart = delay + static_cast<float>(loop) * duration;
    float limit = std::min(to, loopStart + duration);
    // Going back through a yoyo loop nothing starts; the loop's end is the next moment.
    bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (backward || limit <= from) return limit;
    float local = NextChildEvent(from - loopStart, limit - loopStart);
    return local < limit - loopStart ? loopStart + local : limit;
}

void SequenceCore::RewindContent() {
    for (std::size_t i = children.size(); i-- > 0;) {
        Child& child = children[i];
        if (!child.core->killed && child.core->entered) child.core->GotoFull(-1.0f, false);
    }
    playhead = 0.0f;
    notShownFrom = 0;
}

void SequenceCore::OnKilled() {
    for (Child& child : children) child.core->KillSilently();
}

}  // namespace Engine::Detail
