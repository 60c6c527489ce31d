// The exact DateTime parse: the text must follow a fixed-width format to the character, so outside input that
// drifts from it (a space, a zone, a missing digit) is refused instead of being read some other way.
#include <cstddef>
#include <cstdint>

#include "core/errors/Exception.h"
#include "core/time/DateTime.h"

namespace Core {

namespace {

struct ExactFields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fractionTicks = 0;
};

// Exactly `width` digits at text[pos], moving pos past them.
bool ReadDigits(std::string_view text, size_t& pos, size_t width, int64_t& value) {
    if (text.size() - pos < width) return false;
    value = 0;
    for (size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += width;
    return true;
}

size_t RunLength(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return end - pos;
}

// The field a specifier letter fills and the only width it accepts; nullptr for a literal.
int* FieldOf(char letter, ExactFields& fields, size_t& width) {
    switch (letter) {
        case 'y':
            width = 4;
            return &fields.year;
        case 'M':
            width = 2;
            return &fields.month;
        case 'd':
            width = 2;
            return &fields.day;
        case 'H':
            width = 2;
            return &fields.hour;
        case 'm':
            width = 2;
            return &fields.minute;
        case 's':
            width = 2;
            return &fields.second;
        default:
            return nullptr;
    }
}

bool ReadExact(std::string_view text, std::string_view format, ExactFields& fields) {
    size_t pos = 0;
    for (size_t f = 0; f < format.size();) {
        const char letter = format[f];
        const size_t run = RunLength(format, f);
        int64_t value = 0;
        if (letter == 'f') {
            if (run > 7 || !ReadDigits(text, pos, run, value)) return false;
            for (size_t scale = run; scale < 7; ++scale) value *= 10;
            fields.fractionTicks = value;
            f += run;
            continue;
        }
        size_t width = 0;
        if (int* field = FieldOf(letter, fields, width)) {
            if (run != width || !ReadDigits(text, pos, width, value)) return false;
            *field = static_cast<int>(value);
            f += run;
            continue;
        }
        if (pos >= text.size() || text[pos] != letter) return false;
        ++pos;
        ++f;
    }
    return pos == text.size();
}

bool InRange(const ExactFields& f) {
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1) return false;
    if (f.day > DateTime::DaysInMonth(f.year, f.month)) return false;
    return f.hour <= 23 && f.minute <= 59 && f.second <= 59;
}

}  // namespace

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    ExactFields fields;
    if (format.empty() || !ReadExact(text, format, fields) || !InRange(fields)) return false;
    result = DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second)
                 .AddTicks(fields.fractionTicks);
    return true;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateTime result;
    if (!TryParseExact(text, format, result)) throw FormatException("String was not recognized as a valid DateTime.");
    return result;
}

}  // namespace Core
