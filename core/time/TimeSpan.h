// A signed duration in 100-nanosecond ticks; arithmetic that leaves the 64-bit range throws OverflowException.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

namespace Core {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    // Components may be negative or exceed their usual range; the total must fit, else
    // ArgumentOutOfRangeException("", "TimeSpan overflowed because the duration is too long.").
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }

    // The double forms round to the nearest millisecond, as the design's runtime does; NaN throws
    // ArgumentException, a result beyond the range throws OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t value) { return TimeSpan(value); }

    constexpr int64_t Ticks() const { return ticks; }
    // Whole components, each carrying the span's sign: Hours -23..23, Minutes and Seconds -59..59.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;    // OverflowException for MinValue
    TimeSpan Duration() const;  // absolute value; OverflowException for MinValue
    int CompareTo(TimeSpan other) const { return ticks < other.ticks ? -1 : (ticks > other.ticks ? 1 : 0); }

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    // Scaling rounds to the nearest tick; NaN or an out-of-range result throws.
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    double operator/(TimeSpan other) const { return static_cast<double>(ticks) / static_cast<double>(other.ticks); }

    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // Constant form "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.02:03:04.5000000"; the fraction only when non-zero.
    std::string ToString() const;
    // "c", "t", "T" or "" give the constant form; "g" gives "[-][d:]h:mm:ss[.FFFFFFF]" and "G"
    // "[-]d:hh:mm:ss.fffffff" (invariant culture). Anything else throws FormatException.
    std::string ToString(std::string_view format) const;

    // Accepts, around optional white space and an optional '-': "d", "[d.]hh:mm[:ss[.fffffff]]" and
    // "d:hh:mm:ss[.fffffff]"; hours 0-23, minutes and seconds 0-59, at most seven fraction digits.
    static bool TryParse(std::string_view text, TimeSpan& result);
    // FormatException "String was not recognized as a valid TimeSpan." for a malformed text, OverflowException
    // for a component out of range.
    static TimeSpan Parse(std::string_view text);

private:
    int64_t ticks = 0;
};

inline TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }

std::ostream& operator<<(std::ostream& out, const TimeSpan& span);

}  // namespace Core

template <>
struct std::hash<Core::TimeSpan> {
    size_t operator()(const Core::TimeSpan& span) const noexcept { return std::hash<int64_t>()(span.Ticks()); }
};
