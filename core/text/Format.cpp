// Parses composite format strings the way the runtime's string.Format does and appends each hole's text.
#include "core/text/Format.h"

#include "core/errors/Exception.h"

namespace Core {

namespace {

// Limits of the runtime's parser: larger indexes or widths are malformed, not merely out of range.
constexpr std::size_t INDEX_LIMIT = 1'000'000;
constexpr std::size_t WIDTH_LIMIT = 1'000'000;

[[noreturn]] void ThrowMalformed() { throw FormatException("Input string was not in a correct format."); }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: "é" is two
// bytes but counts as one.
std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char ch : text) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Needs at least one digit at pos and leaves pos on the first character after the number. Testing
// the limit after each digit also rules out overflow: value is below 1,000,000 before it is
// multiplied, so it never exceeds 9,999,999.
std::size_t ReadNumber(std::string_view format, std::size_t& pos, std::size_t limit) {
    if (pos >= format.size() || !IsDigit(format[pos])) ThrowMalformed();
    std::size_t value = 0;
    do {
        value = value * 10 + static_cast<std::size_t>(format[pos] - '0');
        if (value >= limit) ThrowMalformed();
        ++pos;
    } while (pos < format.size() && IsDigit(format[pos]));
    return value;
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
    while (pos < format.size() && format[pos] == ' ') ++pos;
}

}  // namespace

void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    out.reserve(out.size() + format.size() + args.size() * 8);
    std::size_t pos = 0;
    const std::size_t length = format.size();
    while (true) {
        // Literal text up to the next hole, with "{{" and "}}" unescaped.
        while (pos < length) {
            const std::size_t brace = format.find_first_of("{}", pos);
            if (brace == std::string_view::npos) {
                out.append(format, pos, std::string_view::npos);
                pos = length;
                break;
            }
            out.append(format, pos, brace - pos);
            pos = brace;
            const char ch = format[pos];
            // Pairs are taken from the left, so "{{{0}" writes one brace and then opens a hole. A
            // '{' at the very end gets past this test and is rejected by ReadNumber, which finds
            // no digit.
            if (pos + 1 < length && format[pos + 1] == ch) {
                out += ch;
                pos += 2;
                continue;
            }
            if (ch == '}') ThrowMalformed();
            break;
        }
        if (pos >= length) return;

        ++pos;  // the hole's '{'
        const std::size_t index = ReadNumber(format, pos, INDEX_LIMIT);
        // Spaces may follow the index but not precede it: "{0 }" parses, "{ 0}" is malformed.
        SkipSpaces(format, pos);

        std::size_t width = 0;
        bool leftAlign = false;
        if (pos < length && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            if (pos < length && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            width = ReadNumber(format, pos, WIDTH_LIMIT);
            SkipSpaces(format, pos);
        }

        // A view into format, left empty when the hole has no ':' part.
        std::string_view itemFormat;
        if (pos < length && format[pos] == ':') {
            const std::size_t start = ++pos;
            while (true) {
                if (pos >= length || format[pos] == '{') ThrowMalformed();
                if (format[pos] == '}') break;
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        } else if (pos >= length || format[pos] != '}') {
            ThrowMalformed();
        }
        ++pos;  // the hole's '}'

        // Tested only once the whole hole has parsed, so a malformed hole is reported as such even
        // if its index is also too large. Text before the hole is already in out when this throws.
        if (index >= args.size()) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                "list.");
        }
        // The argument writes straight into out, so its start is remembered to measure and pad it
        // afterwards. With "{0,5:F1}" and 12.5, four characters are written and one space is
        // inserted at start, giving " 12.5"; with -5 the space goes at the end. Text already as
        // wide as the width is kept whole, never cut.
        const std::size_t start = out.size();
        args[index].append(out, args[index].value, itemFormat);
        if (width > 0) {
            const std::size_t written = CountCodePoints(std::string_view(out).substr(start));
            if (written < width) {
                const std::size_t padding = width - written;
                if (leftAlign) {
                    out.append(padding, ' ');
                } else {
                    out.insert(start, padding, ' ');
                }
            }
        }
    }
}

}  // namespace Core
