/*
 * Checks how TypeNameHelper turns a runtime type into C#-style text such as "Lib.Map<int,
 * Lib.List<string>>". The types under test come from two routes: C++ classes bound to a descriptor
 * and reached through TypeOf, and descriptors built on the spot with Type::Define. A shared
 * fixture holds the defined ones, and tables of cases run them through GetTypeDisplayName with the
 * full-name and parameter-name switches on or off. The later tests cover the alias table, the
 * overloads for C++ types and for objects, and the error for a null type.
 */
#include <gtest/gtest.h>

#include "core/types/Collections.h"
#include "framework/ioc/TypeNameHelper.h"

namespace Lib {

class Plain {};
struct Leaf {};
BREWDOCK_CLASS(Plain, "Lib", "Plain") {}
// Plain and Leaf are siblings in C++; only this binding makes Leaf a nested type, which is what
// the expected "Lib.Plain+Leaf" rests on.
BREWDOCK_CLASS(Leaf, Core::NestedIn<Plain>(), "Leaf") {}

// Lib.List as a C++ class template, so the cases also run through a bound generic instance.
template <class T>
class List {};
// The local static is set on the first call and then reused, so List<std::string> and
// List<std::int64_t> are instances of one and the same definition.
inline const Core::Type* ListDefinition() {
    static const Core::Type* const definition =
        Core::Type::Define({.namespaceName = "Lib", .name = "List", .genericParameters = {{"T"}}});
    return definition;
}
template <class T>
Core::TypeNaming BrewdockTypeNaming(Core::TypeTag<List<T>>) {
    // Closes the shared definition over T, so TypeOf<List<std::string>>() carries both the name
    // "List" and the argument that is printed as "string".
    return Core::GenericInstance<T>(ListDefinition());
}
template <class T>
void BrewdockDescribeType(Core::TypeTag<List<T>>, Core::TypeBuilder<List<T>>& type) {
    // The word template is needed because the type of this builder depends on T; without it the
    // compiler would read the < as a comparison.
    type.template Constructor<>();
}

}  // namespace Lib

using Core::Type;
using Core::TypeOf;
using Modules::General::TypeNameHelper;

namespace {

// Members are initialised in the order they are declared, and later ones read earlier ones: inner
// needs outer, mapOfIntAndList needs map and listOfString, key and value need map. Moving one
// above its source would read an unset pointer.
struct Fixture {
    const Type* map =
        Type::Define({.namespaceName = "Lib", .name = "Map", .genericParameters = {{"TKey"}, {"TValue"}}});
    const Type* outer = Type::Define({.namespaceName = "Lib", .name = "Outer", .genericParameters = {{"T"}}});
    // Inner has no namespace and no parameter of its own. Both come from Outer, so closing Inner
    // over int prints the argument on the outer name: "Lib.Outer<int>+Inner".
    const Type* inner = Type::Define({.name = "Inner", .declaringType = outer});
    // The reverse of inner: the parameter belongs to the nested type and the declaring type is
    // plain, so the argument lands at the end, as in "Lib.Plain+Nested<int>".
    const Type* nested =
        Type::Define({.name = "Nested", .declaringType = TypeOf<Lib::Plain>(), .genericParameters = {{"T"}}});
    const Type* listOfString = TypeOf<Lib::List<std::string>>();
    const Type* mapOfIntAndList = map->MakeGenericType({TypeOf<int>(), listOfString});
    // Map's own parameters, used as arguments to build half-open types such as Map<int, TValue>.
    const Type* key = map->GetGenericArguments()[0];
    const Type* value = map->GetGenericArguments()[1];
};

// Built on the first call and not deleted, so the pointers handed out stay valid until the process
// ends.
const Fixture& Types() {
    static const Fixture* const fixture = new Fixture();
    return *fixture;
}

}  // namespace

