// The compact JSON reader: reads text into a requested runtime type through the type's descriptor (public fields
// by exact name, typed dictionaries and lists, arrays, enums, GUIDs, exact numeric kinds, converters).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/types/TypeOf.h"

namespace Vaskel {

// One parser per read. Most malformed input reads as none; the errors it does raise are listed at Parse.
class JSONParser {
public:
    enum class TOKEN {
        NONE = 0,
        CURLY_OPEN = 1,
        CURLY_CLOSE = 2,
        SQUARED_OPEN = 3,
        SQUARED_CLOSE = 4,
        COLON = 5,
        COMMA = 6,
        STRING = 7,
        NUMBER = 8,
        TRUE = 9,
        FALSE = 10,
        NULL_ = 11,  // the literal null (NULL itself is a C macro)
    };

    static constexpr std::string_view WORD_BREAK = "{}[],:\"";
    // Objects and arrays nested deeper than this fail with FormatException, so outside text cannot exhaust the
    // stack.
    static constexpr int MaxDepth = 512;

    static const Core::Type* objectType();             // System.Object, the root type
    static const Core::Type* dictionaryType();         // Dictionary`2, the open definition
    static const Core::Type* defaultDictionaryType();  // Dictionary<string, object> (Vaskel::JsonDictionary)

    // The value of text read as type, or none. Fails with FormatException when the text is empty or ends where
    // a token is awaited, for a cut-off or non-hexadecimal \u escape, and past MaxDepth; with ArgumentException
    // for an unknown enum name or a dictionary value of the wrong type; with FormatException for a malformed
    // GUID; with the conversion errors for a key that does not convert; with the converters' errors.
    static Core::Object Parse(std::string_view text, const Core::Type* type);

    explicit JSONParser(std::string_view text) : json(text) {}
    JSONParser(const JSONParser&) = delete;
    JSONParser& operator=(const JSONParser&) = delete;

    Core::Object ParseValue(const Core::Type* type);
    // Releases the text; the parser reads as at the end afterwards.
    void Dispose() noexcept;

private:
    class DepthGuard;

    bool AtEnd() const noexcept { return position >= json.size(); }
    char32_t PeekChar() const;
    char32_t NextChar();
    bool IsWordBreak(char32_t character) const;
    void EatWhitespace();
    std::string NextWord();
    TOKEN NextToken();

    Core::Object ParseByToken(TOKEN token, const Core::Type* type);
    Core::Object ParseObject(const Core::Type* type);
    Core::Object ParseDictionary(const Core::Type* type);
    Core::Object ParseClass(const Core::Type* type);
    Core::Object ParseArray(const Core::Type* type);
    Core::Object ParseString(const Core::Type* type);
    Core::Object ParseNumber(const Core::Type* type);

    std::string_view json;
    std::size_t position = 0;
    int depth = 0;
};

}  // namespace Vaskel
