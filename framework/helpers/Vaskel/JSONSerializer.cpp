// Writes any Object: converters first, then strings, booleans, lists, dictionaries, numbers, enums, GUIDs and
// finally classes by their public instance fields.
#include "framework/helpers/Vaskel/JSONSerializer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "core/text/NumberParse.h"
#include "core/types/Collections.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/Json.h"
#include "framework/helpers/Vaskel/JsonText.h"

namespace Vaskel {

namespace {

using Core::KnownTypes;
using Core::Object;
using Core::Type;

// The shortest of the two precisions that reads back to the same value: 7 then 9 digits for a float.
std::string ExactFloatText(float value) {
    // 16777216 rounds to 16777220 at seven digits, which reads back as a different float, so the
    // comparison fails and nine digits are written. 0.1f passes with seven.
    std::string text = Core::FormatNumber(value, "G7");
    float back = 0.0f;
    if (Core::TryParseFloat(text, back) && back == value) return text;
    return Core::FormatNumber(value, "G9");
}

// 15 then 17 digits for a double.
std::string ExactDoubleText(double value) {
    // 0.1 + 0.2 becomes 0.3 at 15 digits, which is another double, so that sum is written with 17.
    std::string text = Core::FormatNumber(value, "G15");
    double back = 0.0;
    if (Core::TryParseDouble(text, back) && back == value) return text;
    return Core::FormatNumber(value, "G17");
}

// Tests and writes in one call: true means the digits are already in out, false that out is
// untouched and the caller must try the other kinds.
bool AppendInteger(std::string& out, const Object& value) {
    const Type* type = value.GetType();
    if (type == KnownTypes::Int32()) {
        Core::AppendNumber(out, value.Unbox<std::int32_t>());
    } else if (type == KnownTypes::UInt32()) {
        Core::AppendNumber(out, value.Unbox<std::uint32_t>());
    } else if (type == KnownTypes::Int64()) {
        Core::AppendNumber(out, value.Unbox<std::int64_t>());
    } else if (type == KnownTypes::UInt64()) {
        Core::AppendNumber(out, value.Unbox<std::uint64_t>());
    } else if (type == KnownTypes::Int16()) {
        Core::AppendNumber(out, value.Unbox<std::int16_t>());
    } else if (type == KnownTypes::UInt16()) {
        Core::AppendNumber(out, value.Unbox<std::uint16_t>());
    } else if (type == KnownTypes::Byte()) {
        Core::AppendNumber(out, value.Unbox<std::uint8_t>());
    } else if (type == KnownTypes::SByte()) {
        Core::AppendNumber(out, value.Unbox<std::int8_t>());
    } else {
        return false;
    }
    return true;
}

// Enum.ToString(): the first member with the value, else the number.
std::string EnumMemberName(const Type* type, const Object& value) {
    const std::int64_t number = type->EnumToInteger(value);
    for (const Core::ConstantInfo& member : type->GetConstants()) {
        if (type->EnumToInteger(member.Value()) == number) return member.Name();
    }
    // A combination of flags without a member of its own ends here: 3 with members 1 and 2 gives
    // 3, which SerializeOther still writes in quotes.
    return Core::FormatNumber(number, "");
}

// Counts the containers open on the current path in the writer's own depth field, held by
// reference. Leaving a scope takes its level off again, also during an exception, so siblings do
// not add up.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth(depth) {
        // Tested before counting: 512 nested containers pass and the next one throws. No
        // destructor runs for a constructor that throws, so the count must not have been raised
        // yet.
        if (depth >= JSONSerializer::MaxDepth) {
            throw Core::InvalidOperationException("The value is nested more than " +
                                                  std::to_string(JSONSerializer::MaxDepth) +
                                                  " levels deep; does it refer to itself?");
        }
        ++depth;
    }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth;
};

}  // namespace

std::atomic<bool> JSONSerializer::SerializeEnumAsString{false};

std::string JSONSerializer::Serialize(const Object& obj) {
    // Its destructor runs after the result has been made, or while an exception leaves, so the
    // flag stays in force for the whole write.
    struct ResetFlag {
        ~ResetFlag() { SerializeEnumAsString = false; }
    } reset;
    JSONSerializer serializer;
    serializer.SerializeValue(obj);
    // A member is not moved by a plain return; without std::move the text would be copied.
    return std::move(serializer.builder);
}