TEST(TypeNameHelper, RendersGenericNestedAndArrayTypes) {
    const Fixture& t = Types();
    struct Case {
        const char* what;
        const Type* type;
        bool fullName;
        bool parameterNames;
        const char* expected;
    };
    // With parameter names off, a generic parameter prints as nothing but its comma stays, and the
    // space after a comma appears only before printed text: "Lib.Map<,>", "Lib.Map<int,>" and
    // "Lib.Map<, int>". Array ranks read from the outermost array inwards, so MakeArrayType(2)
    // followed by MakeArrayType() gives "int[][,]". Short names drop the declaring type as well as
    // the namespace, at every level of nesting.
    const Case cases[] = {
        {"map of int and list", t.mapOfIntAndList, true, false, "Lib.Map<int, Lib.List<string>>"},
        {"without full names", t.mapOfIntAndList, false, false, "Map<int, List<string>>"},
        {"names change nothing for closed types", t.mapOfIntAndList, true, true, "Lib.Map<int, Lib.List<string>>"},
        {"open definition", t.map, true, false, "Lib.Map<,>"},
        {"open definition with names", t.map, true, true, "Lib.Map<TKey, TValue>"},
        {"open definition, short", t.map, false, false, "Map<,>"},
        {"open definition, short, names", t.map, false, true, "Map<TKey, TValue>"},
        {"nested in a constructed generic", t.inner->MakeGenericType({TypeOf<int>()}), true, false,
         "Lib.Outer<int>+Inner"},
        {"nested, short", t.inner->MakeGenericType({TypeOf<int>()}), false, false, "Inner"},
        {"nested open definition", t.inner, true, true, "Lib.Outer<T>+Inner"},
        {"nested open definition without names", t.inner, true, false, "Lib.Outer<>+Inner"},
        {"generic nested in a plain class", t.nested->MakeGenericType({TypeOf<int>()}), true, false,
         "Lib.Plain+Nested<int>"},
        {"generic nested, short", t.nested->MakeGenericType({TypeOf<int>()}), false, false, "Nested<int>"},
        {"plain nested class", TypeOf<Lib::Leaf>(), true, false, "Lib.Plain+Leaf"},
        {"plain nested class, short", TypeOf<Lib::Leaf>(), false, false, "Leaf"},
        {"plain class", TypeOf<Lib::Plain>(), true, false, "Lib.Plain"},
        {"plain class, short", TypeOf<Lib::Plain>(), false, false, "Plain"},
        {"array of two-dimensional arrays", TypeOf<int>()->MakeArrayType(2)->MakeArrayType(), true, false, "int[][,]"},
        {"two-dimensional array of arrays", TypeOf<int>()->MakeArrayType()->MakeArrayType(2), true, false, "int[,][]"},
        {"three dimensions", TypeOf<int>()->MakeArrayType(3), true, false, "int[,,]"},
        {"one dimension", TypeOf<int>()->MakeArrayType(), false, false, "int[]"},
        {"array of a generic", t.listOfString->MakeArrayType(), true, false, "Lib.List<string>[]"},
        {"array of a generic, short", t.listOfString->MakeArrayType(), false, false, "List<string>[]"},
        {"parameter then argument", t.map->MakeGenericType({t.key, TypeOf<int>()}), true, false, "Lib.Map<, int>"},
        {"argument then parameter", t.map->MakeGenericType({TypeOf<int>(), t.value}), true, false, "Lib.Map<int,>"},
        {"argument then parameter, names", t.map->MakeGenericType({TypeOf<int>(), t.value}), true, true,
         "Lib.Map<int, TValue>"},
        {"a generic parameter alone", t.key, true, false, ""},
        {"a generic parameter alone, names", t.key, true, true, "TKey"},
        {"standard list from std::vector", TypeOf<std::vector<std::string>>(), true, false,
         "System.Collections.Generic.List<string>"},
        {"standard interface", TypeOf<Core::IReadOnlyList<std::shared_ptr<Lib::Plain>>>(), false, false,
         "IReadOnlyList<Plain>"},
        {"decimal", Core::KnownTypes::Decimal(), true, false, "decimal"},
    };
    for (const Case& c : cases) {
        // All rows fail at the same source line, so the trace is what tells which row it was.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(c.type, c.fullName, c.parameterNames), c.expected);
    }
}

TEST(TypeNameHelper, BuiltInTypesUseTheirAliasWithOrWithoutFullNames) {
    struct Case {
        const Type* type;
        const char* alias;
    };
    const Case cases[] = {
        {TypeOf<void>(), "void"},
        {TypeOf<bool>(), "bool"},
        {TypeOf<std::uint8_t>(), "byte"},
        {TypeOf<char16_t>(), "char"},
        {Core::KnownTypes::Decimal(), "decimal"},
        {TypeOf<double>(), "double"},
        {TypeOf<float>(), "float"},
        {TypeOf<std::int32_t>(), "int"},
        {TypeOf<std::int64_t>(), "long"},
        {TypeOf<Core::Object>(), "object"},
        {TypeOf<std::int8_t>(), "sbyte"},
        {TypeOf<std::int16_t>(), "short"},
        {TypeOf<std::string>(), "string"},
        {TypeOf<std::uint32_t>(), "uint"},
        {TypeOf<std::uint64_t>(), "ulong"},
        {TypeOf<std::uint16_t>(), "ushort"},
    };
    // The loop below shows that each listed type is in the table; the size shows that the table
    // holds nothing beyond these sixteen.
    EXPECT_EQ(TypeNameHelper::BuiltInTypeNames().size(), 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alias);
        // The two calls flip both switches at once, since neither may affect an alias.
        EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(c.type, true, false), c.alias);
        EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(c.type, false, true), c.alias);
        // Stops the test when the entry is absent, because at() on the next line would throw.
        ASSERT_EQ(TypeNameHelper::BuiltInTypeNames().count(c.type), 1u);
        EXPECT_EQ(TypeNameHelper::BuiltInTypeNames().at(c.type), c.alias);
    }
    // ValueType has no alias, so it falls back to namespace and name. The call also relies on full
    // names being the default.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(Core::KnownTypes::ValueType()), "System.ValueType");
}

TEST(TypeNameHelper, GenericOverloadUsesFullNamesWithoutParameterNames) {
    // The argument inside the brackets is aliased too: std::int64_t prints as "long", not under
    // its full name.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<Lib::List<std::int64_t>>(), "Lib.List<long>");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<int>(), "int");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(TypeOf<Lib::Leaf>()), "Lib.Plain+Leaf");
}

TEST(TypeNameHelper, ObjectOverloadNamesTheRuntimeType) {
    // An empty object has no runtime type, so the answer is an empty optional rather than the
    // exception that a null Type causes.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(Core::Object()), std::nullopt);
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(Core::Object::Box(1)), "int");
    Core::Object plain = Core::Object::From(std::make_shared<Lib::Plain>());
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(plain), "Lib.Plain");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(plain, false), "Plain");
    // The length given here, 2, is no part of the type; the brackets show only the rank.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(Core::Array::CreateInstance(TypeOf<std::string>(), 2)), "string[]");
}

TEST(TypeNameHelper, AbsentTypeIsAnArgumentError) {
    try {
        // The cast gives the null pointer a type and so selects the overload that takes a Type.
        TypeNameHelper::GetTypeDisplayName(static_cast<const Type*>(nullptr));
        // Reached only if nothing was thrown. Another kind of exception would pass the handler
        // below and fail the test as uncaught.
        FAIL();
    } catch (const Core::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "type");
    }
}
