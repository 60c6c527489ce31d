// Display names: generic arguments in angle brackets, arrays with brackets and commas, built-in aliases.
#include "framework/ioc/TypeNameHelper.h"

#include "core/errors/Exception.h"

namespace Modules::General {

using Core::KnownTypes;
using Core::Type;

const std::unordered_map<const Type*, std::string>& TypeNameHelper::BuiltInTypeNames() {
    // The map is created on the first call and never deleted, so the returned reference stays
    // valid even for callers that run while other statics are being destroyed.
    static const auto* const names = new std::unordered_map<const Type*, std::string>{
        {KnownTypes::Void(), "void"},     {KnownTypes::Boolean(), "bool"},    {KnownTypes::Byte(), "byte"},
        {KnownTypes::Char(), "char"},     {KnownTypes::Decimal(), "decimal"}, {KnownTypes::Double(), "double"},
        {KnownTypes::Single(), "float"},  {KnownTypes::Int32(), "int"},       {KnownTypes::Int64(), "long"},
        {KnownTypes::Object(), "object"}, {KnownTypes::SByte(), "sbyte"},     {KnownTypes::Int16(), "short"},
        {KnownTypes::String(), "string"}, {KnownTypes::UInt32(), "uint"},     {KnownTypes::UInt64(), "ulong"},
        {KnownTypes::UInt16(), "ushort"},
    };
    return *names;
}

std::string TypeNameHelper::GetTypeDisplayName(const Type* type, bool fullName, bool includeGenericParameterNames) {
    // This is the only null check. ProcessType and its helpers dereference the type straight away,
    // so they must be entered with a real descriptor.
    if (!type) throw Core::ArgumentNullException("type");
    std::string builder;
    ProcessType(builder, type, DisplayNameOptions(fullName, includeGenericParameterNames));
    return builder;
}

std::optional<std::string> TypeNameHelper::GetTypeDisplayName(const Core::Object& item, bool fullName) {
    if (!item) return std::nullopt;
    return GetTypeDisplayName(item.GetType(), fullName, false);
}

// Appends to the shared builder and recurses for generic arguments and array elements, so every
// nested name follows the same options. The order of the tests decides the form: only a type that
// is neither generic nor an array is looked up as an alias, and an alias wins over FullName.
void TypeNameHelper::ProcessType(std::string& builder, const Type* type, const DisplayNameOptions& options) {
    if (type->IsGenericType()) {
        const auto& arguments = type->GetGenericArguments();
        ProcessGenericType(builder, type, arguments, arguments.size(), options);
    } else if (type->IsArray()) {
        ProcessArrayType(builder, type, options);
    } else if (auto alias = BuiltInTypeNames().find(type); alias != BuiltInTypeNames().end()) {
        builder += alias->second;
    } else if (type->IsGenericParameter()) {
        // With names switched off a generic parameter adds nothing, which leaves an open
        // two-parameter type as "Map<,>".
        if (options.IncludeGenericParameterNames) builder += type->Name();
    } else {
        builder += options.FullName ? type->FullName() : type->Name();
    }
}

// arguments holds the whole list of the innermost type (enclosing types' arguments first); each level of
// nesting renders its own slice, from the enclosing type's argument count up to length.
void TypeNameHelper::ProcessGenericType(std::string& builder, const Type* type,
                                        const std::vector<const Type*>& arguments, std::size_t length,
                                        const DisplayNameOptions& options) {
    std::size_t offset = 0;
    // For Inner`1 nested in Outer`1 with arguments [int, string], offset is 1 and length is 2. The
    // recursive call renders Outer with arguments 0 to 1, this level renders 1 to 2, and the
    // result is "Outer<int>+Inner<string>" after the namespace. Without FullName only
    // "Inner<string>" remains.
    if (type->IsNested()) offset = type->DeclaringType()->GetGenericArguments().size();

    if (options.FullName) {
        if (type->IsNested()) {
            ProcessGenericType(builder, type->DeclaringType(), arguments, offset, options);
            builder += '+';
        } else if (!type->Namespace().empty()) {
            builder += type->Namespace();
            builder += '.';
        }
    }

    const std::string& name = type->Name();
    std::size_t quote = name.find('`');
    // A nested type may add no parameters of its own and so have no backtick in its name. It is
    // written without brackets, as in "Outer<int>+Entry".
    if (quote == std::string::npos || quote == 0) {
        builder += name;
        return;
    }
    builder.append(name, 0, quote);
    builder += '<';
    for (std::size_t i = offset; i < length; ++i) {
        ProcessType(builder, arguments[i], options);
        if (i + 1 == length) continue;
        builder += ',';
        // The space is left out before a parameter that will print as nothing, giving "<,>"
        // instead of "<, >".
        if (options.IncludeGenericParameterNames || !arguments[i + 1]->IsGenericParameter()) builder += ' ';
    }
    builder += '>';
}

void TypeNameHelper::ProcessArrayType(std::string& builder, const Type* type, const DisplayNameOptions& options) {
    const Type* innermost = type;
    while (innermost->IsArray()) innermost = innermost->GetElementType();
    ProcessType(builder, innermost, options);
    // Brackets run from the outermost array inwards, after the innermost element name. A rank 1
    // array of rank 2 int arrays gives "int[][,]". The rank must be at least 1, since the count of
    // commas is unsigned.
    for (const Type* array = type; array->IsArray(); array = array->GetElementType()) {
        builder += '[';
        builder.append(static_cast<std::size_t>(array->GetArrayRank() - 1), ',');
        builder += ']';
    }
}

}  // namespace Modules::General
