// The shared state and timeline of every tween: delay, loops, play state, callbacks and the rules that move them.
// Internal to the tweening library; callers use the handles of Tween.h and Sequence.h.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

namespace Engine::Detail {

using TweenAction = std::function<void()>;
// Callbacks are held by shared pointer and copied before they run, so a callback may replace or kill its own
// tween without destroying the function that is running.
using SharedAction = std::shared_ptr<const TweenAction>;
using SharedWaypointAction = std::shared_ptr<const std::function<void(int)>>;

class SequenceCore;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings (timing settings are accepted only until the tween first advances or is nested).
    std::string id;
    TweenTarget target;
    TweenTarget link;
    Ease ease = Ease::None;
    std::shared_ptr<const std::function<float(float)>> customEase;
    float timeScale = 1.0f;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool relative = false;

    SharedAction onPlay, onStart, onUpdate, onStepComplete, onComplete, onKill;
    SharedWaypointAction onWaypointChange;

    bool CanChangeTiming() const noexcept { return !everAdvanced && !nested && !killed; }
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    float Delay() const noexcept { return delay; }
    float LoopDuration() const noexcept { return duration; }
    int Loops() const noexcept { return loops; }
    // Delay plus every loop; infinite for endless loops, which count as one loop inside a sequence.
    float FullDuration() const;

    bool IsActive() const noexcept { return !killed; }
    bool IsNested() const noexcept { return nested; }
    bool IsComplete() const noexcept { return complete; }
    bool IsPlaying() const;
    // Seconds played after the delay: the current loop only, or every loop so far.
    float Elapsed(bool includeLoops) const;
    float ElapsedPercentage(bool includeLoops) const;
    int CompletedLoops() const noexcept { return completedLoops; }
    // False when the tween's target or link has been destroyed.
    bool OwnersAlive() const noexcept { return target.IsAlive() && link.IsAlive(); }

    // Control from handles and from the manager; safe from inside the tween's own callbacks. A nested tween is
    // driven by its sequence: Play, Pause and Restart ignore it, Complete and Kill finish it for good inside it.
    void Play();
    void Pause();
    void Restart();
    // Without callbacks it only jumps to the end values (OnKill still runs when auto-kill then kills it).
    void Complete(bool withCallbacks = true);
    void Kill(bool withCompletion);
    // Drops the tween without running anything: its target is gone, or the manager is being reset.
    void KillSilently();

    // One frame of a top-level tween: seconds already scaled by the clock the tween follows.
    void Update(float deltaSeconds);
    // Where a sequence puts a nested tween: position in its own full timeline (delay included); below zero means
    // the parent has not reached it, which rewinds it without callbacks.
    void GotoFull(float position, bool callbacks);

protected:
    TweenCore() = default;

    // Shows the tween at time t of one loop (0..LoopDuration); fraction is t / LoopDuration, or for a loop of no
    // length 1 at its end and 0 at its start. Callbacks are off while rewinding.
    virtual void Render(float t, float fraction, bool callbacks) = 0;
    // The tween passes its delay for the first time: tweeners read their start value.
    virtual void CaptureStart() {}
    // A restart loop begins or the tween rewinds: sequences send their children back before their starts.
    virtual void RewindContent() {}
    // The first moment after from and before to (positions in the full timeline, delay included) at which
    // something inside starts: to when there is none. A sequence splits a long step there, so each step reads
    // its start value as it would in many small steps.
    virtual float NextEvent(float from, float to) const { return delay > from && delay < to ? delay : to; }
    virtual void OnKilled() {}
    // Runs just before OnComplete (the action of a callback step or a delayed call).
    virtual void OnReachedEnd(bool /*callbacks*/) {}
    virtual Ease DefaultEase() const { return Easing::Default; }

    // Eased progress (values past 0..1 come from overshooting eases) for a fraction of one loop.
    float EaseProgress(float fraction) const;
    // Runs a callback, logging (not propagating) what it throws, so one faulty callback cannot stop the others.
    static void Fire(const SharedAction& action);
    void FireWaypoint(int index) const;
    // Changed by every jump of the timeline (restart, completion, kill, retarget); a move that sees it change
    // across a callback stops, because the callback has already put the tween somewhere else.
    bool Interrupted(unsigned seenGeneration) const noexcept { return killed || generation != seenGeneration; }
    void ResetTimeline();
    int EffectiveLoops() const noexcept { return loops < 0 && nested ? 1 : loops; }

    float duration = 0.0f;
    bool startCaptured = false;
    bool everAdvanced = false;
    bool killed = false;
    unsigned generation = 0;

private:
    friend class SequenceCore;

    void Start(bool callbacks);
    void MoveForward(int targetLoop, float targetLocal, bool toEnd, bool callbacks);
    void MoveBackward(int targetLoop, float targetLocal, bool callbacks);
    void RenderAt(float local, bool callbacks);
    void Finish(bool callbacks, unsigned seenGeneration);
    void GotoEnd(bool callbacks);
    void Rewind();
    bool PassIsBackward() const noexcept { return loopType == LoopType::Yoyo && completedLoops % 2 == 1; }

    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    std::weak_ptr<TweenCore> parent;
    bool nested = false;
    bool playing = true;
    bool playAnnounced = false;
    bool entered = false;
    bool started = false;
    bool complete = false;

    float delayElapsed = 0.0f;
    float loopPos = 0.0f;
    int completedLoops = 0;
};

// A zero-length step that runs an action when reached: a sequence's callback or a delayed call.
class CallbackCore final : public TweenCore {
public:
    explicit CallbackCore(TweenAction action) : action(std::make_shared<const TweenAction>(std::move(action))) {}

protected:
    void Render(float, float, bool) override {}
    Ease DefaultEase() const override { return Ease::Linear; }
    void OnReachedEnd(bool callbacks) override {
        if (callbacks) Fire(action);
    }

private:
    SharedAction action;
};

}  // namespace Engine::Detail
