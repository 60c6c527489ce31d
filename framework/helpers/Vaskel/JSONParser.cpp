// Token by token over UTF-8 text; what a value becomes is decided by the requested type, never by the text alone.
#include "framework/helpers/Vaskel/JSONParser.h"

#include <cstdint>
#include <vector>

#include "core/errors/Exception.h"
#include "core/text/NumberParse.h"
#include "core/types/Array.h"
#include "core/types/Collections.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/Json.h"
#include "framework/helpers/Vaskel/JsonText.h"
#include "framework/helpers/Vaskel/JsonValueConversion.h"

namespace Vaskel {

namespace {

using Core::KnownTypes;
using Core::Object;
using Core::Type;

// Builds objects from JSON text in one forward pass, with all methods sharing a byte position.
// Parse calls ParseValue, which takes a token and passes on to the reader for an object, array,
// text or number; the readers call back for nested values. NextToken leaves opening brackets,
// quotes, colons and numbers in the text for the reader, but consumes commas, closing brackets and
// words such as true. A reader must therefore start exactly where NextToken stopped. Some
// malformed input yields an empty object, other input throws.
[[noreturn]] void ThrowEndOfText() { throw Core::FormatException("Unexpected end of JSON text."); }

// Gives -1 for a character that is no hex digit, which ParseString turns into an exception; 'b'
// gives 11.
int HexDigit(char32_t character) {
    if (character >= '0' && character <= '9') return static_cast<int>(character - '0');
    if (character >= 'a' && character <= 'f') return static_cast<int>(character - 'a' + 10);
    if (character >= 'A' && character <= 'F') return static_cast<int>(character - 'A' + 10);
    return -1;
}

// Narrows the view without copying, so the result is valid only as long as the text behind it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && Detail::IsWhiteSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && Detail::IsWhiteSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Enum.Parse, case-sensitive: a member name, names joined by commas (OR-ed), or a number.
Object ParseEnumText(const Type* enumType, std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        throw Core::ArgumentException("Must specify valid information for parsing in the string.", "value");
    // A member name cannot start with a digit or a sign, so the first character settles whether
    // this is a number.
    const char first = trimmed.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        return enumType->EnumFromInteger(Core::ParseInt64(trimmed));
    }
    std::int64_t combined = 0;
    std::string_view rest = trimmed;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = Trimmed(rest.substr(0, comma));
        // An empty name, as in "A,,B" or after a last comma, is refused like an unknown one.
        const Core::ConstantInfo* member = name.empty() ? nullptr : enumType->GetConstant(name);
        if (!member) throw Core::ArgumentException("Requested value '" + std::string(text) + "' was not found.");
        // Names with the values 1 and 4 combine to 5.
        combined |= enumType->EnumToInteger(member->Value());
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return enumType->EnumFromInteger(combined);
}

// The box carries T as its type, so ParseNumber must choose T to match the request exactly;
// ParseClass drops a value whose type differs from its field's.
template <class T>
Object ParsedInteger(const std::string& word) {
    T value{};
    Core::TryParseInteger(word, Core::NumberStyles::Integer, value);  // a failed parse leaves 0
    return Object::Box(value);
}

// The comparison is case-sensitive. NextToken uses it to call such a word a number, and
// ParseNumber to make an untyped one a float.
bool IsNonFiniteWord(std::string_view word) { return word == "Infinity" || word == "-Infinity" || word == "NaN"; }

// The outcome of the parse is not checked, so bad number text raises no error here.
Object ParsedFloat(const std::string& word) {
    float value = 0.0f;
    Core::TryParseFloat(word, value);
    return Object::Box(value);
}

Object ParsedDouble(const std::string& word) {
    double value = 0.0;
    Core::TryParseDouble(word, value);
    return Object::Box(value);
}

}  // namespace

// Holds one nesting level for as long as a reader runs. The destructor gives the level back on
// every way out, early returns and exceptions included, so the limit bounds the recursion and not
// the number of objects in the text.
class JSONParser::DepthGuard {
public:
    explicit DepthGuard(JSONParser& parser) : parser(parser) {
        // Tested before the increment: when a constructor throws, its destructor does not run, so
        // a level already counted would never be given back.
        if (parser.depth >= MaxDepth) {
            throw Core::FormatException("The JSON text is nested more than " + std::to_string(MaxDepth) +
                                        " levels deep.");
        }
        ++parser.depth;
    }
    ~DepthGuard() { --parser.depth; }
    // A copy would take the level back twice for a single increment.
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    JSONParser& parser;
};

