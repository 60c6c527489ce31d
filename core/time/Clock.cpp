/*
 * Keeps the process-wide clock and builds the timers' time on top of it. While following, that
 * time is the clock's steady reading plus an offset; while stepped, it is a stored count that Step
 * moves forward. The TimerTime methods take one mutex and then use unlocked helpers, whereas
 * reading or replacing the clock itself takes no lock.
 */
#include "core/time/Clock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace Core {

namespace {
// Ticks between 0001-01-01 and the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

std::shared_ptr<IClock>& Installed() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + sinceEpoch / 100;
}

int64_t SystemClock::SteadyMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

IClock& Clock() { return *Installed(); }

void SetClock(std::shared_ptr<IClock> clock) {
    // The old clock is destroyed here if nothing else shares it, so a reference from Clock() must
    // not be kept across this call.
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

namespace {

// In microseconds, so that steps of 1/60 s add up to whole milliseconds where they should.
struct TimerTimeState {
    std::mutex mutex;
    bool stepped = false;
    int64_t steppedMicros = 0;  // the time while stepped
    int64_t offsetMicros = 0;   // added to the steady clock while following it
};

TimerTimeState& TimerState() {
    static TimerTimeState state;
    return state;
}

int64_t NowMicros(const TimerTimeState& state) {
    return state.stepped ? state.steppedMicros : Clock().SteadyMilliseconds() * 1000 + state.offsetMicros;
}

void StartStepping(TimerTimeState& state) {
    if (state.stepped) return;
    // Read before the flag is set, because NowMicros would then return the old steppedMicros.
    state.steppedMicros = NowMicros(state);
    state.stepped = true;
}

// Rounds down for a positive divisor, since the offset can make the time negative: -1500 by 1000
// gives -2, not -1.
int64_t FloorDiv(int64_t value, int64_t by) { return value / by - (value % by < 0 ? 1 : 0); }

}  // namespace

int64_t TimerTime::Milliseconds() {
    TimerTimeState& state = TimerState();
    std::lock_guard lock(state.mutex);
    return FloorDiv(NowMicros(state), 1000);
}

bool TimerTime::IsStepped() {
    TimerTimeState& state = TimerState();
    std::lock_guard lock(state.mutex);
    return state.stepped;
}

void TimerTime::BeginStepping() {
    TimerTimeState& state = TimerState();
    std::lock_guard lock(state.mutex);
    StartStepping(state);
}

void TimerTime::Step(double seconds) {
    TimerTimeState& state = TimerState();
    std::lock_guard lock(state.mutex);
    StartStepping(state);
    // A zero, negative or non-finite step adds nothing, yet stepping has begun by then.
    if (seconds > 0.0 && std::isfinite(seconds)) state.steppedMicros += std::llround(seconds * 1e6);
}

void TimerTime::EndStepping() {
    TimerTimeState& state = TimerState();
    std::lock_guard lock(state.mutex);
    if (!state.stepped) return;
    // With 5000000 stepped and the steady clock at 3000 ms the offset becomes 2000000, so the next
    // read still gives 5000 ms.
    state.offsetMicros = state.steppedMicros - Clock().SteadyMilliseconds() * 1000;
    state.stepped = false;
}

void TimerTime::Reset() {
    TimerTimeState& state = TimerState();
    std::lock_guard lock(state.mutex);
    state.stepped = false;
    state.steppedMicros = 0;
    state.offsetMicros = 0;
}

}  // namespace Core
