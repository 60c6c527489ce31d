// The list sources of EnumAttribute: texts of objects, of a class's constants and of a source method's result.
#include "framework/helpers/FieldAttributes.h"

#include <cstdint>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "core/text/Utf8.h"
#include "core/types/Collections.h"
#include "core/types/KnownTypes.h"

namespace Modules::General {

namespace {

// Produces the option texts an EnumAttribute offers. Refresh picks the source from whether a
// method name is set: the class's constants, or the list returned by a method found with these
// flags. Both routes turn each value into text through TextOf and replace the stored list only
// once the new one is complete. The constructors with a source class and ListForEnum all go
// through Refresh.
constexpr Core::BindingFlags kSourceMethodLookup = Core::BindingFlags::Public | Core::BindingFlags::Static;

// Matches by underlying integer, and the first member with that number wins when several share it.
// A combination without its own member shows as a number: with members 1 and 2 only, the value 3
// gives "3".
std::string EnumText(const Core::Object& value) {
    const Core::Type* type = value.GetType();
    const std::int64_t number = type->EnumToInteger(value);
    for (const auto& member : type->GetConstants()) {
        // The type test comes first so that EnumToInteger is not given a constant of some other
        // type.
        if (member.Value().GetType() == type && type->EnumToInteger(member.Value()) == number) return member.Name();
    }
    return Core::FormatNumber(number, "");
}

// The class's own ToString override, when its registration names one.
const Core::MethodInfo* ToStringMethod(const Core::Type* type) {
    // The return type is checked as well, because TextOf unboxes the result as a string.
    for (const Core::MethodInfo* method : type->GetMethods(Core::BindingFlags::Public | Core::BindingFlags::Instance)) {
        if (method->Name() == "ToString" && method->GetParameters().empty() &&
            method->ReturnType() == Core::KnownTypes::String())
            return method;
    }
    return nullptr;
}

}  // namespace

EnumAttribute::EnumAttribute(const std::vector<Core::Object>& objects) {
    listForEnum.reserve(objects.size());
    for (const auto& object : objects) listForEnum.push_back(TextOf(object));
}

EnumAttribute::EnumAttribute(const Core::Type* sourceClass, std::string sourceMethod)
    : listSourceClass(sourceClass), listSourceMethod(std::move(sourceMethod)) {
    // Refresh dereferences the class, so a null one must stop here; the method name is still
    // stored.
    if (!listSourceClass) return;
    Refresh();
}

std::string EnumAttribute::TextOf(const Core::Object& value) {
    if (!value) return "";
    const Core::Type* type = value.GetType();
    using Core::KnownTypes;
    if (type == KnownTypes::String()) return value.Unbox<std::string>();
    if (type == KnownTypes::Boolean()) return Core::FormatBool(value.Unbox<bool>());
    if (type == KnownTypes::Char()) {
        std::string text;
        Core::AppendUtf8(text, value.Unbox<char16_t>());
        return text;
    }
    if (type == KnownTypes::Int32()) return Core::FormatNumber(value.Unbox<std::int32_t>(), "");
    if (type == KnownTypes::Int64()) return Core::FormatNumber(value.Unbox<std::int64_t>(), "");
    if (type == KnownTypes::UInt32()) return Core::FormatNumber(value.Unbox<std::uint32_t>(), "");
    if (type == KnownTypes::UInt64()) return Core::FormatNumber(value.Unbox<std::uint64_t>(), "");
    if (type == KnownTypes::Int16()) return Core::FormatNumber(value.Unbox<std::int16_t>(), "");
    if (type == KnownTypes::UInt16()) return Core::FormatNumber(value.Unbox<std::uint16_t>(), "");
    if (type == KnownTypes::Byte()) return Core::FormatNumber(value.Unbox<std::uint8_t>(), "");
    if (type == KnownTypes::SByte()) return Core::FormatNumber(value.Unbox<std::int8_t>(), "");
    if (type == KnownTypes::Single()) return Core::FormatFloat(value.Unbox<float>());
    if (type == KnownTypes::Double()) return Core::FormatDouble(value.Unbox<double>());
    // An enum type without a C++ type skips this branch and falls through to the ToString lookup
    // and then the full name.
    if (type->IsEnum() && type->CppType()) return EnumText(value);
    if (const Core::MethodInfo* toString = ToStringMethod(type)) {
        Core::Object text = toString->Invoke(value, {});
        // A ToString that returns an absent object gives an empty text, since there is nothing to
        // unbox.
        return text ? text.Unbox<std::string>() : "";
    }
    return type->FullName();
}

void EnumAttribute::Refresh() {
    if (listSourceMethod.empty()) {
        RefreshFromConstants();
    } else {
        RefreshFromMethod();
    }
}

void EnumAttribute::RefreshFromConstants() {
    std::vector<std::string> texts;
    for (const auto& constant : listSourceClass->GetConstants()) {
        // Non-public constants are left out here, though EnumText does consider them when it looks
        // for a member's name.
        if (constant.IsPublic()) texts.push_back(TextOf(constant.Value()));
    }
    listForEnum = std::move(texts);
}

void EnumAttribute::RefreshFromMethod() {
    const Core::MethodInfo* method = FindSourceMethod();
    if (!method) return;
    // The lookup admits static methods only, so an empty object serves as the receiver.
    Core::Object result = method->Invoke(Core::Object(), {});
    if (!Core::ListView::IsList(result)) return;
    Core::ListView items(std::move(result));
    // Texts gather in a local list, so an exception from TextOf leaves the earlier options in
    // place.
    std::vector<std::string> texts;
    texts.reserve(items.Count());
    for (std::size_t i = 0; i < items.Count(); ++i) texts.push_back(TextOf(items.Get(i)));
    listForEnum = std::move(texts);
}

const Core::MethodInfo* EnumAttribute::FindSourceMethod() const {
    for (const Core::MethodInfo* method : listSourceClass->GetMethods(kSourceMethodLookup)) {
        // Overloads with parameters are passed over, because the method is invoked with an empty
        // argument list.
        if (method->Name() == listSourceMethod && method->GetParameters().empty()) return method;
    }
    return nullptr;
}

}  // namespace Modules::General
