// Handles to tweens: cheap shared values with fluent setters; a killed tween's handle stays safe (IsActive() turns
// false and every operation does nothing). Tween::To is the generic getter/setter tween of any value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/PathCore.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenerCore.h"

namespace Engine {

class AnimationCurve;

namespace Detail {
// Hands a new tween to the manager, which plays it from its next update.
void RegisterTween(const std::shared_ptr<TweenCore>& core);
std::shared_ptr<const std::function<float(float)>> CurveEase(const AnimationCurve& curve);
}  // namespace Detail

// Settings, callbacks, control and queries every handle shares; Derived is the handle type setters return.
//
// Playing rule: a new tween plays from the first manager update after its creation, unless Pause() is called
// before that update; a sequence's children are driven by the sequence alone. Timing settings (delay, loops,
// path options) count only until the tween first advances or is put in a sequence.
template <class Derived>
class TweenHandle {
public:
    Derived& SetId(std::string value) {
        return Apply([&](Detail::TweenCore& c) { c.id = std::move(value); });
    }
    // The object the tween works on: kill-by-target reaches it, and it is killed when the object is destroyed.
    Derived& SetTarget(TweenTarget value) {
        return Apply([&](Detail::TweenCore& c) { c.target = std::move(value); });
    }
    // Ties the tween's life to an object: killed, without callbacks, once that object is destroyed; kill-by-target
    // with that object reaches it too.
    Derived& SetLink(TweenTarget object) {
        return Apply([&](Detail::TweenCore& c) { c.link = std::move(object); });
    }
    Derived& SetDelay(float seconds) {
        return Apply([&](Detail::TweenCore& c) { c.SetDelay(seconds); });
    }
    Derived& SetEase(Ease value) {
        return Apply([&](Detail::TweenCore& c) {
            c.ease = value;
            if (value != Ease::CustomCurve) c.customEase = nullptr;
        });
    }
    // A curve of progress 0..1 to eased progress (usually 0..1 too, though it may overshoot).
    Derived& SetEase(std::function<float(float)> curve) {
        return Apply([&](Detail::TweenCore& c) {
            c.ease = Ease::CustomCurve;
            c.customEase = std::make_shared<const std::function<float(float)>>(std::move(curve));
        });
    }
    // An authored curve evaluated over 0..1.
    Derived& SetEase(const AnimationCurve& curve) {
        return Apply([&](Detail::TweenCore& c) {
            c.ease = Ease::CustomCurve;
            c.customEase = Detail::CurveEase(curve);
        });
    }
    // -1 loops forever (once inside a sequence); 0 counts as 1.
    Derived& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&](Detail::TweenCore& c) { c.SetLoops(loops, type); });
    }
    // Multiplies the seconds the tween advances by; may change while it plays (ignored inside a sequence).
    Derived& SetTimeScale(float scale) {
        return Apply([&](Detail::TweenCore& c) { c.timeScale = scale; });
    }
    // True: follows real time, unaffected by the game's time scale (ignored inside a sequence).
    Derived& SetIgnoreTimeScale(bool ignore = true) {
        return Apply([&](Detail::TweenCore& c) { c.ignoreTimeScale = ignore; });
    }
    // On (the default): killed as soon as it completes. Off: stays, complete, until killed or restarted.
    Derived& SetAutoKill(bool autoKill) {
        return Apply([&](Detail::TweenCore& c) { c.autoKill = autoKill; });
    }
    // The end value is added to the start value read when the tween starts.
    Derived& SetRelative(bool relative = true) {
        return Apply([&](Detail::TweenCore& c) { c.relative = relative; });
    }

    // Callbacks; setting one again replaces it, an empty function removes it.
    // OnPlay: each time it starts advancing (first update, each resume; inside a sequence: when reached).
    Derived& OnPlay(std::function<void()> action) { return SetAction(&Detail::TweenCore::onPlay, std::move(action)); }
    // OnStart: when its delay is over and it begins to move (again after each Restart).
    Derived& OnStart(std::function<void()> action) { return SetAction(&Detail::TweenCore::onStart, std::move(action)); }
    // OnUpdate: after every step in which it moved.
    Derived& OnUpdate(std::function<void()> action) {
        return SetAction(&Detail::TweenCore::onUpdate, std::move(action));
    }
    // OnStepComplete: at the end of every loop, the last one included.
    Derived& OnStepComplete(std::function<void()> action) {
        return SetAction(&Detail::TweenCore::onStepComplete, std::move(action));
    }
    // OnComplete: when it reaches its end (also through Complete() and Kill(true)).
    Derived& OnComplete(std::function<void()> action) {
        return SetAction(&Detail::TweenCore::onComplete, std::move(action));
    }
    // The completion callback now set (empty when none), so a caller can chain its own in front of it.
    std::function<void()> CompleteCallback() const {
        return core && core->onComplete ? *core->onComplete : std::function<void()>();
    }
    // OnKill: once, when it is killed (after OnComplete when completing kills it); not when its target died.
    Derived& OnKill(std::function<void()> action) { return SetAction(&Detail::TweenCore::onKill, std::move(action)); }
    // Path tweens: the index of each waypoint the moving point arrives at (0 is where it started).
    Derived& OnWaypointChange(std::function<void(int)> action) {
        return Apply([&](Detail::TweenCore& c) {
            c.onWaypointChange = action ? std::make_shared<const std::function<void(int)>>(std::move(action)) : nullptr;
        });
    }

    // Control. Inside a sequence a tween is driven by the sequence: Play, Pause and Restart do nothing, while
    // Complete and Kill finish it for good (the sequence then leaves it where it stands).
    void Play() const {
        if (core) core->Play();
    }
    void Pause() const {
        if (core) core->Pause();
    }
    // From the start again (delay included), playing; start values are not read again.
    void Restart() const {
        if (core) core->Restart();
    }
    // Jumps to the end now, running the callbacks on the way (nested callbacks included) unless withCallbacks is
    // false; an endless tween ends at the end of its current loop. Then auto-kill applies.
    void Complete(bool withCallbacks = true) const {
        if (core) core->Complete(withCallbacks);
    }
    // Removes the tween; with complete, it first jumps to its end with every completion callback, at once.
    void Kill(bool complete = false) const {
        if (core) core->Kill(complete);
    }
    // Puts a top-level tween at seconds after its delay (loops counted), each step shown as playing through would
    // show it, without running any callback on the way; it plays or stays paused as before.
    void Goto(float seconds) const {
        if (core && !core->IsNested()) core->GotoFull(core->Delay() + seconds, false);
    }

    // Queries.
    bool IsActive() const { return core && core->IsActive(); }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const { return core && core->IsPlaying(); }
    bool IsComplete() const { return core && core->IsComplete(); }
    // Seconds played after the delay: every loop so far, or only the current loop.
    float Elapsed(bool includeLoops = true) const { return core ? core->Elapsed(includeLoops) : 0.0f; }
    // 0..1 of every loop, or of the current loop; 1 once complete.
    float ElapsedPercentage(bool includeLoops = true) const {
        return core ? core->ElapsedPercentage(includeLoops) : 0.0f;
    }
    // One loop's length, or every loop's (infinite when endless); the delay is not counted.
    float Duration(bool includeLoops = true) const {
        if (!core) return 0.0f;
        float full = core->FullDuration();
        return includeLoops ? full - core->Delay() : core->LoopDuration();
    }
    float Delay() const { return core ? core->Delay() : 0.0f; }
    int Loops() const { return core ? core->Loops() : 0; }
    int CompletedLoops() const { return core ? core->CompletedLoops() : 0; }
    float TimeScale() const { return core ? core->timeScale : 1.0f; }
    const std::string& Id() const {
        static const std::string none;
        return core ? core->id : none;
    }

    // The same tween (two empty handles are the same too).
    template <class Other>
    bool operator==(const TweenHandle<Other>& other) const {
        return core == other.Core();
    }

    const std::shared_ptr<Detail::TweenCore>& Core() const { return core; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Detail::TweenCore> core) : core(std::move(core)) {}

    template <class F>
    Derived& Apply(F&& change) {
        if (core && core->IsActive()) change(*core);
        return static_cast<Derived&>(*this);
    }
    Derived& SetAction(Detail::SharedAction Detail::TweenCore::*slot, std::function<void()> action) {
        return Apply([&](Detail::TweenCore& c) {
            c.*slot = action ? std::make_shared<const Detail::TweenAction>(std::move(action)) : nullptr;
        });
    }

    std::shared_ptr<Detail::TweenCore> core;
};

