// The process's local time zone, as the C library reads it from TZ (POSIX rule strings need no zone database).
#pragma once

#include <cstdint>

namespace Core {

// Every call re-reads TZ (tzset), so a test that sets TZ sees it at once. Offsets are local minus UTC, in ticks.
class LocalTimeZone {
public:
    // The offset in force at a UTC instant; isDaylight (when given) tells whether daylight time is in force.
    static int64_t UtcOffsetAtUtc(int64_t utcTicks, bool* isDaylight = nullptr);
    // The offset that turns a local wall time into UTC. A wall time that occurs twice (clocks put back) takes the
    // standard-time offset unless preferDaylight; a wall time that never occurs (clocks put forward) takes the
    // offset in force before the change.
    static int64_t UtcOffsetAtLocal(int64_t localTicks, bool preferDaylight = false);
    // Whether the wall time occurs twice, i.e. lies in the hour repeated when clocks are put back.
    static bool IsAmbiguous(int64_t localTicks);
};

}  // namespace Core