const Type* JSONParser::objectType() { return KnownTypes::Object(); }
const Type* JSONParser::dictionaryType() { return KnownTypes::DictionaryOfT(); }
const Type* JSONParser::defaultDictionaryType() { return Core::TypeOf<JsonDictionary>(); }

// Reads a single value and stops behind it. A null type throws from ParseValue.
Object JSONParser::Parse(std::string_view text, const Type* type) {
    JSONParser parser(text);
    // A local object with a destructor resets the parser whether ParseValue returns or throws.
    struct Disposer {
        JSONParser& parser;
        ~Disposer() { parser.Dispose(); }
    } disposer{parser};
    return parser.ParseValue(type);
}

// Only lets go of the view; the text itself belongs to the caller.
void JSONParser::Dispose() noexcept {
    json = {};
    position = 0;
}

// Looks without moving. It throws at the end of the text, so a caller that allows the end must
// test AtEnd first.
char32_t JSONParser::PeekChar() const {
    if (AtEnd()) ThrowEndOfText();
    return Detail::DecodeUtf8(json, position).code;
}

char32_t JSONParser::NextChar() {
    if (AtEnd()) ThrowEndOfText();
    const Detail::DecodedChar decoded = Detail::DecodeUtf8(json, position);
    // The position counts bytes, so a two-byte character moves it by 2.
    position += decoded.length;
    return decoded.code;
}

// The range test comes before the cast because a larger code point would be cut to one byte:
// U+012C would turn into 0x2C, a comma.
bool JSONParser::IsWordBreak(char32_t character) const {
    return Detail::IsWhiteSpace(character) ||
           (character < 0x80 && WORD_BREAK.find(static_cast<char>(character)) != std::string_view::npos);
}

void JSONParser::EatWhitespace() {
    // The first look fails at the end of the text: a value cut off right before a token is an error, while
    // trailing white space is not.
    while (Detail::IsWhiteSpace(PeekChar())) {
        NextChar();
        // Leaves before the next PeekChar, which would throw at the end.
        if (AtEnd()) break;
    }
}

// Stops in front of the breaking character, which stays for the next token. The word is empty when
// the first character already breaks.
std::string JSONParser::NextWord() {
    std::string word;
    while (!IsWordBreak(PeekChar())) {
        Detail::AppendUtf8(word, NextChar());
        // A word that reaches the end of the text, such as a lone 12, is complete and no error.
        if (AtEnd()) break;
    }
    return word;
}

// Callers depend on what is left in place: after COLON they must call NextChar themselves, after
// COMMA or a closing bracket they must not.
JSONParser::TOKEN JSONParser::NextToken() {
    EatWhitespace();
    if (AtEnd()) return TOKEN::NONE;
    const char32_t next = PeekChar();
    switch (next) {
        case '{':
            return TOKEN::CURLY_OPEN;
        case '}':
            NextChar();
            return TOKEN::CURLY_CLOSE;
        case '[':
            return TOKEN::SQUARED_OPEN;
        case ']':
            NextChar();
            return TOKEN::SQUARED_CLOSE;
        case ',':
            NextChar();
            return TOKEN::COMMA;
        case '"':
            return TOKEN::STRING;
        case ':':
            return TOKEN::COLON;
        default:
            break;
    }
    if (next == '-' || (next >= '0' && next <= '9')) return TOKEN::NUMBER;
    // Kept so that a non-finite word can be put back, since ParseNumber reads the word again from
    // its start.
    const std::size_t wordStart = position;
    const std::string word = NextWord();
    // The writer puts non-finite floats as these words; left in place for the number reader.
    if (IsNonFiniteWord(word)) {
        position = wordStart;
        return TOKEN::NUMBER;
    }
    if (word == "false") return TOKEN::FALSE;
    if (word == "true") return TOKEN::TRUE;
    if (word == "null") return TOKEN::NULL_;
    return TOKEN::NONE;
}

Object JSONParser::ParseValue(const Type* type) {
    if (!type) throw Core::ArgumentNullException("type");
    // Taken before the converter test because it also skips white space, which brings the position
    // to the opening brace that ParseDictionary steps over.
    const TOKEN token = NextToken();
    // A converted type is always read as the dictionary its converter wrote, whatever the token says.
    if (Json::JsonConverters().ContainsKey(type)) return ParseDictionary(defaultDictionaryType());
    return ParseByToken(token, type);
}

