// Local-time offsets through localtime_r, resolving repeated and skipped wall times the way the runtime does.
#include "core/time/LocalTimeZone.h"

#include <time.h>

namespace Core {

namespace {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kUnixEpochTicks = 621355968000000000;
// Clock changes are assumed at least this far apart, which holds for every real zone.
constexpr int64_t kProbeSeconds = 86400;

int64_t FloorSeconds(int64_t ticks) {
    int64_t shifted = ticks - kUnixEpochTicks;
    int64_t seconds = shifted / kTicksPerSecond;
    if (shifted % kTicksPerSecond < 0) --seconds;
    return seconds;
}

struct ZoneState {
    int64_t offsetSeconds;
    bool daylight;
};

ZoneState StateAt(int64_t utcSeconds) {
    time_t when = static_cast<time_t>(utcSeconds);
    struct tm local {};
    if (localtime_r(&when, &local) == nullptr) return {0, false};
    return {static_cast<int64_t>(local.tm_gmtoff), local.tm_isdst > 0};
}

// The UTC instants (seconds) whose local wall time is wallSeconds, found by trying the offsets in force a day
// before and a day after.
struct Candidates {
    ZoneState before, after;
    bool beforeValid, afterValid;
};

Candidates CandidatesFor(int64_t wallSeconds) {
    Candidates c{};
    c.before = StateAt(wallSeconds - kProbeSeconds);
    c.after = StateAt(wallSeconds + kProbeSeconds);
    ZoneState atBefore = StateAt(wallSeconds - c.before.offsetSeconds);
    ZoneState atAfter = StateAt(wallSeconds - c.after.offsetSeconds);
    c.beforeValid = atBefore.offsetSeconds == c.before.offsetSeconds;
    c.afterValid = atAfter.offsetSeconds == c.after.offsetSeconds;
    c.before.daylight = atBefore.daylight;
    c.after.daylight = atAfter.daylight;
    return c;
}

}  // namespace

int64_t LocalTimeZone::UtcOffsetAtUtc(int64_t utcTicks, bool* isDaylight) {
    tzset();
    ZoneState state = StateAt(FloorSeconds(utcTicks));
    if (isDaylight) *isDaylight = state.daylight;
    return state.offsetSeconds * kTicksPerSecond;
}

int64_t LocalTimeZone::UtcOffsetAtLocal(int64_t localTicks, bool preferDaylight) {
    tzset();
    Candidates c = CandidatesFor(FloorSeconds(localTicks));
    int64_t offset = c.before.offsetSeconds;
    if (c.before.offsetSeconds == c.after.offsetSeconds) {
        offset = c.before.offsetSeconds;
    } else if (c.beforeValid && c.afterValid) {
        // Repeated hour: the "before" candidate is the earlier instant (the larger offset).
        bool pickBefore;
        if (c.before.daylight != c.after.daylight)
            pickBefore = preferDaylight ? c.before.daylight : !c.before.daylight;
        else
            pickBefore = preferDaylight;
        offset = pickBefore ? c.before.offsetSeconds : c.after.offsetSeconds;
    } else if (c.afterValid) {
        offset = c.after.offsetSeconds;
    }
    // Only "before" valid, or neither (a skipped wall time): the offset in force before the change.
    return offset * kTicksPerSecond;
}

bool LocalTimeZone::IsAmbiguous(int64_t localTicks) {
    tzset();
    Candidates c = CandidatesFor(FloorSeconds(localTicks));
    return c.before.offsetSeconds != c.after.offsetSeconds && c.beforeValid && c.afterValid;
}

}  // namespace Core
