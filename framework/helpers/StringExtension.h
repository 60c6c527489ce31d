// Text helpers: null-tolerant tests and parsing, character removal, snake_case, short number forms.
//
// Text is UTF-8. A `const std::string*` argument stands for a string that may be absent (null); where the result
// of an absent input is absent too, that form returns std::optional. Unless a function says otherwise, a
// "character" is one byte (char), and indices are byte offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Modules::General::StringExtension {

inline constexpr char ASCII_NL = '\n';  // code 10
inline constexpr char ASCII_WS = ' ';   // code 32

inline bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
inline bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
inline bool IsNullOrEmpty(std::nullptr_t) { return true; }
inline bool IsNullOrEmpty(const std::string* s) { return s == nullptr || s->empty(); }
inline bool IsNullOrEmpty(const std::optional<std::string>& s) { return !s || s->empty(); }

// Decimal Int32 text: optional sign and surrounding white space, invariant culture (the game's only culture).
// defaultValue when the text is absent or does not parse (overflow included); never throws.
int ParseInt(std::string_view text, int defaultValue = 0);
int ParseInt(const std::string* text, int defaultValue = 0);
// Floating-point text: sign, '.' decimal point, ',' group separators before it, exponent; defaultValue on failure.
float ParseFloat(std::string_view text, float defaultValue = 0.0f);
float ParseFloat(const std::string* text, float defaultValue = 0.0f);
// As ParseInt for 0 .. 65535.
uint16_t ParseUShort(std::string_view text, uint16_t defaultValue = 0);
uint16_t ParseUShort(const std::string* text, uint16_t defaultValue = 0);

// s without any occurrence of the byte removeChar; absent for absent.
std::string RemoveChars(std::string_view s, char removeChar);
std::optional<std::string> RemoveChars(const std::string* s, char removeChar);
std::string RemoveCharsNewline(std::string_view s);
std::optional<std::string> RemoveCharsNewline(const std::string* s);
// Only the space character (32) goes; tabs and other white space stay.
std::string RemoveCharsWhiteSpace(std::string_view s);
std::optional<std::string> RemoveCharsWhiteSpace(const std::string* s);
// Keeps every byte of code 32 or more (so all multi-byte UTF-8 characters) and the newline; drops the rest.
std::string RemoveCharsControl(std::string_view s);
std::optional<std::string> RemoveCharsControl(const std::string* s);

// Each upper-case letter becomes its invariant lower-case form, preceded by '_' unless it is the first character:
// "SoundVolume" -> "sound_volume", "ABC" -> "a_b_c". Works on code points; capitals are known for Latin (ASCII,
// Latin-1, Latin Extended-A), Greek and Cyrillic, other characters are copied unchanged.
std::string PascalToSnakeCase(std::string_view s);
// The invariant lower-case form of one code point (a capital of the blocks above), else the code point itself.
char32_t ToLowerInvariant(char32_t codePoint);

// The last occurrence of find (ordinal) replaced by replace; source unchanged when find does not occur.
std::string ReplaceLastOccurrence(std::string_view source, std::string_view find, std::string_view replace);

// Byte index of the first / last byte for which callback returns true; -1 when none.
int IndexOf(std::string_view s, const std::function<bool(char)>& callback);
int LastIndexOf(std::string_view s, const std::function<bool(char)>& callback);

// Every run of ASCII digits of length L >= 4 is shortened, digits cut and never rounded: L <= 6 keeps the first
// L - 3 digits and adds 'k', L >= 7 keeps the first L - 6 and adds 'M'; when at most two digits are kept and the
// first cut digit is not '0', it follows after '.'. "Score 12345 of 1234567" -> "Score 12.3k of 1.2M",
// "1034" -> "1k", "1234567890" -> "1234M"; "999" and "1,234" are unchanged.
std::string GetShortNumberForm(std::string_view s);

}  // namespace Modules::General::StringExtension