template <class T>
class Tweener;
class PathTween;

// A handle to any tween or sequence; every other handle converts to it.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;  // none
    template <class Other>
    Tween(const TweenHandle<Other>& other) : TweenHandle(other.Core()) {}  // NOLINT(google-explicit-constructor)
    explicit Tween(std::shared_ptr<Detail::TweenCore> core) : TweenHandle(std::move(core)) {}

    // Tweens a value from what getter gives when the tween starts to end over duration seconds, writing each
    // step through setter. T: float, Vector2, Vector3, Color, Quaternion (shortest turn), or any type with
    // +, - and * float.
    template <class T>
    static Tweener<T> To(std::type_identity_t<std::function<T()>> getter,
                         std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

    // Calls action once after delay seconds (of game time, or real time with ignoreTimeScale).
    static Tween DelayedCall(float delay, std::function<void()> action, bool ignoreTimeScale = false);

    // Moves a position along waypoints; the position when the tween starts is prepended as waypoint 0.
    static PathTween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                          PathMode mode = PathMode::Full3D, int resolution = 10);
};

// A getter/setter tween of a T; can be retargeted while it runs.
template <class T>
class Tweener : public TweenHandle<Tweener<T>> {
public:
    Tweener() = default;  // none
    explicit Tweener(std::shared_ptr<Detail::TweenerCore<T>> core) : TweenHandle<Tweener<T>>(std::move(core)) {}