// Expects the token to be taken already. True and false are boxed whatever type was asked for, and
// null, NONE and stray punctuation give an empty object.
Object JSONParser::ParseByToken(TOKEN token, const Type* type) {
    switch (token) {
        case TOKEN::CURLY_OPEN:
            return ParseObject(type);
        case TOKEN::SQUARED_OPEN:
            return ParseArray(type);
        case TOKEN::STRING:
            return ParseString(type);
        case TOKEN::NUMBER:
            return ParseNumber(type);
        case TOKEN::TRUE:
            return Object::Box(true);
        case TOKEN::FALSE:
            return Object::Box(false);
        default:
            return Object();
    }
}

Object JSONParser::ParseObject(const Type* type) {
    // Other generic types go on to ParseClass and are filled by field name.
    if (type->IsGenericType() && type->GetGenericTypeDefinition() == dictionaryType()) return ParseDictionary(type);
    if (type == objectType()) return ParseDictionary(defaultDictionaryType());
    return ParseClass(type);
}

// Fills a new dictionary of the requested type and, if it carries a known type tag, returns what
// the matching converter makes of it.
Object JSONParser::ParseDictionary(const Type* type) {
    DepthGuard guard(*this);
    const Modules::General::DictionaryView dictionary(type->CreateInstance());
    const Type* keyType = type->GetGenericArguments().at(0);
    const Type* valueType = type->GetGenericArguments().at(1);
    NextChar();  // the opening brace
    while (true) {
        const TOKEN token = NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::NONE) return Object();
        if (token == TOKEN::CURLY_CLOSE) break;
        // The quote or digit of a key was left in place, so the NextToken call inside ParseValue
        // sees the same token again.
        Object key = ParseValue(keyType);
        if (!key) return Object();
        if (NextToken() != TOKEN::COLON) return Object();
        NextChar();  // the colon
        const Object value = ParseValue(valueType);
        // A quoted key arrives as a string even when the dictionary has, say, integer keys, so it
        // is converted before it is stored.
        if (key.GetType() != keyType) key = Detail::ChangeType(key, keyType);
        dictionary.Set(key, value);
    }
    Object typeName;
    if (dictionary.TryGetValue(Object::Box(std::string("__type")), typeName) && typeName &&
        typeName.GetType() == KnownTypes::String()) {
        // A name without a registered converter is no error; the dictionary is then returned as
        // read, tag included.
        if (const auto* converter = Json::JsonConvertersString().Find(typeName.Unbox<std::string>())) {
            return (*converter)->Deserialize(dictionary.Source());
        }
    }
    return dictionary.Source();
}

// Creates the object first and fills its fields as their names turn up, so a field the text does
// not mention keeps its initial value.
Object JSONParser::ParseClass(const Type* type) {
    DepthGuard guard(*this);
    Object result = type->CreateInstance();
    while (true) {
        const TOKEN token = NextToken();
        switch (token) {
            case TOKEN::NONE:
                // The partly filled object is dropped, not returned.
                return Object();
            case TOKEN::CURLY_OPEN:
                NextChar();  // this object's own opening brace
                continue;
            case TOKEN::CURLY_CLOSE:
                return result;
            case TOKEN::COMMA:
                continue;
            default:
                break;
        }
        // NextToken left the opening quote in place, and ParseString steps over it.
        const std::string name = ParseString(KnownTypes::String()).Unbox<std::string>();
        if (NextToken() != TOKEN::COLON) return Object();
        NextChar();  // the colon
        const Core::FieldInfo* field = type->GetField(name);
        if (!field) {
            ParseValue(objectType());  // read past the unknown member's value
            continue;
        }
        const Object value = ParseValue(field->FieldType());
        // A value of another type is skipped, not converted: true for an int field leaves that
        // field as it was, and so does null. A field of type object takes any value.
        if (value && (value.GetType() == field->FieldType() || field->FieldType() == objectType())) {
            try {
                field->SetValue(result, value);
            } catch (const Core::InvalidOperationException&) {
                // A read-only (const) field keeps its value, as a field of another type would.
            }
        }
    }
}

