// Calendar arithmetic, zone conversion and the packed binary form of DateTime.
#include "core/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "core/errors/Exception.h"
#include "core/time/Clock.h"
#include "core/time/LocalTimeZone.h"

namespace Core {

namespace {

// Entry m - 1 holds the days before month m, so the difference of two neighbours is a month's
// length and the last entry is the year's.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
constexpr int64_t kMaxMilliseconds = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1;  // 10000-01-01
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr uint64_t kUtcFlag = 0x4000000000000000ull;
constexpr uint64_t kLocalFlag = 0x8000000000000000ull;
// 2^62, one past the largest value the tick bits can hold; adding it wraps a negative instant into
// those bits and subtracting it undoes that.
constexpr int64_t kTicksCeiling = 0x4000000000000000ll;

constexpr const char* kBadArithmetic = "The added or subtracted value results in an un-representable DateTime.";
constexpr const char* kBadBinary =
    "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
    "DateTime.MaxValue.Ticks.";

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Counts the whole days before the date, with a leap day for every 4th year except centuries not
// divisible by 400. For 2000-01-01, y is 1999 and n is 729635 + 499 - 19 + 4 = 730119.
int64_t DateToTicks(int year, int month, int day) {
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
        const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
        if (day >= 1 && day <= days[month] - days[month - 1]) {
            int64_t y = year - 1;
            int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
            return n * TimeSpan::TicksPerDay;
        }
    }
    throw ArgumentOutOfRangeException("", "Year, Month, and Day parameters describe an un-representable DateTime.");
}

// Hour 24 and second 60 are refused, so the result stays below one day and cannot push a valid
// date past MaxTicks.
int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60)
        return TimeSpan(hour, minute, second).Ticks();
    throw ArgumentOutOfRangeException("", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
}

// An enum class can hold any integer after a cast, so the value has to be checked at run time.
void CheckKind(DateTimeKind kind) {
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
        throw ArgumentException("Invalid DateTimeKind value.", "kind");
}

struct DateParts {
    int year, month, day, dayOfYear;
};

// Inverse of DateToTicks: peels off 400-, 100-, 4- and 1-year blocks, then finds the month in the
// table. Day 730484 leaves 146096 after four 400-year blocks, both corrections below apply, and n
// ends as 365 in year 2000, which is 31 December. Ticks must already be in range.
DateParts SplitDate(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // Four centuries of 36524 days are one day short of the cycle, so its last day would otherwise
    // count as a fifth century.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    // Likewise 4 * 365 is one day short of a four-year block, so day 1460 belongs to the fourth
    // year.
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    int month = 1;
    while (n >= days[month]) ++month;
    return {year, month, n - days[month - 1] + 1, n + 1};
}

