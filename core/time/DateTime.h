// A calendar date and time of day in 100-ns ticks since 0001-01-01T00:00:00, with its kind (UTC, local, unspecified).
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"

namespace Core {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// Flags for TryParse/Parse, with the runtime's values.
enum class DateTimeStyles {
    None = 0,
    AdjustToUniversal = 16,  // the result is UTC
    AssumeLocal = 32,        // a text without a zone is local time
    AssumeUniversal = 64,    // a text without a zone is UTC
    RoundtripKind = 128,     // "Z" gives a UTC value instead of the local time of that instant
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(DateTimeStyles styles, DateTimeStyles flag) {
    return (static_cast<int>(styles) & static_cast<int>(flag)) != 0;
}

// Equality and order compare ticks only, whatever the kinds, as the runtime does.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    // ArgumentOutOfRangeException("ticks", ...) outside MinTicks..MaxTicks; ArgumentException for a bad kind.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Year 1-9999, month 1-12, day valid for the month, hour 0-23, minute and second 0-59, millisecond 0-999;
    // otherwise ArgumentOutOfRangeException with the runtime's message.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(RawTag{}, MinTicks, DateTimeKind::Unspecified, false); }
    static constexpr DateTime MaxValue() { return DateTime(RawTag{}, MaxTicks, DateTimeKind::Unspecified, false); }
    static constexpr DateTime UnixEpoch() {
        return DateTime(RawTag{}, 621355968000000000, DateTimeKind::Utc, false);  // 1970-01-01T00:00:00Z
    }

    // Read through Core::Clock(), so tests control them.
    static DateTime UtcNow();
    static DateTime Now();    // local kind
    static DateTime Today();  // local midnight of Now()

    static bool IsLeapYear(int year);             // ArgumentOutOfRangeException("year") outside 1-9999
    static int DaysInMonth(int year, int month);  // ArgumentOutOfRangeException("month"/"year")
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    Core::DayOfWeek DayOfWeek() const {
        return static_cast<Core::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
    }
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    // Each keeps the kind. A result outside the range throws ArgumentOutOfRangeException; the double forms
    // round to the nearest millisecond.
    DateTime Add(TimeSpan value) const;
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(DateTime value) const { return TimeSpan(ticks - value.ticks); }
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;  // the day is clipped to the new month's length
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan value) const;
    DateTime operator-(TimeSpan value) const;
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan value) { return *this = *this + value; }
    DateTime& operator-=(TimeSpan value) { return *this = *this - value; }

    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    int CompareTo(DateTime other) const { return ticks < other.ticks ? -1 : (ticks > other.ticks ? 1 : 0); }

    // Through the process's time zone: a UTC value is returned unchanged by ToUniversalTime and a local one by
    // ToLocalTime; an unspecified value counts as local for ToUniversalTime and as UTC for ToLocalTime. A result
    // beyond the range is clamped to MinValue / MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The runtime's 64-bit packed form: bits 0-61 ticks, bit 62 UTC, bit 63 local. A local value stores the
    // ticks of the same instant in UTC (wrapped by 2^62 when negative), so it reads back as the same instant in
    // the reading process's zone. Unspecified 0001-01-01 packs to 0; UTC 2000-01-01 to 5242508834427387904.
    int64_t ToBinary() const;
    // ArgumentException("The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks
    // and DateTime.MaxValue.Ticks.", "dateData") when the ticks fall outside the range.
    static DateTime FromBinary(int64_t dateData);

    // Invariant culture. ToString() is "MM/dd/yyyy HH:mm:ss". A one-letter format is a standard format
    // (d D f F g G m M o O r R s t T u U y Y); anything longer is a custom pattern of yyyy yy MMMM MMM MM M
    // dddd ddd dd d HH H hh h mm m ss s f..fffffff F..FFFFFFF tt t K z zz zzz g, ':' and '/', 'quoted' or
    // "quoted" literals, \x escapes and %x for a lone specifier; other characters are copied. A malformed
    // format throws FormatException.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    // Reads, around white space, "yyyy-MM-dd[(T| )HH:mm[:ss[.fffffff]]][Z|+hh:mm|-hh:mm|+hhmm|+hh]" and the
    // invariant "MM/dd/yyyy[ HH:mm[:ss[.fffffff]]]". A text with a zone gives that instant in local time
    // (kind Local) unless the styles ask for UTC; one without gives an unspecified value.
    static bool TryParse(std::string_view text, DateTime& result, DateTimeStyles styles = DateTimeStyles::None);
    // FormatException "String was not recognized as a valid DateTime." when TryParse fails.
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);

    // Reads text that follows format character by character, with no white space allowed anywhere: yyyy, MM,
    // dd, HH, mm and ss take exactly that many digits, a run of one to seven f takes exactly that many digits
    // of the fraction, and every other character of the format must appear as itself. Each field must be in
    // range (the day for its month); fields the format leaves out are 0001-01-01 00:00:00. A run of those
    // letters of any other width makes the format unusable and every text fail. The result is unspecified.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
    // FormatException "String was not recognized as a valid DateTime." when TryParseExact fails.
    static DateTime ParseExact(std::string_view text, std::string_view format);

private:
    struct RawTag {};
    constexpr DateTime(RawTag, int64_t ticks, DateTimeKind kind, bool ambiguousDaylight)
        : ticks(ticks), kind(kind), ambiguousDaylight(ambiguousDaylight) {}
    // A local value converted from UTC that falls in the repeated hour remembers it was the daylight-time copy,
    // so converting it back gives the original instant.
    static DateTime LocalFromUtcTicks(int64_t utcTicks);
    int64_t UtcTicksOfLocal() const;  // unclamped
    DateTime WithTicks(int64_t newTicks) const { return DateTime(RawTag{}, newTicks, kind, ambiguousDaylight); }

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool ambiguousDaylight = false;
};

std::ostream& operator<<(std::ostream& out, const DateTime& value);  // round-trip ("o") form

}  // namespace Core

template <>
struct std::hash<Core::DateTime> {
    size_t operator()(const Core::DateTime& value) const noexcept { return std::hash<int64_t>()(value.Ticks()); }
};