Object JSONParser::ParseArray(const Type* type) {
    DepthGuard guard(*this);
    // A list of int asks for int items and an array type for its element type; a request that
    // names neither reads its items untyped.
    const Type* elementType = type->IsGenericType() ? type->GetGenericArguments().at(0) : type->GetElementType();
    if (!elementType) elementType = objectType();
    NextChar();  // the opening bracket
    // Items are gathered first because an array needs its length when it is created.
    std::vector<Object> items;
    while (true) {
        const TOKEN token = NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::NONE) return Object();
        if (token == TOKEN::SQUARED_CLOSE) break;
        // A colon is the one token that reading an item would not consume, so it would repeat forever.
        if (token == TOKEN::COLON) return Object();
        // ParseValue would not do here: it takes a token of its own, and words such as true or
        // null are already consumed by the call above.
        Object item = ParseByToken(token, elementType);
        // What adding the item to a list of the element type would refuse.
        Modules::General::Detail::CheckCollectionItem(elementType, item, item ? "value" : "item");
        items.push_back(std::move(item));
    }
    if (type->IsGenericType() && type->GetGenericTypeDefinition() == KnownTypes::ListOfT()) {
        const Object list = type->CreateInstance();
        // The view adds to the list it wraps, and the list itself is returned.
        const Core::ListView view(list);
        for (const Object& item : items) view.Add(item);
        return list;
    }
    // Any other request (object, an array type, or another generic type such as a dictionary, which no list
    // could fit either) gets an array of the element type; it never depends on which C++ lists exist.
    Object array = Core::Array::CreateInstance(elementType, items.size());
    auto elements = array.As<Core::Array>();
    for (std::size_t i = 0; i < items.size(); ++i) elements->SetValue(items[i], i);
    return array;
}

// Reads the characters up to the closing quote and only then looks at the type: an enum or a Guid
// is parsed from the text, any other request gets the plain string.
Object JSONParser::ParseString(const Type* type) {
    NextChar();  // the opening quote
    std::u16string units;
    while (!AtEnd()) {
        const char32_t character = NextChar();
        if (character == '"') break;
        if (character != '\\') {
            Detail::AppendUtf16(units, character);
            continue;
        }
        if (AtEnd()) break;
        const char32_t escaped = NextChar();
        switch (escaped) {
            case '"':
            case '\\':
            case '/':
                units += static_cast<char16_t>(escaped);
                break;
            case 'b':
                units += u'\b';
                break;
            case 'f':
                units += u'\f';
                break;
            case 'n':
                units += u'\n';
                break;
            case 'r':
                units += u'\r';
                break;
            case 't':
                units += u'\t';
                break;
            case 'u': {
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = HexDigit(NextChar());
                    if (digit < 0) throw Core::FormatException("Could not find any recognizable digits.");
                    code = code * 16 + digit;
                }
                units += static_cast<char16_t>(code);
                break;
            }
            default:
                break;  // an unknown escape is dropped with its backslash
        }
    }
    const std::string text = Detail::Utf16ToUtf8(units);
    if (type->IsEnum()) return ParseEnumText(type, text);
    if (type == Core::TypeOf<Core::Guid>()) return Object::Box(Core::Guid::Parse(text));
    return Object::Box(text);
}

// Reads the number's word and boxes it as the requested type, because callers such as ParseClass
// compare types exactly.
Object JSONParser::ParseNumber(const Type* type) {
    const std::string word = NextWord();
    // An enum may be written as its number as well as by name; this branch takes the number and
    // ParseString the name.
    if (type->IsEnum()) {
        std::int32_t value = 0;
        Core::TryParseInt32(word, value);
        return type->EnumFromInteger(value);
    }
    if (type == KnownTypes::Int32()) return ParsedInteger<std::int32_t>(word);
    if (type == KnownTypes::UInt32()) return ParsedInteger<std::uint32_t>(word);
    if (type == KnownTypes::Int64()) return ParsedInteger<std::int64_t>(word);
    if (type == KnownTypes::UInt64()) return ParsedInteger<std::uint64_t>(word);
    if (type == KnownTypes::Byte()) return ParsedInteger<std::uint8_t>(word);
    if (type == KnownTypes::SByte()) return ParsedInteger<std::int8_t>(word);
    if (type == KnownTypes::Single()) return ParsedFloat(word);
    if (type == KnownTypes::Double()) return ParsedDouble(word);
    // Untyped: a decimal point makes a float, anything else an int, so "1E5" is an int that does not parse.
    if (word.find('.') != std::string::npos || IsNonFiniteWord(word)) return ParsedFloat(word);
    // Untyped 3 becomes an Int32 here, while 3.0 has already left as a float.
    return ParsedInteger<std::int32_t>(word);
}

}  // namespace Vaskel
