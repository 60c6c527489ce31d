// DateTime to and from text, always in the invariant culture (':' between time parts, '/' between date parts).
#include <cstdio>
#include <optional>

#include "core/errors/Exception.h"
#include "core/time/DateTime.h"

namespace Core {

namespace {

// Converts date-times to text and back. For output, ToString turns a one-letter format into a full
// pattern, splits the value into Fields, and FormatCustom walks the pattern, appending text as it
// goes. For input, TryParse has ReadText move one Cursor through date, time and zone in that
// order, collecting wall-clock ticks and an offset in ParsedText; only then do the styles decide
// the kind of the result. The reading helpers report bad text by returning false, and Parse turns
// that into an exception, while a bad format throws straight away.
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The width is a minimum: short values are padded with zeros and long ones keep all their digits,
// so 7 at width 2 gives "07" and 2024 at width 1 gives "2024".
void AppendDigits(std::string& out, int64_t value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    out += buffer;
}

// Needs pos inside the format. The result is at least 1, which keeps the loop in FormatCustom
// moving forward.
int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// For an offset of minus three and a half hours, a length of 1 gives "-3", 2 gives "-03", and 3 or
// more gives "-03:30".
void AppendOffset(std::string& out, int64_t offsetTicks, int tokenLength) {
    out += offsetTicks < 0 ? '-' : '+';
    // The sign is already written, so the split works on the magnitude; otherwise division and
    // remainder would give both hours and minutes a minus sign.
    int64_t magnitude = offsetTicks < 0 ? -offsetTicks : offsetTicks;
    int64_t hours = magnitude / TimeSpan::TicksPerHour;
    int64_t minutes = magnitude % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute;
    if (tokenLength == 1) {
        AppendDigits(out, hours, 1);
    } else {
        AppendDigits(out, hours, 2);
        if (tokenLength >= 3) {
            out += ':';
            AppendDigits(out, minutes, 2);
        }
    }
}

// Expands one-letter standard formats; returns nullopt for an unknown letter.
std::optional<std::string_view> StandardPattern(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        // 'U' shares the pattern of 'F'; what sets it apart is the conversion to UTC that ToString
        // makes before splitting the value.
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            // The quotes make the separators literal text, and the closing K adds "Z", an offset
            // or nothing depending on the kind.
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // "GMT" is quoted text, not a zone specifier, and choosing this letter does not
            // convert the value.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return std::nullopt;
    }
}

// Month counts from 1, so name lookups subtract 1, while dayOfWeek indexes the day tables
// directly, with Sunday at 0.
struct Fields {
    int year, month, day, hour, minute, second, dayOfWeek;
    int64_t fraction;  // ticks within the second
    DateTimeKind kind;
    int64_t offsetTicks;  // local minus UTC; 0 for UTC values
};

// Each case sets length to the number of format characters it used up, and the end of the loop
// skips that many. One-letter standard formats are not expanded here, which is what lets the '%'
// case call this function again.
std::string FormatCustom(std::string_view format, const Fields& f) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        int length = 1;
        switch (ch) {
            case 'g':
                length = RepeatCount(format, i);
                out += "A.D.";
                break;
            case 'h': {
                length = RepeatCount(format, i);
                // Maps 0 to 12 and 13 to 1; noon leaves a remainder of 0 and so also shows as 12.
                int hour12 = f.hour % 12;
                AppendDigits(out, hour12 == 0 ? 12 : hour12, length <= 2 ? length : 2);
                break;
            }
            case 'H':
                length = RepeatCount(format, i);
                AppendDigits(out, f.hour, length <= 2 ? length : 2);
                break;
            case 'm':
                length = RepeatCount(format, i);
                AppendDigits(out, f.minute, length <= 2 ? length : 2);
                break;
            case 's':
                length = RepeatCount(format, i);
                AppendDigits(out, f.second, length <= 2 ? length : 2);
                break;
            case 'f':
            case 'F': {
                length = RepeatCount(format, i);
                // A tick is the seventh decimal of a second, so there are no further digits to
                // show.
                if (length > 7) throw FormatException(kBadFormat);
                int64_t fraction = f.fraction;
                // Drops the digits that were not asked for, without rounding: 1239999 under "fff"
                // becomes 123.
                for (int k = length; k < 7; ++k) fraction /= 10;
                if (ch == 'f') {
                    AppendDigits(out, fraction, length);
                } else {
                    int digits = length;
                    // Digits shrinks along with the value, so leading zeros survive: 0500000 under
                    // "FFF" is cut to 050, then to 05 with two digits left, and prints "05".
                    while (digits > 0 && fraction % 10 == 0) {
                        fraction /= 10;
                        --digits;
                    }
                    if (digits > 0)
                        AppendDigits(out, fraction, digits);
                    else if (!out.empty() && out.back() == '.')
                        out.pop_back();  // no fraction to show, so no separator either
                }
                break;
            }
            case 't':
                length = RepeatCount(format, i);
                out += length == 1 ? (f.hour < 12 ? "A" : "P") : (f.hour < 12 ? "AM" : "PM");
                break;
            case 'd':
                length = RepeatCount(format, i);
                // One or two letters give the day number, three the short name, and four or more
                // the full name. Months follow the same rule.
                if (length <= 2)
                    AppendDigits(out, f.day, length);
                else
                    out += length == 3 ? kDayAbbreviations[f.dayOfWeek] : kDayNames[f.dayOfWeek];
                break;
            case 'M':
                length = RepeatCount(format, i);
                if (length <= 2)
                    AppendDigits(out, f.month, length);
                else
                    out += length == 3 ? kMonthAbbreviations[f.month - 1] : kMonthNames[f.month - 1];
                break;
            case 'y':
                length = RepeatCount(format, i);
                // One or two letters keep the last two digits, so 2005 gives "5" or "05"; longer
                // runs pad the full year, so year 5 under "yyyy" gives "0005".
                AppendDigits(out, length <= 2 ? f.year % 100 : f.year, length);
                break;
            case 'z':
                length = RepeatCount(format, i);
                AppendOffset(out, f.kind == DateTimeKind::Utc ? 0 : f.offsetTicks, length);
                break;
            case 'K':
                // A value that is neither Utc nor Local writes nothing, so the text does not claim
                // a zone the value lacks.
                if (f.kind == DateTimeKind::Utc)
                    out += 'Z';
                else if (f.kind == DateTimeKind::Local)
                    AppendOffset(out, f.offsetTicks, 3);
                break;
            case ':':
            case '/':
                out += ch;
                break;
            case '\'':
            case '"': {
                size_t end = i + 1;
                std::string literal;
                // Only the quote character that opened the literal closes it, so the other kind
                // may appear inside. A backslash takes the next character as it is, even a closing
                // quote.
                while (end < format.size() && format[end] != ch) {
                    if (format[end] == '\\' && end + 1 < format.size()) ++end;
                    literal += format[end];
                    ++end;
                }
                if (end >= format.size())
                    throw FormatException(std::string("Cannot find a matching quote character for the character '") +
                                          ch + "'.");
                out += literal;
                // Counts both quotes: for 'GMT' at position 0, end is 4 and five characters are
                // skipped.
                length = static_cast<int>(end - i + 1);
                break;
            }
            case '%': {
                // "%H" formats one specifier that would otherwise read as a standard format.
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(kBadFormat);
                size_t next = i + 2;
                // Passing a single character stops a repeat count from reaching further, so in
                // "%dd" the first d is formatted alone and the second is handled on the next pass.
                out += FormatCustom(format.substr(i + 1, 1), f);
                length = static_cast<int>(next - i);
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) throw FormatException(kBadFormat);
                out += format[i + 1];
                length = 2;
                break;
            default:
                out += ch;
                break;
        }
        i += static_cast<size_t>(length);
    }
    return out;
}

