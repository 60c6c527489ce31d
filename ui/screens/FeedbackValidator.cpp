// The feedback text's matchers: linear scans that give what the patterns' first match at the start would.
#include "ui/screens/FeedbackValidator.h"

#include <vector>

#include "core/text/Utf8.h"

namespace {

// Scans feedback text by hand, one character at a time, to accept it as typed input or turn it
// into a name. The input and name matchers return how many bytes fit from the start, and callers
// compare that with the full size to demand a whole match. TryGetName chains the rest: trim,
// collapse runs of white space, match, then check the length. No state is kept between calls.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsWhiteSpaceCode(char32_t code) {
    if ((code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 || code == 0x1680) return true;
    if (code >= 0x2000 && code <= 0x200A) return true;
    return code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
}

// Every non-overlapping occurrence of run in text, left to right, becomes one space.
std::string ReplaceAll(const std::string& text, const std::string& run) {
    std::string out;
    std::size_t from = 0;
    // The run must not be empty: find would then return the same position forever.
    for (std::size_t at = text.find(run); at != std::string::npos; at = text.find(run, from)) {
        out.append(text, from, at - from);
        out += ' ';
        // The search goes on in the source text past the run, so an inserted space never becomes
        // part of a later match.
        from = at + run.size();
    }
    out.append(text, from);
    return out;
}

}  // namespace

// Stops at the first character that breaks the pattern: "a b" gives 3 and "a " gives 2, but "a  b"
// gives 1, because its first space is followed by another.
std::size_t FeedbackValidator::InputMatchLength(std::string_view text) {
    if (text.empty() || !IsNameCharacter(text[0])) return 0;
    std::size_t at = 1;
    // A space may not be followed by another; one at the very end is allowed.
    while (at < text.size() &&
           (IsNameCharacter(text[at]) || (text[at] == ' ' && (at + 1 == text.size() || text[at + 1] != ' ')))) {
        ++at;
    }
    return at;
}

// Stricter than the input matcher at the end of the text: "a " gives 1 here, not 2, as no class
// character follows the space.
std::size_t FeedbackValidator::NameMatchLength(std::string_view text) {
    if (text.empty() || !IsNameCharacter(text[0])) return 0;
    std::size_t at = 1;
    // A space must be followed by a class character.
    while (at < text.size() &&
           (IsNameCharacter(text[at]) || (text[at] == ' ' && at + 1 < text.size() && IsNameCharacter(text[at + 1])))) {
        ++at;
    }
    return at;
}

std::size_t FeedbackValidator::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Core::Utf8Char decoded = Core::DecodeUtf8(text, at);
        // Codes above 0xFFFF take a surrogate pair in UTF-16, hence two units.
        units += decoded.valid && decoded.code > 0xFFFF ? 2 : 1;
        at += decoded.length;
    }
    return units;
}

std::size_t FeedbackValidator::WhiteSpaceLength(std::string_view text, std::size_t at) {
    const Core::Utf8Char decoded = Core::DecodeUtf8(text, at);
    return decoded.valid && IsWhiteSpaceCode(decoded.code) ? decoded.length : 0;
}

std::string_view FeedbackValidator::Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t length = WhiteSpaceLength(text, begin);
        if (length == 0) break;
        begin += length;
    }
    // Inner white space moves at but not end. For "a b  " end goes to 1, then 3, and stays there;
    // text of white space only leaves end equal to begin, so the result is empty.
    std::size_t end = begin;  // just past the last character that is not white space
    for (std::size_t at = begin; at < text.size();) {
        const std::size_t length = WhiteSpaceLength(text, at);
        at += length > 0 ? length : Core::DecodeUtf8(text, at).length;
        if (length == 0) end = at;
    }
    return text.substr(begin, end - begin);
}

bool FeedbackValidator::IsInputValid(std::string_view text) {
    // A whole match holds ASCII only, where bytes and UTF-16 units agree.
    return InputMatchLength(text) == text.size() && Utf16Length(text) <= MaxInputLength;
}

bool FeedbackValidator::TryDeleteMultipleSpaces(std::string_view text, std::string& result) {
    std::vector<std::string> runs;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        std::size_t count = 0;
        for (std::size_t length; end < text.size() && (length = WhiteSpaceLength(text, end)) > 0; end += length) {
            ++count;
        }
        // Counts characters, not bytes, so a single three-byte U+3000 is no run.
        if (count >= 2) runs.emplace_back(text.substr(at, end - at));
        at = end > at ? end : at + Core::DecodeUtf8(text, at).length;
    }
    result.assign(text);
    // Each run is applied to the already shortened text: "a   b  c" becomes "a b  c" after the
    // first run and "a b c" after the second.
    for (const std::string& run : runs) result = ReplaceAll(result, run);
    return !runs.empty();
}

FeedbackValidator::Error FeedbackValidator::TryGetName(std::string_view text, std::optional<std::string>& name) {
    // Cleared first so that each error leaves no name; text must therefore not view the string
    // held in name.
    name.reset();
    std::string cleaned;
    TryDeleteMultipleSpaces(Trim(text), cleaned);
    // Tested before the match, since empty text matches 0 of 0 bytes and would end up as TooShort.
    if (cleaned.empty()) return Error::IsEmpty;
    if (NameMatchLength(cleaned) != cleaned.size()) return Error::BadFormat;
    if (Utf16Length(cleaned) < MinNameLength) return Error::TooShort;
    name = std::move(cleaned);
    return Error::None;
}