int64_t Clamp(int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        throw ArgumentOutOfRangeException("ticks",
                                          "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : ticks(DateToTicks(year, month, day)), kind(kind) {
    CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind(kind) {
    CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind(kind) {
    // Checked before the ticks are computed, so a bad millisecond is reported ahead of a bad date
    // or time.
    if (millisecond < 0 || millisecond >= 1000)
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
            int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
    CheckKind(kind);
}

DateTime DateTime::UtcNow() { return DateTime(Clock().UtcNowTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return LocalFromUtcTicks(Clock().UtcNowTicks()); }

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// Relabels the same ticks without converting them. Going through the public constructor validates
// the kind and clears the ambiguousDaylight mark.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks, kind); }

int DateTime::Year() const { return SplitDate(ticks).year; }
int DateTime::Month() const { return SplitDate(ticks).month; }
int DateTime::Day() const { return SplitDate(ticks).day; }
int DateTime::DayOfYear() const { return SplitDate(ticks).dayOfYear; }

DateTime DateTime::Date() const { return WithTicks(ticks - ticks % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(int64_t value) const {
    // The limits are moved instead of adding first: ticks lies within the range, so these
    // differences cannot overflow, while ticks + value could.
    if (value > MaxTicks - ticks || value < MinTicks - ticks)
        throw ArgumentOutOfRangeException("value", kBadArithmetic);
    return WithTicks(ticks + value);
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::Subtract(TimeSpan value) const {
    int64_t delta = value.Ticks();
    // Compared directly instead of calling AddTicks with -delta, because negating the smallest
    // int64_t would overflow.
    if (delta < ticks - MaxTicks || delta > ticks - MinTicks)
        throw ArgumentOutOfRangeException("value", kBadArithmetic);
    return WithTicks(ticks - delta);
}

// Same limits as AddTicks, repeated here because the exception names the parameter "t" instead of
// "value".
DateTime DateTime::operator+(TimeSpan value) const {
    int64_t delta = value.Ticks();
    if (delta > MaxTicks - ticks || delta < MinTicks - ticks) throw ArgumentOutOfRangeException("t", kBadArithmetic);
    return WithTicks(ticks + delta);
}

DateTime DateTime::operator-(TimeSpan value) const {
    int64_t delta = value.Ticks();
    if (delta < ticks - MaxTicks || delta > ticks - MinTicks) throw ArgumentOutOfRangeException("t", kBadArithmetic);
    return WithTicks(ticks - delta);
}

namespace {
// Adds half a millisecond away from zero and lets the cast cut off the fraction, so 1.5 ms becomes
// 2 and -1.5 ms becomes -2.
int64_t RoundedMilliseconds(double value, double scale) {
    double milliseconds = value * scale + (value >= 0 ? 0.5 : -0.5);
    // NaN needs its own test because it fails both comparisons. The limits keep the cast defined
    // and let the callers multiply by TicksPerMillisecond without overflow; AddTicks still checks
    // the final date.
    if (std::isnan(milliseconds) || milliseconds <= -static_cast<double>(kMaxMilliseconds) ||
        milliseconds >= static_cast<double>(kMaxMilliseconds))
        throw ArgumentOutOfRangeException("value", "Value to add was out of range.");
    return static_cast<int64_t>(milliseconds);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedMilliseconds(value, 1) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedMilliseconds(value, 1000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedMilliseconds(value, 60000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedMilliseconds(value, 3600000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedMilliseconds(value, 86400000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    DateParts parts = SplitDate(ticks);
    int index = parts.month - 1 + months;  // months counted from January of parts.year
    // Integer division truncates towards zero, so a negative index is shifted by 11 to round down.
    // One month before January 2000 has index -1, giving year 1999 and month 12.
    int year = parts.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = index - (year - parts.year) * 12 + 1;
    // Must come before DaysInMonth, which would otherwise throw first and name "year" instead of
    // "months".
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("months", kBadArithmetic);
    // 31 January 2001 plus one month becomes 28 February; the time of day is added back unchanged
    // below.
    int day = std::min(parts.day, DaysInMonth(year, month));
    return WithTicks(DateToTicks(year, month, day) + ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException("years", "Years value must be between +/-10000.");
    DateParts parts = SplitDate(ticks);
    int year = parts.year + years;
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("years", kBadArithmetic);
    // Matters for 29 February only: 2000-02-29 plus one year gives 2001-02-28.
    int day = std::min(parts.day, DaysInMonth(year, parts.month));
    return WithTicks(DateToTicks(year, parts.month, day) + ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::LocalFromUtcTicks(int64_t utcTicks) {
    bool daylight = false;
    int64_t local = utcTicks + LocalTimeZone::UtcOffsetAtUtc(utcTicks, &daylight);
    if (local > MaxTicks) return DateTime(RawTag{}, MaxTicks, DateTimeKind::Local, false);
    if (local < MinTicks) return DateTime(RawTag{}, MinTicks, DateTimeKind::Local, false);
    // In the repeated hour two instants share the same local ticks, so the mark is set only for
    // the daylight one. The clamped results above carry no mark.
    return DateTime(RawTag{}, local, DateTimeKind::Local, daylight && LocalTimeZone::IsAmbiguous(local));
}

// Meant for values that are not UTC. Only a Local value can ask for the daylight offset. The
// result may fall outside the range, so ToUniversalTime clamps it and ToBinary wraps it.
int64_t DateTime::UtcTicksOfLocal() const {
    bool preferDaylight = kind == DateTimeKind::Local && ambiguousDaylight;
    return ticks - LocalTimeZone::UtcOffsetAtLocal(ticks, preferDaylight);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(RawTag{}, Clamp(UtcTicksOfLocal()), DateTimeKind::Utc, false);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return LocalFromUtcTicks(ticks);
}

int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        int64_t stored = UtcTicksOfLocal();
        // Local 0001-01-01 00:00 at one hour ahead of UTC gives -36000000000, stored as 2^62 -
        // 36000000000. Without the wrap the sign bits would spill into the flag bits.
        if (stored < 0) stored += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalFlag);
    }
    // MaxTicks is below 2^62, so the ticks never touch the flag bits.
    uint64_t packed = static_cast<uint64_t>(ticks) | (kind == DateTimeKind::Utc ? kUtcFlag : 0);
    return static_cast<int64_t>(packed);
}

// Bit 63 is tested first and decides for local by itself; bit 62 matters only when it is clear.
// UTC and unspecified ticks are taken as they are, local ones go through this process's zone.
DateTime DateTime::FromBinary(int64_t dateData) {
    uint64_t bits = static_cast<uint64_t>(dateData);
    int64_t stored = static_cast<int64_t>(bits & kTicksMask);
    if ((bits & kLocalFlag) == 0) {
        if (stored > MaxTicks) throw ArgumentException(kBadBinary, "dateData");
        return DateTime(RawTag{}, stored, (bits & kUtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified, false);
    }
    // A negative UTC instant was wrapped into the top of the 62-bit range.
    if (stored > kTicksCeiling - TimeSpan::TicksPerDay) stored -= kTicksCeiling;
    bool ambiguous = false;
    int64_t offset;
    // An instant outside the range cannot be looked up as a date, so the offset at the nearest end
    // of the range is used.
    if (stored < MinTicks) {
        offset = LocalTimeZone::UtcOffsetAtLocal(MinTicks);
    } else if (stored > MaxTicks) {
        offset = LocalTimeZone::UtcOffsetAtLocal(MaxTicks);
    } else {
        bool daylight = false;
        offset = LocalTimeZone::UtcOffsetAtUtc(stored, &daylight);
        // The packed form does not store the mark, so it is worked out again from the instant, by
        // the same rule as in LocalFromUtcTicks.
        ambiguous = daylight && LocalTimeZone::IsAmbiguous(stored + offset);
    }
    // A stored -36000000000 read one hour ahead of UTC returns to 0; read at offset zero it stays
    // negative and becomes 23:00 on 0001-01-01.
    int64_t local = stored + offset;
    // A time just before 0001-01-01 wraps to the same time of day, as the runtime does for times of day.
    if (local < 0) local += TimeSpan::TicksPerDay;
    // A local time past the end is refused here, unlike in LocalFromUtcTicks, which clamps it.
    if (local < MinTicks || local > MaxTicks) throw ArgumentException(kBadBinary, "dateData");
    return DateTime(RawTag{}, local, DateTimeKind::Local, ambiguous);
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) { return out << value.ToString("o"); }

}  // namespace Core
