// The timeline rules every tween shares: delay, loops forward and back, completion, kill and callbacks.
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "engine/loop/Debug.h"

namespace Engine::Detail {

namespace {

// More loops than this in one step are skipped rather than played one by one (a huge frame on a tiny loop).
constexpr long kMaxLoopsPerStep = 1000;

}  // namespace

void TweenCore::SetDelay(float seconds) {
    // The comparison is false for negative numbers and for NaN, so both become 0.
    if (CanChangeTiming()) delay = seconds > 0.0f ? seconds : 0.0f;
}

void TweenCore::SetLoops(int count, LoopType type) {
    if (!CanChangeTiming()) return;
    loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType = type;
}

// Counts the delay once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
float TweenCore::FullDuration() const {
    int effective = EffectiveLoops();
    if (effective < 0) return INFINITY;
    return delay + duration * static_cast<float>(effective);
}

bool TweenCore::IsPlaying() const {
    if (killed || complete) return false;
    // A nested tween's own playing flag says nothing; the answer comes from its owner, and so on
    // up to the top-level one. An owner that is gone means not playing.
    if (!nested) return playing;
    auto owner = parent.lock();
    return owner && owner->IsPlaying();
}

float TweenCore::Elapsed(bool includeLoops) const {
    // Handled apart because completion leaves loopPos at duration and the last loop already
    // counted: 3 loops of 2 seconds would otherwise add up to 3 * 2 + 2 = 8 instead of 6.
    if (complete) {
        return includeLoops && EffectiveLoops() > 0 ? duration * static_cast<float>(EffectiveLoops()) : duration;
    }
    return includeLoops ? duration * static_cast<float>(completedLoops) + loopPos : loopPos;
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
    if (complete) return 1.0f;
    if (duration <= 0.0f) return 0.0f;
    int effective = EffectiveLoops();
    if (includeLoops && effective > 0) return Elapsed(true) / (duration * static_cast<float>(effective));
    return loopPos / duration;
}

void TweenCore::Play() {
    if (killed || nested || playing) return;
    playing = true;
    // Makes the next Update fire onPlay again. A tween that is already playing returned above, so
    // it is not announced twice.
    playAnnounced = false;
}

void TweenCore::Pause() {
    if (killed || nested) return;
    playing = false;
}

void TweenCore::Restart() {
    if (killed || nested) return;
    Rewind();
    playing = true;
    playAnnounced = false;
}

void TweenCore::Complete(bool withCallbacks) {
    if (killed || complete) return;
    if (!nested && !OwnersAlive()) {
        KillSilently();  // its callbacks belong to an object that is gone
        return;
    }
    GotoEnd(withCallbacks);
    // Inside a sequence a completed tween is finished for good: the sequence leaves it where it ended.
    if (nested) Kill(false);
}

void TweenCore::Kill(bool withCompletion) {
    if (killed) return;
    if (!nested && !OwnersAlive()) {
        KillSilently();
        return;
    }
    if (withCompletion && !complete) {
        GotoEnd(true);
        if (killed) return;  // the completion's own auto-kill (or a callback) already did it
    }
    // Taken before KillSilently clears the callbacks, and fired last, so the callback sees a tween
    // that is already dead and a Kill from inside it returns at once.
    SharedAction killAction = onKill;
    KillSilently();
    Fire(killAction);
}

void TweenCore::KillSilently() {
    if (killed) return;
    killed = true;
    playing = false;
    // A move still on the call stack holds the old number; its next Interrupted check makes it
    // stop instead of working on a dead tween.
    ++generation;
    OnKilled();
    // Dropping the callbacks frees what they captured (often a handle to this very tween).
    onPlay = onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    onWaypointChange = nullptr;
}

void TweenCore::Update(float deltaSeconds) {
    if (killed || nested || !playing || complete) return;
    everAdvanced = true;
    unsigned seen = generation;
    if (!playAnnounced) {
        playAnnounced = true;
        Fire(onPlay);
        // The callback may have killed, moved or paused the tween.
        if (Interrupted(seen) || !playing) return;
    }
    float dt = deltaSeconds * timeScale;
    // Written as a negation so that NaN is caught along with negative steps; Update does not run
    // time backward.
    if (!(dt > 0.0f)) dt = 0.0f;
    if (!started) {
        entered = true;
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time beyond the delay goes into the first loop: delay 0.5 with 0.6 elapsed leaves a step
        // of 0.1.
        dt = delayElapsed - delay;
        delayElapsed = delay;
        Start(true);
        if (Interrupted(seen) || complete) return;
    }
    if (duration <= 0.0f) {
        // A loop of no length passes in every update: all of them at once, or one per update when endless.
        MoveForward(loops < 0 ? completedLoops + 1 : loops, 0.0f, loops >= 0, true);
        return;
    }
    // With duration 2, loopPos 1.5 and a step of 3, total is 4.5: two loop ends are passed and
    // local is 0.5.
    double total = static_cast<double>(loopPos) + dt;
    long advance = static_cast<long>(std::floor(total / duration));
    float local = static_cast<float>(total - static_cast<double>(advance) * duration);
    if (local > duration) local = duration;
    // Landing exactly on the last loop's end counts as finishing: 1 loop done plus 2 passed
    // completes a tween of 3.
    if (loops >= 0 && completedLoops + advance >= loops) {
        MoveForward(loops, 0.0f, true, true);
        return;
    }
    if (advance > kMaxLoopsPerStep) {
        // All but one of the passed loops are only counted, with no rendering or callbacks; the
        // last is left for MoveForward to play.
        completedLoops += static_cast<int>(advance - 1);
        advance = 1;
    }
    MoveForward(completedLoops + static_cast<int>(advance), local, false, true);
}

// Position is measured from before the delay. The target is split into a loop and a place in it,
// then reached by MoveForward or MoveBackward, so the loops between are rendered too.
void TweenCore::GotoFull(float position, bool callbacks) {
    if (killed) return;
    // A callback on the way may move this tween again (its sequence completed from inside): this move then stops.
    unsigned seen = ++generation;
    // Before the tween's own beginning: rewinds it if it was ever entered, else leaves its value
    // untouched.
    if (position < 0.0f) {
        if (entered) Rewind();
        return;
    }
    everAdvanced = true;
    if (!entered) {
        entered = true;
        if (callbacks) Fire(onPlay);
        if (Interrupted(seen)) return;
    }
    if (position < delay) {
        // Going back into the delay first shows the start of loop 0. Clearing started makes
        // onStart fire again on the next way forward, while the captured start value is kept.
        if (started) {
            MoveBackward(0, 0.0f, callbacks);
            if (Interrupted(seen)) return;
            started = false;
        }
        delayElapsed = position;
        return;
    }
    if (!started) {
        delayElapsed = delay;
        Start(callbacks);
        if (Interrupted(seen)) return;
    }
    int effective = EffectiveLoops();
    if (position >= FullDuration() || duration <= 0.0f) {
        if (!complete) MoveForward(effective, 0.0f, true, callbacks);
        return;
    }
    // With delay 1, duration 2 and position 5.5, q is 4.5, loop is 2 and local is 0.5.
    float q = position - delay;
    int loop = static_cast<int>(std::floor(q / duration));
    float local = q - static_cast<float>(loop) * duration;
    if (loop >= effective) {
        if (!complete) MoveForward(effective, 0.0f, true, callbacks);
        return;
    }
    if (local < 0.0f) local = 0.0f;
    // A completed tween has to go through MoveBackward, which undoes the completion. An unchanged
    // position counts as forward.
    if (complete || loop < completedLoops || (loop == completedLoops && local < loopPos)) {
        MoveBackward(loop, local, callbacks);
    } else {
        MoveForward(loop, local, false, callbacks);
    }
}

float TweenCore::EaseProgress(float fraction) const {
    bool useCurve = customEase && *customEase && (ease == Ease::CustomCurve || ease == Ease::None);
    // Only the custom function gets a clamped fraction; it is defined over 0..1.
    if (useCurve) return (*customEase)(std::clamp(fraction, 0.0f, 1.0f));
    return Easing::Evaluate(ease == Ease::None || ease == Ease::CustomCurve ? DefaultEase() : ease, fraction);
}

void TweenCore::Fire(const SharedAction& action) {
    if (!action || !*action) return;
    SharedAction keep = action;  // the callback may replace itself or kill its tween
    // An exception is logged and goes no further, so it cannot cut a timeline step short halfway.
    try {
        (*keep)();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void TweenCore::FireWaypoint(int index) const {
    if (!onWaypointChange || !*onWaypointChange) return;
    SharedWaypointAction keep = onWaypointChange;
    try {
        (*keep)(index);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// Goes back to the first loop but, unlike Rewind, keeps the delay state and renders nothing.
void TweenCore::ResetTimeline() {
    ++generation;
    completedLoops = 0;
    loopPos = 0.0f;
    complete = false;
}

void TweenCore::Start(bool callbacks) {
    started = true;
    entered = true;
    // Rewind does not clear this flag, so a restarted tween uses the start values it captured the
    // first time.
    if (!startCaptured) {
        startCaptured = true;
        CaptureStart();
    }
    if (callbacks) Fire(onStart);
}

// Plays each loop to its end before entering the next, then renders targetLocal in the last one.
// With toEnd, both targets are ignored and the move runs until completion.
void TweenCore::MoveForward(int targetLoop, float targetLocal, bool toEnd, bool callbacks) {
    unsigned seen = generation;
    // An endless top-level tween has no last loop, so it ends with the current one. INT_MAX keeps
    // an ordinary move from completing.
    int last = toEnd ? (loops < 0 && !nested ? completedLoops + 1 : EffectiveLoops()) : INT_MAX;
    while (toEnd || completedLoops < targetLoop) {
        RenderAt(duration, callbacks);
        if (Interrupted(seen)) return;
        loopPos = duration;
        ++completedLoops;
        if (completedLoops >= last) {
            // Complete before its last OnUpdate, so a Complete() called from there has nothing left to do.
            complete = true;
            playing = false;
            if (callbacks) Fire(onUpdate);
            if (Interrupted(seen)) return;
            Finish(callbacks, seen);
            return;
        }
        if (callbacks) Fire(onStepComplete);
        if (Interrupted(seen)) return;
        loopPos = 0.0f;
        if (loopType == LoopType::Restart) {
            RewindContent();
            if (Interrupted(seen)) return;
        }
    }
    RenderAt(targetLocal, callbacks);
    if (Interrupted(seen)) return;
    loopPos = targetLocal;
    if (callbacks) Fire(onUpdate);
}

void TweenCore::MoveBackward(int targetLoop, float targetLocal, bool callbacks) {
    unsigned seen = generation;
    // Steps back inside the last loop: after 3 completed loops the count becomes 2, with loopPos
    // at the end of that loop.
    if (complete) {
        complete = false;
        completedLoops = EffectiveLoops() - 1;
        loopPos = duration;
    }
    while (completedLoops > targetLoop) {
        RenderAt(0.0f, callbacks);
        if (Interrupted(seen)) return;
        --completedLoops;
        loopPos = duration;
        // Going back over a restart lands at the end of the loop before: show it there at once.
        if (loopType == LoopType::Restart) RenderAt(duration, false);
        if (Interrupted(seen)) return;
    }
    RenderAt(targetLocal, callbacks);
    if (Interrupted(seen)) return;
    loopPos = targetLocal;
    if (callbacks) Fire(onUpdate);
}

void TweenCore::RenderAt(float local, bool callbacks) {
    // A backward pass mirrors the time: at local 0.5 of 2 seconds, t is 1.5 and fraction 0.75.
    bool backward = PassIsBackward();
    float t = backward ? duration - local : local;
    float fraction;
    if (duration > 0.0f) {
        fraction = t / duration;
    } else {
        bool atEnd = local >= duration;
        fraction = atEnd != backward ? 1.0f : 0.0f;
    }
    Render(t, fraction, callbacks);
}

// Any of these callbacks may restart the tween. The check after each then returns, so auto-kill
// does not hit a tween that is running again. Nested tweens are left alive, so GotoFull can still
// move them back.
void TweenCore::Finish(bool callbacks, unsigned seen) {
    if (callbacks) Fire(onStepComplete);
    if (Interrupted(seen)) return;
    OnReachedEnd(callbacks);
    if (Interrupted(seen)) return;
    if (callbacks) Fire(onComplete);
    if (Interrupted(seen)) return;
    if (autoKill && !nested) Kill(false);
}

void TweenCore::GotoEnd(bool callbacks) {
    // Stops a move already under way when a callback asks for completion from inside it.
    ++generation;
    unsigned seen = generation;
    everAdvanced = true;
    if (!entered) {
        entered = true;
        if (callbacks) Fire(onPlay);
        if (Interrupted(seen)) return;
    }
    if (!started) {
        // The rest of the delay is skipped, but onStart still fires before the jump.
        delayElapsed = delay;
        Start(callbacks);
        if (Interrupted(seen) || complete) return;
    }
    MoveForward(EffectiveLoops(), 0.0f, true, callbacks);
}

void TweenCore::Rewind() {
    ++generation;
    // Without captured values there is no start to show. Callbacks stay off, and the playing flag
    // is left to the caller.
    if (entered && startCaptured) Render(0.0f, 0.0f, false);
    RewindContent();
    entered = false;
    started = false;
    complete = false;
    delayElapsed = 0.0f;
    loopPos = 0.0f;
    completedLoops = 0;
}

}  // namespace Engine::Detail
