// Reading and writing records through their descriptors, with the remote configuration's lenient number and
// enumeration forms.
#include "telemetry/abtest/AbTestDataJson.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeindex>
#include <vector>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "core/text/NumberParse.h"
#include "core/text/StringCompare.h"
#include "core/types/Collections.h"
#include "engine/math/Color.h"
#include "framework/helpers/ColorConverter.h"
#include "framework/helpers/JsonSerializer.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/helpers/PlatformTypes.h"
#include "telemetry/abtest/JsonPropertyAttribute.h"

namespace Modules::AbTest {

namespace {

using Core::KnownTypes;

// Converts values between JSON and typed objects by walking type descriptors. Read picks a branch
// by the wanted type and calls itself for list elements and dictionary entries; any other class is
// created and handed to Populate, which matches JSON keys to writable members and calls Read for
// each value. Write is the reverse walk, starting from the value's own type. A value that does not
// fit raises an exception that travels up through the nested reads until a Populate call that was
// given a skip callback catches it. Nothing is cached, so the member list is rebuilt for each
// object populated.
[[noreturn]] void ThrowConversion(const Json& node, const Core::Type* type) {
    throw Core::InvalidCastException("Error converting value " + node.dump() + " to type '" + type->FullName() + "'.");
}

// Matches a closed generic against its open definition, so that Read can recognise a list or
// dictionary whatever its arguments are.
bool IsGenericOf(const Core::Type* type, const Core::Type* definition) {
    return type->IsConstructedGenericType() && type->GetGenericTypeDefinition() == definition;
}

std::int64_t ReadInteger(const Json& node, const Core::Type* type, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    if (node.is_number_integer()) {
        // Has to come before the signed read below: an unsigned value above the signed 64-bit
        // maximum would turn negative there and could then pass as in range.
        if (node.is_number_unsigned() && node.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
            throw Core::OverflowException("Value was either too large or too small for " + type->Name() + ".");
        value = node.get<std::int64_t>();
    } else if (node.is_number_float()) {
        const double number = node.get<double>();
        // NaN also ends here, because it never equals itself; an infinity passes this test and is
        // caught by the range check.
        if (std::trunc(number) != number) ThrowConversion(node, type);
        if (number < static_cast<double>(min) || number > static_cast<double>(max))
            throw Core::OverflowException("Value was either too large or too small for " + type->Name() + ".");
        value = static_cast<std::int64_t>(number);
    } else if (node.is_string()) {
        if (!Core::TryParseInt64(node.get<std::string>(), value)) ThrowConversion(node, type);
    } else {
        ThrowConversion(node, type);
    }
    // Negative integers and numbers parsed from text have met no range check before this one, so
    // the text "3000000000" for an Int32 is stopped here.
    if (value < min || value > max)
        throw Core::OverflowException("Value was either too large or too small for " + type->Name() + ".");
    return value;
}

double ReadFloating(const Json& node, const Core::Type* type) {
    if (node.is_number()) return node.get<double>();
    double value = 0;
    if (node.is_string() && Core::TryParseDouble(node.get<std::string>(), value)) return value;
    ThrowConversion(node, type);
}

// An integer is taken as the number itself, while text may list several parts separated by commas,
// which are combined with a bitwise OR. If A is 1 and B is 4, "a, B" gives 5. A JSON float is
// refused, even a whole one.
Core::Object ReadEnum(const Json& node, const Core::Type* type) {
    if (node.is_number_integer()) return type->EnumFromInteger(node.get<std::int64_t>());
    if (!node.is_string()) ThrowConversion(node, type);
    const std::string text = node.get<std::string>();
    std::int64_t combined = 0;
    std::size_t start = 0;
    // The comparison is <= so that empty text and a trailing comma still yield one empty part,
    // which then fails as not found instead of being quietly accepted.
    while (start <= text.size()) {
        // Without a further comma, find returns npos, which is clamped to the text's length; start
        // then becomes length + 1 and the loop ends.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = Core::TrimAsciiWhiteSpace(std::string_view(text).substr(start, comma - start));
        const Core::ConstantInfo* found = nullptr;
        for (const Core::ConstantInfo& constant : type->GetConstants()) {
            if (Core::EqualsOrdinalIgnoreCase(constant.Name(), name)) {
                found = &constant;
                break;
            }
        }
        std::int64_t number = 0;
        if (found) {
            combined |= type->EnumToInteger(found->Value());
        } else if (!name.empty() && Core::TryParseInt64(name, number)) {
            combined |= number;
        } else {
            throw Core::ArgumentException("Requested value '" + text + "' was not found.");
        }
        start = comma + 1;
    }
    return type->EnumFromInteger(combined);
}

// Lets a string member take any JSON scalar; arrays and objects are errors. Null does not get this
// far, since Read has already answered it.
std::string ReadText(const Json& node, const Core::Type* type) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_boolean()) return Core::FormatBool(node.get<bool>());
    if (node.is_number_integer()) return node.dump();
    if (node.is_number_float()) return Core::FormatDouble(node.get<double>());
    ThrowConversion(node, type);
}

// The key of a dictionary entry, from the JSON property name.
Core::Object ReadKey(const std::string& text, const Core::Type* keyType) {
    if (keyType == KnownTypes::String() || keyType == KnownTypes::Object()) return Core::Object::Box(text);
    // The key is wrapped as a JSON string, so this relies on the readers that accept text: for an
    // Int32 key, "7" becomes 7, and an enumeration key may be a name or a number.
    return AbTestDataJson::Read(Json(text), keyType);
}

// What a member of type System.Object holds: the JSON scalar in its natural C++ form.
Core::Object ReadNatural(const Json& node) {
    if (node.is_null()) return {};
    if (node.is_boolean()) return Core::Object::Box(node.get<bool>());
    // Integers are boxed as 64-bit whatever their size, so code that unboxes such a member must
    // ask for std::int64_t, not a 32-bit int.
    if (node.is_number_integer()) return Core::Object::Box(node.get<std::int64_t>());
    if (node.is_number_float()) return Core::Object::Box(node.get<double>());
    if (node.is_string()) return Core::Object::Box(node.get<std::string>());
    ThrowConversion(node, KnownTypes::Object());
}

Core::Object ReadColor(const Json& node, const Core::Type* type) {
    const Quarrin::Serialization::ColorConverter converter;
    const Quarrin::Serialization::JsonSerializer serializer;
    const std::type_index cppType(*type->CppType());
    try {
        // Only JSON library errors are turned into the usual conversion error; any other exception
        // from the converter passes through unchanged.
        return Core::Object::Box(
            std::any_cast<Engine::Color>(converter.ReadJson(node, cppType, std::any(), serializer)));
    } catch (const Json::exception&) {
        ThrowConversion(node, type);
    }
}

// Compares the C++ type behind the descriptor, which may be missing, hence the null test before
// the dereference.
bool IsColor(const Core::Type* type) {
    const std::type_info* cppType = type->CppType();
    return cppType && *cppType == typeid(Engine::Color);
}

// A writable member: a public instance field or a public instance property with a setter.
struct WritableMember {
    const Core::MemberInfo* info = nullptr;
    const Core::Type* type = nullptr;
    // Exactly one of field and property is set. Set depends on this, as it uses property without a
    // check whenever field is null.
    const Core::FieldInfo* field = nullptr;
    const Core::PropertyInfo* property = nullptr;
    std::string jsonName;

