#include "core/time/Clock.h"

#include <atomic>
#include <chrono>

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
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace Core