// ---- Parsing --------------------------------------------------------------------------------------------------

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A read position over text the cursor does not own. Take leaves the position alone when it fails,
// but Number may already have moved past some digits, so callers give up on failure instead of
// trying another form.
struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Peek(char c) const { return pos < text.size() && text[pos] == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++pos;
        return true;
    }
    // Reads minDigits..maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        // Stops at maxDigits even if more digits follow; the leftovers make the caller's next step
        // fail, as in "123/", where 12 is read and the '/' is then not found.
        int digits = 0;
        value = 0;
        while (digits < maxDigits && pos < text.size() && IsDigit(text[pos])) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        return digits >= minDigits;
    }
    // Looks ahead without moving, so a caller can choose a form before reading it.
    size_t DigitRun() const {
        size_t end = pos;
        while (end < text.size() && IsDigit(text[end])) ++end;
        return end - pos;
    }
};

// zoneIsZ separates a written 'Z' from "+00:00": both have offset 0, but RoundtripKind yields a
// UTC value only for the former.
struct ParsedText {
    int64_t ticks = 0;  // wall time as written
    bool hasZone = false;
    bool zoneIsZ = false;
    int64_t offsetTicks = 0;
};

// Hours and minutes are required, seconds are optional, and a fraction is accepted only after
// seconds. The output is written only on success.
bool ReadTime(Cursor& c, int64_t& ticks) {
    int hour, minute, second = 0;
    if (!c.Number(1, 2, hour) || !c.Take(':') || !c.Number(2, 2, minute)) return false;
    int64_t fraction = 0;
    if (c.Take(':')) {
        if (!c.Number(2, 2, second)) return false;
        if (c.Take('.')) {
            size_t digits = c.DigitRun();
            if (digits == 0) return false;
            // Seven digits are ticks; an eighth rounds, further ones are ignored.
            for (size_t k = 0; k < digits; ++k) {
                int digit = c.text[c.pos + k] - '0';
                if (k < 7)
                    fraction = fraction * 10 + digit;
                else if (k == 7 && digit >= 5)
                    ++fraction;
            }
            // Scales a short fraction up to ticks: ".5" is read as 5 and becomes 5000000.
            for (size_t k = digits; k < 7; ++k) fraction *= 10;
            c.pos += digits;
        }
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
    // Rounding can push the fraction to a whole second, as with ".99999995"; adding it to the
    // total carries it over correctly.
    ticks = TimeSpan(hour, minute, second).Ticks() + fraction;
    return true;
}

// A missing zone counts as success and leaves hasZone false; false is returned only for a zone
// that starts but is malformed.
bool ReadZone(Cursor& c, ParsedText& parsed) {
    if (c.Take('Z') || c.Take('z')) {
        parsed.hasZone = true;
        parsed.zoneIsZ = true;
        return true;
    }
    if (!c.Peek('+') && !c.Peek('-')) return true;
    bool negative = c.text[c.pos] == '-';
    ++c.pos;
    int hours, minutes = 0;
    if (!c.Number(2, 2, hours)) return false;
    // Minutes may follow a colon, follow directly or be left out, so "+05:30", "+0530" and "+05"
    // are all accepted.
    if (c.Take(':')) {
        if (!c.Number(2, 2, minutes)) return false;
    } else if (c.DigitRun() > 0) {
        if (!c.Number(2, 2, minutes)) return false;
    }
    // The limit applies to the combined value: "+14:00" is 840 minutes and passes, "+14:01" does
    // not.
    if (minutes > 59 || hours * 60 + minutes > 14 * 60) return false;
    int64_t offset = int64_t{hours} * TimeSpan::TicksPerHour + int64_t{minutes} * TimeSpan::TicksPerMinute;
    parsed.hasZone = true;
    parsed.offsetTicks = negative ? -offset : offset;
    return true;
}

bool ReadText(std::string_view text, ParsedText& parsed) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    Cursor c{text.substr(begin, end - begin)};

    int year, month, day;
    // A run of four digits selects year-month-day with dashes; anything else must be
    // month/day/year with slashes.
    if (c.DigitRun() == 4) {
        c.Number(4, 4, year);
        if (!c.Take('-') || !c.Number(1, 2, month) || !c.Take('-') || !c.Number(1, 2, day)) return false;
    } else {
        if (!c.Number(1, 2, month) || !c.Take('/') || !c.Number(1, 2, day) || !c.Take('/') || !c.Number(4, 4, year))
            return false;
    }
    // The order matters: year and month are checked first, so DaysInMonth gets a real month, and
    // the constructor below gets a date that exists.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) return false;
    parsed.ticks = DateTime(year, month, day).Ticks();
    if (c.AtEnd()) return true;

    // The time is set off by one 'T' or by one or more spaces. A date followed by a separator but
    // no time is refused.
    if (!c.Take('T')) {
        if (!c.Peek(' ')) return false;
        while (c.Take(' ')) {
        }
    }
    int64_t timeTicks = 0;
    if (!ReadTime(c, timeTicks)) return false;
    parsed.ticks += timeTicks;
    while (c.Take(' ')) {
    }
    if (!ReadZone(c, parsed)) return false;
    // Anything left after the zone makes the whole text invalid.
    return c.AtEnd();
}

}  // namespace

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
    DateTime value = *this;
    if (format.empty()) format = "G";
    // A single character is taken as a standard format, so an unknown letter throws and is not
    // copied as literal text.
    if (format.size() == 1) {
        auto pattern = StandardPattern(format[0]);
        if (!pattern) throw FormatException(kBadFormat);
        // Must come before the fields are read, so that date, time and weekday all describe the
        // UTC instant.
        if (format[0] == 'U') value = ToUniversalTime();
        format = *pattern;
    }
    Fields fields{value.Year(),
                  value.Month(),
                  value.Day(),
                  value.Hour(),
                  value.Minute(),
                  value.Second(),
                  static_cast<int>(value.DayOfWeek()),
                  value.ticks % TimeSpan::TicksPerSecond,
                  value.kind,
                  0};
    // The offset is worked out only when the format contains a character that may need it;
    // otherwise it stays 0.
    if (value.kind != DateTimeKind::Utc && format.find_first_of("zK") != std::string_view::npos)
        fields.offsetTicks = value.ticks - value.UtcTicksOfLocal();
    return FormatCustom(format, fields);
}