    // Starts from value instead of reading the getter.
    Tweener& From(T value) {
        if (auto typed = Typed()) typed->SetFrom(value);
        return *this;
    }
    // New end value; with duration >= 0 a new length (not inside a sequence); with snapStart it goes on from the
    // current value, else from its original start. A running tween then plays from its first loop again.
    Tweener& ChangeEndValue(T value, float duration = -1.0f, bool snapStart = false) {
        if (auto typed = Typed()) typed->ChangeEndValue(value, duration, snapStart);
        return *this;
    }
    T StartValue() const {
        auto typed = Typed();
        return typed ? typed->StartValue() : T{};
    }
    T EndValue() const {
        auto typed = Typed();
        return typed ? typed->EndValue() : T{};
    }

private:
    Detail::TweenerCore<T>* Typed() const {
        return this->core && this->core->IsActive() ? static_cast<Detail::TweenerCore<T>*>(this->core.get()) : nullptr;
    }
};

// A path tween; its options count until it starts.
class PathTween : public TweenHandle<PathTween> {
public:
    PathTween() = default;  // none
    explicit PathTween(std::shared_ptr<Detail::PathCore> core) : TweenHandle(std::move(core)) {}

    // closed: a last segment returns to waypoint 0. lockPosition: axes that keep their start value.
    PathTween& SetOptions(bool closed, AxisConstraint lockPosition = AxisConstraint::None) {
        if (auto path = Typed()) {
            path->SetClosed(closed);
            path->SetLockPosition(lockPosition);
        }
        return *this;
    }
    // Turns the moving object to face the point lookAhead (a share of the path's length, e.g. 0.01) further on.
    // setRotation writes the rotation; shortcuts provide the object's own rotation when it is left empty.
    PathTween& SetLookAt(float lookAhead, std::function<void(Quaternion)> setRotation = nullptr,
                         Vector3 upwards = Vector3::up) {
        if (auto path = Typed()) path->SetLookAhead(lookAhead, std::move(setRotation), upwards);
        return *this;
    }
    // The path walked, with the start as waypoint 0; empty until the tween starts.
    TweenPath Path() const {
        auto path = Typed();
        return path ? path->Path() : TweenPath();
    }

private:
    Detail::PathCore* Typed() const {
        return core && core->IsActive() ? static_cast<Detail::PathCore*>(core.get()) : nullptr;
    }
};

template <class T>
Tweener<T> Tween::To(std::type_identity_t<std::function<T()>> getter,
                     std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    auto created = std::make_shared<Detail::TweenerCore<T>>(std::move(getter), std::move(setter), end, duration);
    Detail::RegisterTween(created);
    return Tweener<T>(std::move(created));
}

}  // namespace Engine
