// Duration arithmetic, and the invariant text forms of a duration.
#include "core/time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/errors/Exception.h"

namespace Core {

namespace {

// Implements checked arithmetic on a signed 64-bit tick count and its conversion to and from text.
// Constructors and factories bring their input to seconds or milliseconds and compare it with the
// limits before scaling to ticks, so the final multiplication cannot overflow. Output goes through
// Split, which works on an unsigned magnitude so that even MinValue can be printed. Input goes
// through ParseSpan, whose result code TryParse reduces to a bool and Parse turns into one of two
// exceptions.
constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* kBadFormat = "String was not recognized as a valid TimeSpan.";
constexpr const char* kComponentOutOfRange =
    "The TimeSpan could not be parsed because at least one of the numeric components is out of range or contains "
    "too many digits.";

// Division truncates toward zero, so either limit multiplied back into ticks still fits in 64
// bits.
constexpr int64_t kMaxMilliseconds = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = std::numeric_limits<int64_t>::min() / TimeSpan::TicksPerMillisecond;

TimeSpan Interval(double value, double millisecondsPerUnit) {
    // Must come first: comparisons with NaN are false, so it would slip through the range check
    // and reach the integer cast.
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Both limits are below 2^53 in size and so exact as doubles. Infinities are caught here too.
    if (milliseconds > static_cast<double>(kMaxMilliseconds) || milliseconds < static_cast<double>(kMinMilliseconds))
        throw OverflowException(kTooLong);
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// The lower bound itself is allowed, because -2^63 is a valid tick count. NaN can still arrive
// here from callers that checked their argument, for example from zero divided by zero.
TimeSpan FromDoubleTicks(double ticks) {
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (std::isnan(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0)
        throw OverflowException(kTooLong);
    return TimeSpan(static_cast<int64_t>(ticks));
}

void AppendPadded(std::string& out, uint64_t value, int width) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*llu", width, static_cast<unsigned long long>(value));
    out += buffer;
}

// The magnitude split into parts; MinValue's magnitude still fits in an unsigned 64-bit integer.
struct Parts {
    bool negative;
    // The fraction is in ticks, 0 to 9999999; days is the only part without a fixed upper limit
    // such as 23 or 59.
    uint64_t days, hours, minutes, seconds, fraction;
};

Parts Split(int64_t ticks) {
    bool negative = ticks < 0;
    // Subtracting in unsigned arithmetic wraps and gives 2^63 for the minimum value, where
    // negating the signed number would overflow.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    uint64_t perDay = TimeSpan::TicksPerDay, perHour = TimeSpan::TicksPerHour;
    uint64_t perMinute = TimeSpan::TicksPerMinute, perSecond = TimeSpan::TicksPerSecond;
    // Each remainder removes the larger units before the division: 937845000000 ticks give 1 day,
    // 2 hours, 3 minutes, 4 seconds and a fraction of 5000000.
    return {negative,
            magnitude / perDay,
            magnitude % perDay / perHour,
            magnitude % perHour / perMinute,
            magnitude % perMinute / perSecond,
            magnitude % perSecond};
}

// Reads [ws][-]d | [d.]h:m[:s[.f]] | d:h:m:s[.f][ws]. Returns 0 on success, 1 for a bad form, 2 for a component
// out of range, so Parse can pick its error.
int ParseSpan(std::string_view text, int64_t& ticks) {
    // The output is written only on success. The form is checked before the sizes of the main
    // numbers, so "99:99:" is a bad form and "99:99" is out of range.
    size_t pos = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    size_t end = text.size();
    while (end > pos && isSpace(text[end - 1])) --end;
    bool negative = false;
    if (pos < end && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    // Each number is kept with its digit count so too many digits can be reported as out of range.
    auto readNumber = [&](uint64_t& value, int& digits) {
        value = 0;
        digits = 0;
        while (pos < end && isDigit(text[pos])) {
            // Eighteen digits fit in 64 bits, so the value cannot overflow. Further digits are
            // only counted, and the count is checked once the form is known to be good.
            if (digits < 18) value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
            ++digits;
            ++pos;
        }
        return digits > 0;
    };

    uint64_t numbers[4] = {0, 0, 0, 0};
    int digitCounts[4] = {0, 0, 0, 0};
    int count = 0;
    bool daysWithDot = false;
    uint64_t fraction = 0;
    int fractionDigits = 0;

    if (!readNumber(numbers[0], digitCounts[0])) return 1;
    count = 1;
    if (pos < end && text[pos] == '.') {
        // "d.hh:mm..." when a number and a colon follow; otherwise the dot is not allowed after a lone number.
        ++pos;
        // The number before the dot is days and the one after it is hours. "1.5" fails because no
        // colon follows.
        daysWithDot = true;
        if (!readNumber(numbers[1], digitCounts[1])) return 1;
        count = 2;
        if (pos >= end || text[pos] != ':') return 1;
    }
    // Stops after four numbers; a fifth leaves its colon unread and is refused by the check for
    // leftover text.
    while (pos < end && text[pos] == ':' && count < 4) {
        ++pos;
        if (!readNumber(numbers[count], digitCounts[count])) return 1;
        ++count;
    }
    // Leaves out the day count, so "1.02:03" has two time parts.
    int timeParts = daysWithDot ? count - 1 : count;
    if (pos < end && text[pos] == '.') {
        // A fraction follows the seconds only.
        bool hasSeconds = daysWithDot ? timeParts == 3 : (count == 3 || count == 4);
        // Without seconds a fraction has nothing to belong to, so "1:30.5" is a bad form.
        if (!hasSeconds) return 1;
        ++pos;
        uint64_t value;
        if (!readNumber(value, fractionDigits)) return 1;
        if (fractionDigits > 7) return 2;
        fraction = value;
        // Scales to ticks: ".5" becomes 5000000 and ".05" becomes 500000.
        for (int i = fractionDigits; i < 7; ++i) fraction *= 10;
    }
    if (pos != end) return 1;

    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0;
    if (daysWithDot) {
        if (timeParts < 2 || timeParts > 3) return 1;
        days = numbers[0];
        hours = numbers[1];
        minutes = numbers[2];
        seconds = timeParts == 3 ? numbers[3] : 0;
    } else if (count == 1) {
        // A lone number means days: "5" is five days, not five hours or seconds.
        days = numbers[0];
    } else if (count == 4) {
        days = numbers[0];
        hours = numbers[1];
        minutes = numbers[2];
        seconds = numbers[3];
    } else {
        // Two numbers are hours and minutes and a third adds seconds, so "1:30" is an hour and a
        // half.
        hours = numbers[0];
        minutes = numbers[1];
        seconds = count == 3 ? numbers[2] : 0;
    }
    for (int i = 0; i < count; ++i)
        if (digitCounts[i] > 18) return 2;  // too long to have been read exactly
    // 10675199 is the number of whole days in the largest span. These bounds also keep the
    // unsigned sum below from wrapping, though it may still pass the signed limit on that last
    // day.
    if (days > 10675199 || hours > 23 || minutes > 59 || seconds > 59) return 2;

    uint64_t magnitude = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                         minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    // The negative side reaches one tick further, so the text of MinValue can be read back.
    uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (magnitude > limit) return 2;
    ticks = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return 0;
}

}  // namespace

// Only the total is checked, so components may offset each other: 1 hour and -30 minutes give 1800
// seconds.
TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // The seconds always fit in 64 bits; their ticks may not.
    int64_t totalSeconds = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    constexpr int64_t maxSeconds = std::numeric_limits<int64_t>::max() / TicksPerSecond;
    constexpr int64_t minSeconds = std::numeric_limits<int64_t>::min() / TicksPerSecond;
    if (totalSeconds > maxSeconds || totalSeconds < minSeconds) throw ArgumentOutOfRangeException("", kTooLong);
    ticks = totalSeconds * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Even with the largest int components the total is only about 1.9e17 milliseconds, so it
    // cannot overflow before the check.
    int64_t totalMilliseconds =
        (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 + milliseconds;
    if (totalMilliseconds > kMaxMilliseconds || totalMilliseconds < kMinMilliseconds)
        throw ArgumentOutOfRangeException("", kTooLong);
    ticks = totalMilliseconds * TicksPerMillisecond;
}

// These five differ only in the milliseconds per unit; FromDays(1.5) passes on 129600000 ms.
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86400000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3600000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

// The builtin reports overflow instead of performing a signed addition whose overflow would be
// undefined.
TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result;
    if (__builtin_add_overflow(ticks, other.ticks, &result)) throw OverflowException(kTooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result;
    if (__builtin_sub_overflow(ticks, other.ticks, &result)) throw OverflowException(kTooLong);
    return TimeSpan(result);
}

// The minimum has no positive counterpart in 64 bits, so it is refused before the negation.
TimeSpan TimeSpan::Negate() const {
    if (ticks == std::numeric_limits<int64_t>::min())
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks == std::numeric_limits<int64_t>::min())
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks < 0 ? -ticks : ticks);
}

// Rounds half ticks away from zero. The work is done in double, so spans beyond 2^53 ticks may
// lose their lowest digits.
TimeSpan TimeSpan::operator*(double factor) const {
    if (std::isnan(factor))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.", "factor");
    return FromDoubleTicks(std::round(static_cast<double>(ticks) * factor));
}

// Dividing by zero gives infinity, or NaN for a zero span, and FromDoubleTicks turns both into an
// OverflowException.
TimeSpan TimeSpan::operator/(double divisor) const {
    if (std::isnan(divisor))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.", "divisor");
    return FromDoubleTicks(std::round(static_cast<double>(ticks) / divisor));
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
    Parts p = Split(ticks);
    std::string out;
    // The sign is written once for the whole span, since the parts are unsigned: minus 90 minutes
    // prints as "-01:30:00".
    if (p.negative) out += '-';
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (p.days != 0) {
            AppendPadded(out, p.days, 1);
            out += '.';
        }
        AppendPadded(out, p.hours, 2);
        out += ':';
        AppendPadded(out, p.minutes, 2);
        out += ':';
        AppendPadded(out, p.seconds, 2);
        if (p.fraction != 0) {
            out += '.';
            AppendPadded(out, p.fraction, 7);
        }
        return out;
    }
    if (format == "g") {
        if (p.days != 0) {
            AppendPadded(out, p.days, 1);
            out += ':';
        }
        AppendPadded(out, p.hours, 1);
        out += ':';
        AppendPadded(out, p.minutes, 2);
        out += ':';
        AppendPadded(out, p.seconds, 2);
        if (p.fraction != 0) {
            std::string digits;
            // Pads to seven digits before stripping zeros, so the place value is kept: 500000
            // becomes "0500000" and then "05".
            AppendPadded(digits, p.fraction, 7);
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
            out += '.';
            out += digits;
        }
        return out;
    }
    // Writes every part even when it is zero, so an hour and a half gives "0:01:30:00.0000000".
    if (format == "G") {
        AppendPadded(out, p.days, 1);
        out += ':';
        AppendPadded(out, p.hours, 2);
        out += ':';
        AppendPadded(out, p.minutes, 2);
        out += ':';
        AppendPadded(out, p.seconds, 2);
        out += '.';
        AppendPadded(out, p.fraction, 7);
        return out;
    }
    throw FormatException("Input string was not in a correct format.");
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    int64_t parsed = 0;
    if (ParseSpan(text, parsed) != 0) return false;
    result = TimeSpan(parsed);
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    int64_t parsed = 0;
    // Code 2 means the form was right but a number was too large, hence the different exception
    // type.
    switch (ParseSpan(text, parsed)) {
        case 0:
            return TimeSpan(parsed);
        case 2:
            throw OverflowException(kComponentOutOfRange);
        default:
            throw FormatException(kBadFormat);
    }
}

// The text is inserted as one string, so a stream width applies to the whole span and not to its
// first number.
std::ostream& operator<<(std::ostream& out, const TimeSpan& span) { return out << span.ToString(); }

}  // namespace Core