// Taken by value because the loop replaces it with each converter's result. That result is looked
// up again, so converters can chain or yield null. The loop ends at a type without a converter, so
// a converter must not hand back a value of its own type.
void JSONSerializer::SerializeValue(Object value) {
    while (true) {
        if (!value) {
            builder += "null";
            return;
        }
        const auto* converter = Json::JsonConverters().Find(value.GetType());
        if (!converter) break;
        value = (*converter)->Serialize(value);
    }
    // The first match wins: an object that counts as a list is written as an array, and its public
    // fields are not looked at.
    const Type* type = value.GetType();
    if (type == KnownTypes::String()) {
        SerializeString(value.Unbox<std::string>());
    } else if (type == KnownTypes::Boolean()) {
        builder += value.Unbox<bool>() ? "true" : "false";
    } else if (Core::ListView::IsList(value)) {
        SerializeArray(value);
    } else if (Modules::General::DictionaryView::IsDictionary(value)) {
        SerializeDictionary(value);
    } else if (type == KnownTypes::Char()) {
        const char16_t unit = value.Unbox<char16_t>();
        SerializeUnits(std::u16string_view(&unit, 1));
    } else {
        SerializeOther(value);
    }
}

void JSONSerializer::SerializeString(std::string_view text) { SerializeUnits(Detail::Utf8ToUtf16(text)); }

void JSONSerializer::SerializeUnits(std::u16string_view units) {
    static constexpr char hex[] = "0123456789abcdef";
    builder += '"';
    for (const char16_t unit : units) {
        switch (unit) {
            case u'\b':
                builder += "\\b";
                break;
            case u'\t':
                builder += "\\t";
                break;
            case u'\n':
                builder += "\\n";
                break;
            case u'\f':
                builder += "\\f";
                break;
            case u'\r':
                builder += "\\r";
                break;
            case u'"':
                builder += "\\\"";
                break;
            case u'\\':
                builder += "\\\\";
                break;
            default:
                if (unit >= 32 && unit <= 126) {
                    builder += static_cast<char>(unit);
                } else {
                    builder += "\\u";
                    for (int shift = 12; shift >= 0; shift -= 4) builder += hex[(unit >> shift) & 0xF];
                }
                break;
        }
    }
    builder += '"';
}

void JSONSerializer::SerializeArray(const Object& list) {
    DepthGuard guard(depth);
    const Core::ListView items(list);
    builder += '[';
    for (std::size_t i = 0; i < items.Count(); ++i) {
        if (i > 0) builder += ',';
        // A null element is written as null, so the later elements keep their positions.
        SerializeValue(items.Get(i));
    }
    builder += ']';
}

void JSONSerializer::SerializeDictionary(const Object& dictionary) {
    DepthGuard guard(depth);
    SerializeEntries(Modules::General::DictionaryView(dictionary).Entries());
}

// Shared by dictionaries and classes. Keys take the same path as values, so converters and the
// enum flag apply to them too. The callers already hold the DepthGuard; another one here would
// count each level twice.
void JSONSerializer::SerializeEntries(const std::vector<std::pair<Object, Object>>& entries) {
    builder += '{';
    bool first = true;
    for (const auto& [key, value] : entries) {
        if (!first) builder += ',';
        first = false;
        SerializeValue(key);
        builder += ':';
        SerializeValue(value);
    }
    builder += '}';
}

void JSONSerializer::SerializeOther(const Object& value) {
    const Type* type = value.GetType();
    if (type == KnownTypes::Single()) {
        builder += ExactFloatText(value.Unbox<float>());
    } else if (AppendInteger(builder, value)) {
        // written
    } else if (type == KnownTypes::Double()) {
        builder += ExactDoubleText(value.Unbox<double>());
    } else if (type->IsEnum()) {
        if (SerializeEnumAsString) {
            SerializeString(EnumMemberName(type, value));
        } else {
            // Written as an int: an enum of another width does not unbox to one.
            if (type->GetEnumUnderlyingType() != KnownTypes::Int32()) throw Core::InvalidCastException();
            Core::AppendNumber(builder, static_cast<std::int32_t>(type->EnumToInteger(value)));
        }
    } else if (type == Core::TypeOf<Core::Guid>()) {
        SerializeString(value.Unbox<Core::Guid>().ToString());
    } else {
        SerializeClass(value);
    }
}

void JSONSerializer::SerializeClass(const Object& value) {
    DepthGuard guard(depth);
    std::vector<std::pair<Object, Object>> members;
    std::vector<std::string> names;
    for (const Core::FieldInfo* field :
         value.GetType()->GetFields(Core::BindingFlags::Public | Core::BindingFlags::Instance)) {
        // A field hidden by a derived field of the same name is not written a second time.
        if (std::find(names.begin(), names.end(), field->Name()) != names.end()) continue;
        // Recorded before the null test, so a field that is null still keeps a later one of the
        // same name out.
        names.push_back(field->Name());
        Object member = field->GetValue(value);
        // Null fields are left out altogether, unlike null dictionary values and list elements; an
        // object with nothing but null fields becomes {}.
        if (!member) continue;
        members.emplace_back(Object::Box(field->Name()), std::move(member));
    }
    SerializeEntries(members);
}

}  // namespace Vaskel