// On a false return, result is left untouched. Conflicting styles throw instead, because they are
// an error of the caller and not of the text.
bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
    if (HasStyle(styles, DateTimeStyles::AssumeLocal) && HasStyle(styles, DateTimeStyles::AssumeUniversal))
        throw ArgumentException("The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together.",
                                "style");
    ParsedText parsed;
    if (!ReadText(text, parsed)) return false;
    bool toUniversal = HasStyle(styles, DateTimeStyles::AdjustToUniversal);

    // Treats the text as if it ended in 'Z', so the branch below handles both cases alike.
    if (!parsed.hasZone && HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        parsed.hasZone = true;
        parsed.zoneIsZ = true;
    }
    if (parsed.hasZone) {
        // The offset is local minus UTC, so 12:00 at +02:00 becomes 10:00. A date near either end
        // of the range can fall outside it here, hence the check.
        int64_t utc = parsed.ticks - parsed.offsetTicks;
        if (utc < MinTicks || utc > MaxTicks) return false;
        // The result is UTC if that was asked for, or if a 'Z' is to be kept under RoundtripKind;
        // any other zoned text is converted to local time.
        if (toUniversal || (parsed.zoneIsZ && HasStyle(styles, DateTimeStyles::RoundtripKind)))
            result = DateTime(RawTag{}, utc, DateTimeKind::Utc, false);
        else
            result = LocalFromUtcTicks(utc);
        return true;
    }
    if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
        DateTime local(RawTag{}, parsed.ticks, DateTimeKind::Local, false);
        result = toUniversal ? local.ToUniversalTime() : local;
        return true;
    }
    // With no zone and no assumption, the wall time is kept as written and marked Unspecified.
    result = DateTime(RawTag{}, parsed.ticks, DateTimeKind::Unspecified, false);
    return true;
}

// Text that is well formed but out of range gives the same FormatException as malformed text,
// since TryParse does not tell them apart.
DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    DateTime result;
    if (!TryParse(text, result, styles)) throw FormatException("String was not recognized as a valid DateTime.");
    return result;
}

}  // namespace Core