    void Set(const Core::Object& target, const Core::Object& value) const {
        if (field) {
            field->SetValue(target, value);
        } else {
            property->SetValue(target, value);
        }
    }
};

// Fields are listed before properties, and FindMember returns the first match, so a field wins
// over a property with the same JSON name.
std::vector<WritableMember> WritableMembers(const Core::Type* type) {
    std::vector<WritableMember> members;
    const auto flags = Core::BindingFlags::Public | Core::BindingFlags::Instance;
    for (const Core::FieldInfo* field : type->GetFields(flags))
        members.push_back({field, field->FieldType(), field, nullptr, AbTestDataJson::JsonName(*field)});
    for (const Core::PropertyInfo* property : type->GetProperties(flags)) {
        if (!property->CanWrite()) continue;
        members.push_back({property, property->PropertyType(), nullptr, property, AbTestDataJson::JsonName(*property)});
    }
    return members;
}

// Two passes let an exact match win over an earlier member that differs only in case: with members
// "id" and "ID", the key "ID" finds the second. The result points into members, so the vector must
// outlive it and stay unchanged meanwhile.
const WritableMember* FindMember(const std::vector<WritableMember>& members, const std::string& key) {
    for (const WritableMember& member : members)
        if (member.jsonName == key) return &member;
    for (const WritableMember& member : members)
        if (Core::EqualsOrdinalIgnoreCase(member.jsonName, key)) return &member;
    return nullptr;
}

// JSON object keys must be text, so the result is a JSON string in every case. Enumeration keys
// become the name of the first constant with the same number, unlike enumeration values, which
// Write emits as numbers; ReadEnum takes both forms back.
Json WriteKey(const Core::Object& key) {
    const Core::Type* type = key.GetType();
    if (type == KnownTypes::String()) return key.Unbox<std::string>();
    if (type && type->IsEnum()) {
        const std::int64_t number = type->EnumToInteger(key);
        for (const Core::ConstantInfo& constant : type->GetConstants())
            if (type->EnumToInteger(constant.Value()) == number) return constant.Name();
    }
    // Also reached by an enumeration value that no single constant has, such as a combination of
    // flags; its number is then written as text, 5 as "5".
    const Json written = AbTestDataJson::Write(key);
    return written.is_string() ? written : Json(written.dump());
}

}  // namespace

