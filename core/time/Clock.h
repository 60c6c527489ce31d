// Every "now" of the system goes through this clock, so tests can set and advance time.
#pragma once

#include <cstdint>
#include <memory>

namespace Core {

class IClock {
public:
    virtual ~IClock() = default;
    // Wall time as 100-nanosecond ticks since 0001-01-01T00:00:00 UTC (the DateTime tick scale).
    virtual int64_t UtcNowTicks() const = 0;
    // Monotonic milliseconds from an arbitrary origin; timers and delays measure against it.
    virtual int64_t SteadyMilliseconds() const = 0;
};

class SystemClock final : public IClock {
public:
    int64_t UtcNowTicks() const override;
    int64_t SteadyMilliseconds() const override;
};

// A clock that moves only when told to; Advance moves wall and steady time together.
class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t utcTicks = 630822816000000000 /* 2000-01-01 UTC */, int64_t steadyMs = 0)
        : utcTicks(utcTicks), steadyMs(steadyMs) {}
    int64_t UtcNowTicks() const override { return utcTicks; }
    int64_t SteadyMilliseconds() const override { return steadyMs; }
    void AdvanceMilliseconds(int64_t ms) {
        steadyMs += ms;
        utcTicks += ms * 10000;
    }
    void SetUtcNowTicks(int64_t ticks) { utcTicks = ticks; }

private:
    int64_t utcTicks;
    int64_t steadyMs;
};

// The process clock; the system clock until a test installs another. Set it from the main thread only,
// before any worker reads it.
IClock& Clock();
void SetClock(std::shared_ptr<IClock> clock);  // nullptr restores the system clock

// The time core timers measure against (MainThreadContext timers, Delay, CancelAfter). It follows
// Clock().SteadyMilliseconds() until a stepped run takes it over: then it moves only by the frames stepped, so
// a seeded run is repeatable and every stepped second holds one second of timers. Either way it never jumps:
// each hand-over starts from the time the other left. Any thread may read it; the frame loop drives it.
class TimerTime {
public:
    TimerTime() = delete;

    static int64_t Milliseconds();
    static bool IsStepped();
    // From now on the time moves only by Step; a stepped time stays stepped.
    static void BeginStepping();
    // Moves stepped time on by seconds (kept in microseconds, so 1/60 s steps do not drift); begins stepping
    // when it has not begun.
    static void Step(double seconds);
    // Back to following the steady clock, from the time reached.
    static void EndStepping();
    // Tests: following the installed clock's steady time exactly, as at start-up.
    static void Reset();
};

}  // namespace Core