std::string AbTestDataJson::JsonName(const Core::MemberInfo& member) {
    if (auto attribute = member.GetCustomAttribute(Core::TypeOf<JsonPropertyAttribute>()).As<JsonPropertyAttribute>())
        if (!attribute->PropertyName.empty()) return attribute->PropertyName;
    return member.Name();
}

Core::Object AbTestDataJson::Read(const Json& node, const Core::Type* type) {
    if (!type) throw Core::ArgumentNullException("type");
    if (type == KnownTypes::Object()) return ReadNatural(node);
    if (node.is_null()) {
        // A value type has no absent state, so null is an error for it. In Populate with a
        // callback, this means that null for an int member is skipped and the old number stays.
        if (type->IsValueType()) ThrowConversion(node, type);
        return {};
    }
    // Must precede the general object branch at the end, which would otherwise fill a colour
    // member by member instead of using its converter.
    if (IsColor(type)) return ReadColor(node, type);
    if (type->IsEnum()) return ReadEnum(node, type);
    if (type == KnownTypes::Boolean()) {
        if (node.is_boolean()) return Core::Object::Box(node.get<bool>());
        // Any non-zero integer is true, so 2 reads as true.
        if (node.is_number_integer()) return Core::Object::Box(node.get<std::int64_t>() != 0);
        if (node.is_string()) {
            const std::string text = node.get<std::string>();
            if (Core::EqualsOrdinalIgnoreCase(Core::TrimAsciiWhiteSpace(text), "true")) return Core::Object::Box(true);
            if (Core::EqualsOrdinalIgnoreCase(Core::TrimAsciiWhiteSpace(text), "false"))
                return Core::Object::Box(false);
        }
        ThrowConversion(node, type);
    }
    if (type == KnownTypes::Int32()) {
        // The narrowing cast loses nothing, because ReadInteger has already held the value to the
        // Int32 limits.
        return Core::Object::Box(static_cast<std::int32_t>(ReadInteger(
            node, type, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    }
    if (type == KnownTypes::Int64()) {
        return Core::Object::Box(ReadInteger(node, type, std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max()));
    }
    if (type == KnownTypes::Single()) return Core::Object::Box(static_cast<float>(ReadFloating(node, type)));
    if (type == KnownTypes::Double()) return Core::Object::Box(ReadFloating(node, type));
    if (type == KnownTypes::String()) return Core::Object::Box(ReadText(node, type));
    if (IsGenericOf(type, KnownTypes::ListOfT())) {
        if (!node.is_array()) ThrowConversion(node, type);
        const Core::Type* elementType = type->GetGenericArguments()[0];
        Core::Object list = type->CreateInstance();
        const Core::ListView view(list);
        // One element that cannot be read throws out of the loop, so the whole list is given up
        // rather than returned with a gap.
        for (const Json& element : node) view.Add(Read(element, elementType));
        return list;
    }
    if (IsGenericOf(type, KnownTypes::DictionaryOfT())) {
        if (!node.is_object()) ThrowConversion(node, type);
        const Core::Type* keyType = type->GetGenericArguments()[0];
        const Core::Type* valueType = type->GetGenericArguments()[1];
        Core::Object dictionary = type->CreateInstance();
        const General::DictionaryView view(dictionary);
        for (const auto& [key, value] : node.items()) view.Set(ReadKey(key, keyType), Read(value, valueType));
        return dictionary;
    }
    // Types that cannot be created and filled by member names stop here, as does any node that is
    // not an object.
    if (type->IsPrimitive() || type->IsArray() || type->IsInterface() || type->IsAbstract() || !node.is_object())
        ThrowConversion(node, type);
    Core::Object instance = type->CreateInstance();
    // No skip callback is passed, so a bad nested value rethrows and the half-filled instance is
    // dropped. The outer Populate then skips its whole member, not just the nested one.
    Populate(instance, node);
    return instance;
}

void AbTestDataJson::Populate(const Core::Object& target, const Json& data, const SkipCallback& onSkipped) {
    if (!target || !data.is_object()) return;
    const std::vector<WritableMember> members = WritableMembers(target.GetType());
    for (const auto& [key, value] : data.items()) {
        const WritableMember* member = FindMember(members, key);
        if (!member) continue;
        try {
            // Read finishes before Set starts, so a failed conversion leaves the member untouched.
            // Errors from the setter are handled in the same way.
            member->Set(target, Read(value, member->type));
        } catch (const std::exception& error) {
            // Without a callback the first error ends the call, and members set by earlier keys
            // keep their new values.
            if (!onSkipped) throw;
            onSkipped(key, error.what());
        }
    }
}

Json AbTestDataJson::Write(const Core::Object& value) {
    if (!value) return nullptr;
    const Core::Type* type = value.GetType();
    if (type == KnownTypes::Boolean()) return value.Unbox<bool>();
    if (type == KnownTypes::Int32()) return value.Unbox<std::int32_t>();
    if (type == KnownTypes::Int64()) return value.Unbox<std::int64_t>();
    if (type == KnownTypes::Single()) return Quarrin::Serialization::JsonNumber(value.Unbox<float>());
    if (type == KnownTypes::Double()) return value.Unbox<double>();
    if (type == KnownTypes::String()) return value.Unbox<std::string>();
    if (type->IsEnum()) return type->EnumToInteger(value);
    // Dictionaries and lists must be recognised before the fallback below, which would write them
    // as objects made of their own public members.
    if (General::DictionaryView::IsDictionary(value)) {
        Json object = Json::object();
        for (const auto& [key, entry] : General::DictionaryView(value).Entries())
            object[WriteKey(key).get<std::string>()] = Write(entry);
        return object;
    }
    if (Core::ListView::IsList(value)) {
        Json array = Json::array();
        const Core::ListView view(value);
        for (std::size_t i = 0; i < view.Count(); ++i) array.push_back(Write(view.Get(i)));
        return array;
    }
    // Members that hold nothing are written as null rather than left out. Properties come after
    // fields, so on an equal JSON name the property's value replaces the field's.
    Json object = Json::object();
    const auto flags = Core::BindingFlags::Public | Core::BindingFlags::Instance;
    for (const Core::FieldInfo* field : type->GetFields(flags))
        object[JsonName(*field)] = Write(field->GetValue(value));
    for (const Core::PropertyInfo* property : type->GetProperties(flags)) {
        if (property->CanRead()) object[JsonName(*property)] = Write(property->GetValue(value));
    }
    return object;
}

}  // namespace Modules::AbTest
