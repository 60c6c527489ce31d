/*
 * Exercises run-time type descriptors and compares them mainly by pointer, since asking twice for
 * one type must give one descriptor. The small classes in TypeTestsLib are registered at namespace
 * level with their bases and interfaces, and TypeOf<T>() turns them into the descriptors the tests
 * query. Generic definitions come from Type::Define and are held in function statics where tests
 * share them; MakeGenericType then closes them over arguments, and MakeArrayType wraps a type in
 * an array. Descriptors outlive a single test, so some tests depend on which request for a type
 * comes first.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/types/Collections.h"
#include "core/types/Type.h"

namespace TypeTestsLib {

class IBase {
public:
    virtual ~IBase() = default;
};
class IFoo : public virtual IBase {};
class Base {
public:
    virtual ~Base() = default;
};
// Reaches IBase only through IFoo, and Leaf reaches both only through Derived. The assignability
// and interface-list tests need these indirect paths, so a direct IBase here would make them prove
// less.
class Derived : public Base, public IFoo {};
class Leaf : public Derived {};
struct Point {
    float x = 0;
    float y = 0;
};
enum class Mode { Off, On };
class Abstract {
public:
    virtual ~Abstract() = default;
    virtual void Run() = 0;
};
struct Outer {
    struct Inner {};
};

BREWDOCK_INTERFACE(IBase, "Lib", "IBase") {}
// The braces hold the body that describes the type. An interface that extends another states it
// with Implements, just as a class states the interfaces it takes on.
BREWDOCK_INTERFACE(IFoo, "Lib", "IFoo") { type.Implements<IBase>(); }
BREWDOCK_CLASS(Base, "Lib", "Base") {}
BREWDOCK_CLASS(Derived, "Lib", "Derived") { type.Base<Base>().Implements<IFoo>(); }
// Names only its direct base. IFoo and IBase are expected to arrive through Derived's own
// registration.
BREWDOCK_CLASS(Leaf, "Lib", "Leaf") { type.Base<Derived>(); }
BREWDOCK_STRUCT(Point, "Lib", "Point") {}
BREWDOCK_ENUM(Mode, "Lib", "Mode") {}
// The empty namespace must leave no leading dot: the full name is "Abstract", not ".Abstract".
BREWDOCK_CLASS(Abstract, "", "Abstract") {}
BREWDOCK_CLASS(Outer, "Lib", "Outer") {}
// The enclosing type stands where the namespace would. Inner then reports the namespace "Lib" of
// Outer and the full name "Lib.Outer+Inner".
BREWDOCK_CLASS(Outer::Inner, Core::NestedIn<Outer>(), "Inner") {}

// A handler interface contravariant in its event, as the event bus declares it.
template <class T>
class IHandler {
public:
    virtual ~IHandler() = default;
};
// The function static runs Define once, on the first call, and C++ guards that initialisation
// against concurrent callers. All IHandler<T> instantiations thus hang off one definition pointer.
inline const Core::Type* HandlerDefinition() {
    static const Core::Type* const definition =
        Core::Type::Define({.kind = Core::TypeKind::Interface,
                            .namespaceName = "Lib",
                            .name = "IHandler",
                            .genericParameters = {{"T", Core::GenericParameterVariance::Contravariant}}});
    return definition;
}
// The tag argument lets argument-dependent lookup find this overload in TypeTestsLib, the
// namespace of IHandler. It names the C++ instantiation as the definition closed over T, which is
// how TypeOf<IHandler<X>>() arrives at a generic instance.
template <class T>
Core::TypeNaming BrewdockTypeNaming(Core::TypeTag<IHandler<T>>) {
    return Core::GenericInstance<T>(HandlerDefinition());
}
// Empty because IHandler has no members to declare and extends nothing; the variance is already
// part of the definition.
template <class T>
void BrewdockDescribeType(Core::TypeTag<IHandler<T>>, Core::TypeBuilder<IHandler<T>>&) {}

// Handles Base and nothing else by declaration. That it also serves as a handler of Derived has to
// come from the contravariant parameter.
class BaseHandler : public IHandler<std::shared_ptr<Base>> {};
BREWDOCK_CLASS(BaseHandler, "Lib", "BaseHandler") { type.Implements<IHandler<std::shared_ptr<Base>>>(); }

// A C++ class template bound to a definition; Box<T> nests nothing and has one field.
template <class T>
struct Box {
    // The braces value-initialise the field, so a default-constructed Box<double> holds 0 rather
    // than an indeterminate value.
    T value{};
};
// Both Box<T> and FakeIntBox name themselves through this one definition, which is what makes
// their claims on Box<int> collide.
inline const Core::Type* BoxDefinition() {
    static const Core::Type* const definition =
        Core::Type::Define({.namespaceName = "Lib", .name = "Box", .genericParameters = {{"T"}}});
    return definition;
}
template <class T>
Core::TypeNaming BrewdockTypeNaming(Core::TypeTag<Box<T>>) {
    return Core::GenericInstance<T>(BoxDefinition());
}
template <class T>
void BrewdockDescribeType(Core::TypeTag<Box<T>>, Core::TypeBuilder<Box<T>>& type) {
    // The word "template" is required because the builder's type depends on T; without it the "<"
    // would be parsed as a comparison. These members belong to the C++ binding, so an instance
    // made only at run time lacks them.
    type.template Constructor<>().Field("value", &Box<T>::value);
}

// A second C++ class claiming the descriptor Box<int> already belongs to.
struct FakeIntBox {};
// Closes the definition over int, exactly as Box<int> does, so both C++ classes ask for the same
// descriptor.
Core::TypeNaming BrewdockTypeNaming(Core::TypeTag<FakeIntBox>) { return Core::GenericInstance<int>(BoxDefinition()); }
void BrewdockDescribeType(Core::TypeTag<FakeIntBox>, Core::TypeBuilder<FakeIntBox>&) {}

// A registration that names itself: its own type in a field and in a list.
struct Node {
    std::shared_ptr<Node> next;
    std::vector<std::shared_ptr<Node>> children;
};
BREWDOCK_CLASS(Node, "Lib", "Node") {
    // Both field types lead back to Node, directly and as a list element. Resolving them has to
    // end at Node's own descriptor instead of starting its description again.
    type.Constructor<>().Field("next", &Node::next).Field("children", &Node::children);
}

}  // namespace TypeTestsLib

using namespace TypeTestsLib;
using Core::KnownTypes;
using Core::Type;
using Core::TypeOf;

namespace {

// No C++ template stands behind this definition, so its instances exist only through
// MakeGenericType. The static gives all tests the same starting pointer.
const Type* MapDefinition() {
    static const Type* const definition =
        Type::Define({.namespaceName = "Lib", .name = "Map", .genericParameters = {{"TKey"}, {"TValue"}}});
    return definition;
}

}  // namespace

// Each row pairs a C++ type with its expected full name, then the value-type flag, then the
// primitive flag. The two flags are independent: System.Decimal and System.Void are value types
// without being primitive.
TEST(Type, BuiltInsHaveTheRuntimeNamesAndShapes) {
    struct Case {
        const Type* type;
        const char* fullName;
        bool valueType;
        bool primitive;
    };
    const Case cases[] = {
        {TypeOf<bool>(), "System.Boolean", true, true},          {TypeOf<char16_t>(), "System.Char", true, true},
        {TypeOf<std::int8_t>(), "System.SByte", true, true},     {TypeOf<std::uint8_t>(), "System.Byte", true, true},
        {TypeOf<std::int16_t>(), "System.Int16", true, true},    {TypeOf<std::uint16_t>(), "System.UInt16", true, true},
        {TypeOf<std::int32_t>(), "System.Int32", true, true},    {TypeOf<std::uint32_t>(), "System.UInt32", true, true},
        {TypeOf<std::int64_t>(), "System.Int64", true, true},    {TypeOf<std::uint64_t>(), "System.UInt64", true, true},
        {TypeOf<float>(), "System.Single", true, true},          {TypeOf<double>(), "System.Double", true, true},
        {KnownTypes::Decimal(), "System.Decimal", true, false},  {TypeOf<std::string>(), "System.String", false, false},
        {TypeOf<Core::Object>(), "System.Object", false, false}, {TypeOf<void>(), "System.Void", true, false},
    };
    for (const Case& c : cases) {
        // Adds the row's name to any failure inside the loop, which would otherwise report the
        // same line for all rows.
        SCOPED_TRACE(c.fullName);
        EXPECT_EQ(c.type->FullName(), c.fullName);
        EXPECT_EQ(c.type->Namespace(), "System");
        EXPECT_EQ(c.type->IsValueType(), c.valueType);
        EXPECT_EQ(c.type->IsPrimitive(), c.primitive);
        EXPECT_FALSE(c.type->IsGenericType());
    }
    // Decimal is bound to no C++ type, which is why the table takes it from KnownTypes and not
    // from TypeOf.
    EXPECT_EQ(KnownTypes::Decimal()->CppType(), nullptr);
    // Reference types chain to Object and value types to ValueType. Object ends the chain with a
    // null base, so a walk up the bases has to stop at null.
    EXPECT_EQ(TypeOf<std::string>()->BaseType(), KnownTypes::Object());
    EXPECT_EQ(TypeOf<int>()->BaseType(), KnownTypes::ValueType());
    EXPECT_EQ(KnownTypes::Object()->BaseType(), nullptr);
}

// Const, references and shared_ptr are peeled off at several depths: const shared_ptr<const
// Derived>& still resolves to Derived. A signature can therefore pass an object in either form and
// name one type.
TEST(Type, IdentityIgnoresConstReferencesAndSharedPointers) {
    EXPECT_EQ(TypeOf<int>(), TypeOf<const int&>());
    EXPECT_EQ(TypeOf<int>(), KnownTypes::Int32());
    EXPECT_EQ(TypeOf<std::shared_ptr<Derived>>(), TypeOf<Derived>());
    EXPECT_EQ(TypeOf<const std::shared_ptr<const Derived>&>(), TypeOf<Derived>());
    EXPECT_NE(TypeOf<Derived>(), TypeOf<Base>());
}

TEST(Type, RegisteredClassesCarryNamesAndFlags) {
    struct Case {
        const Type* type;
        const char* name;
        const char* ns;
        const char* fullName;
        bool isClass, isInterface, isValueType, isEnum, isAbstract;
    };
    // The flags run class, interface, value type, enum, abstract. They overlap: Mode is both a
    // value type and an enum, and IFoo counts as abstract because it is an interface.
    const Case cases[] = {
        {TypeOf<Derived>(), "Derived", "Lib", "Lib.Derived", true, false, false, false, false},
        {TypeOf<IFoo>(), "IFoo", "Lib", "Lib.IFoo", false, true, false, false, true},
        {TypeOf<Point>(), "Point", "Lib", "Lib.Point", false, false, true, false, false},
        {TypeOf<Mode>(), "Mode", "Lib", "Lib.Mode", false, false, true, true, false},
        {TypeOf<Abstract>(), "Abstract", "", "Abstract", true, false, false, false, true},
        {TypeOf<Outer::Inner>(), "Inner", "Lib", "Lib.Outer+Inner", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        EXPECT_EQ(c.type->Name(), c.name);
        EXPECT_EQ(c.type->Namespace(), c.ns);
        EXPECT_EQ(c.type->FullName(), c.fullName);
        EXPECT_EQ(c.type->ToString(), c.fullName);
        EXPECT_EQ(c.type->IsClass(), c.isClass);
        EXPECT_EQ(c.type->IsInterface(), c.isInterface);
        EXPECT_EQ(c.type->IsValueType(), c.isValueType);
        EXPECT_EQ(c.type->IsEnum(), c.isEnum);
        EXPECT_EQ(c.type->IsAbstract(), c.isAbstract);
    }
    EXPECT_TRUE(TypeOf<Outer::Inner>()->IsNested());
    EXPECT_EQ(TypeOf<Outer::Inner>()->DeclaringType(), TypeOf<Outer>());
    EXPECT_FALSE(TypeOf<Outer>()->IsNested());
    EXPECT_EQ(TypeOf<Mode>()->BaseType(), KnownTypes::Enum());
    EXPECT_EQ(TypeOf<Point>()->BaseType(), KnownTypes::ValueType());
    // An interface has no base at all, not even Object, although the assignability test still
    // accepts an interface where Object is wanted.
    EXPECT_EQ(TypeOf<IFoo>()->BaseType(), nullptr);
    // Mode states no underlying type, and C++ gives a scoped enum int by default.
    EXPECT_EQ(TypeOf<Mode>()->GetEnumUnderlyingType(), TypeOf<int>());
}

TEST(Type, GenericDefinitionNamesItsParameters) {
    const Type* map = MapDefinition();
    // The number after the backtick is the count of the type's own parameters, here 2 for TKey and
    // TValue. ToString adds their names in brackets; FullName of the open definition does not.
    EXPECT_EQ(map->Name(), "Map`2");
    EXPECT_EQ(map->FullName(), "Lib.Map`2");
    EXPECT_EQ(map->ToString(), "Lib.Map`2[TKey,TValue]");
    EXPECT_TRUE(map->IsGenericType());
    EXPECT_TRUE(map->IsGenericTypeDefinition());
    EXPECT_TRUE(map->ContainsGenericParameters());
    // A definition is its own definition, so code can ask this of an open or a constructed type
    // alike.
    EXPECT_EQ(map->GetGenericTypeDefinition(), map);
    // ASSERT stops the test here, since the next line indexes the second argument.
    ASSERT_EQ(map->GetGenericArguments().size(), 2u);
    const Type* value = map->GetGenericArguments()[1];
    EXPECT_TRUE(value->IsGenericParameter());
    EXPECT_EQ(value->Name(), "TValue");
    // Positions count from zero, so TValue, the second parameter, is 1.
    EXPECT_EQ(value->GenericParameterPosition(), 1);
    EXPECT_FALSE(value->IsClass());
    EXPECT_EQ(value->DeclaringType(), map);
}

// The key is the definition plus the ordered arguments: the same pair by either overload gives one
// pointer, while swapping int and string gives another.
TEST(Type, MakeGenericTypeInternsByDefinitionAndArguments) {
    const Type* map = MapDefinition();
    const Type* a = map->MakeGenericType({TypeOf<int>(), TypeOf<std::string>()});
    const Type* b = Type::MakeGenericType(map, std::vector<const Type*>{TypeOf<int>(), TypeOf<std::string>()});
    const Type* c = map->MakeGenericType({TypeOf<std::string>(), TypeOf<int>()});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_TRUE(a->IsConstructedGenericType());
    EXPECT_FALSE(a->ContainsGenericParameters());
    EXPECT_EQ(a->GetGenericTypeDefinition(), map);
    EXPECT_EQ(a->Name(), "Map`2");
    EXPECT_EQ(a->ToString(), "Lib.Map`2[System.Int32,System.String]");
    EXPECT_EQ(a->FullName(), "Lib.Map`2[System.Int32,System.String]");
    // Closing a definition over its own parameters yields the definition itself, not a separate
    // instance that looks the same.
    EXPECT_EQ(Type::MakeGenericType(map, map->GetGenericArguments()), map);

    // One supplied argument is still a parameter, so the result counts as containing parameters
    // even though int is already fixed.
    const Type* partlyOpen = map->MakeGenericType({TypeOf<int>(), map->GetGenericArguments()[1]});
    EXPECT_TRUE(partlyOpen->ContainsGenericParameters());
    EXPECT_EQ(partlyOpen->ToString(), "Lib.Map`2[System.Int32,TValue]");
}

TEST(Type, MakeGenericTypeRejectsBadRequests) {
    const Type* map = MapDefinition();
    try {
        map->MakeGenericType({TypeOf<int>()});
        // Reached only when nothing was thrown. By default FAIL records the failure and returns,
        // so the catch below cannot swallow it.
        FAIL();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(),
                  "The number of generic arguments provided doesn't equal the arity of the generic type definition.");
        EXPECT_EQ(error.ParamName(), "instantiation");
    }
    try {
        // Int32 takes no arguments at all, so this is refused as the wrong kind of type rather
        // than as a wrong number of arguments.
        TypeOf<int>()->MakeGenericType({TypeOf<int>()});
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "System.Int32 is not a GenericTypeDefinition. MakeGenericType may only be called on a type for "
                  "which Type.IsGenericTypeDefinition is true.");
    }
    // The count is right in the next two calls, so each argument is checked as well: void is
    // refused as an argument, and null has its own exception type.
    EXPECT_THROW(map->MakeGenericType({TypeOf<int>(), TypeOf<void>()}), Core::ArgumentException);
    EXPECT_THROW(map->MakeGenericType({TypeOf<int>(), nullptr}), Core::ArgumentNullException);
    EXPECT_THROW(Type::MakeGenericType(nullptr, {}), Core::ArgumentNullException);
}

// A type nested in a generic one carries the outer parameters before its own, although C# source
// would not show them. Pair declares only U yet needs two arguments, [T,U].
TEST(Type, NestedTypeInAGenericTypeTakesTheEnclosingArgumentsFirst) {
    const Type* outer = Type::Define({.namespaceName = "Lib", .name = "Outer", .genericParameters = {{"T"}}});
    const Type* inner = Type::Define({.name = "Inner", .declaringType = outer});
    const Type* pair = Type::Define({.name = "Pair", .declaringType = outer, .genericParameters = {{"U"}}});

    // Inner declares no parameter itself, so its name has no backtick part, yet it is a generic
    // definition because of the inherited T.
    EXPECT_EQ(inner->Name(), "Inner");
    EXPECT_EQ(inner->Namespace(), "Lib");
    EXPECT_EQ(inner->FullName(), "Lib.Outer`1+Inner");
    EXPECT_TRUE(inner->IsGenericTypeDefinition());
    ASSERT_EQ(inner->GetGenericArguments().size(), 1u);
    EXPECT_EQ(inner->GetGenericArguments()[0]->Name(), "T");
    // The T of Inner is a copy with the same name, not the T of Outer. Code that matches
    // parameters by pointer must use those of the right definition.
    EXPECT_NE(inner->GetGenericArguments()[0], outer->GetGenericArguments()[0]);

    const Type* closed = inner->MakeGenericType({TypeOf<int>()});
    EXPECT_EQ(closed->ToString(), "Lib.Outer`1+Inner[System.Int32]");
    // Closing Inner does not close its declaring type: the link still leads to the open Outer.
    EXPECT_EQ(closed->DeclaringType(), outer);

    // The suffix counts U alone, while the argument list below has two entries.
    EXPECT_EQ(pair->Name(), "Pair`1");
    ASSERT_EQ(pair->GetGenericArguments().size(), 2u);
    EXPECT_EQ(pair->ToString(), "Lib.Outer`1+Pair`1[T,U]");
    // Only an open definition may enclose a new type here; the constructed Inner[System.Int32] is
    // refused.
    EXPECT_THROW(Type::Define({.name = "Bad", .declaringType = closed}), Core::ArgumentException);
}

TEST(Type, ArraysAreInternedByElementAndRank) {
    const Type* ints = TypeOf<int>()->MakeArrayType();
    // Rank 1 is the default, so both spellings meet in the same interned array, while rank 2 is a
    // different type.
    EXPECT_EQ(ints, TypeOf<int>()->MakeArrayType(1));
    EXPECT_NE(ints, TypeOf<int>()->MakeArrayType(2));
    EXPECT_EQ(ints->Name(), "Int32[]");
    EXPECT_EQ(ints->FullName(), "System.Int32[]");
    EXPECT_EQ(ints->Namespace(), "System");
    EXPECT_TRUE(ints->IsArray());
    EXPECT_TRUE(ints->IsClass());
    EXPECT_EQ(ints->GetElementType(), TypeOf<int>());
    EXPECT_EQ(ints->GetArrayRank(), 1);
    EXPECT_EQ(ints->BaseType(), KnownTypes::Array());

    const Type* cube = TypeOf<int>()->MakeArrayType(3);
    // A rank of n shows as n-1 commas: rank 3 gives [,,].
    EXPECT_EQ(cube->FullName(), "System.Int32[,,]");
    // The element type is written first, so a one-dimensional array of two-dimensional arrays
    // reads [,][]. Taking the element type strips the last pair of brackets and leaves rank 2.
    const Type* jagged = TypeOf<int>()->MakeArrayType(2)->MakeArrayType();
    EXPECT_EQ(jagged->ToString(), "System.Int32[,][]");
    EXPECT_EQ(jagged->GetElementType()->GetArrayRank(), 2);

    // Zero and 33 lie just outside the two ends of the accepted ranks.
    EXPECT_THROW(TypeOf<int>()->MakeArrayType(0), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(TypeOf<int>()->MakeArrayType(33), Core::ArgumentOutOfRangeException);
    try {
        TypeOf<void>()->MakeArrayType();
        FAIL();
    } catch (const Core::NotSupportedException& error) {
        EXPECT_EQ(error.Message(), "Arrays of System.Void are not supported.");
    }
}

// Eight threads ask for the same three types at once and must all receive the same pointers. The
// definition and the element type are fetched beforehand, so the threads share settled inputs.
TEST(Type, InterningHoldsAcrossThreads) {
    const Type* map = MapDefinition();
    const Type* element = TypeOf<Leaf>();
    constexpr int threadCount = 8;
    // Sized before the threads start, so each thread writes its own slot and no vector grows while
    // others use it.
    std::vector<const Type*> generics(threadCount), arrays(threadCount), lists(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        // The index is captured by value because the loop goes on changing it; the rest is shared
        // by reference and lives until after the joins.
        threads.emplace_back([&, i] {
            generics[i] = map->MakeGenericType({element, TypeOf<double>()});
            arrays[i] = element->MakeArrayType(2);
            lists[i] = TypeOf<std::vector<std::shared_ptr<Leaf>>>();
        });
    }
    // Joining comes before any comparison, as it makes the threads' writes visible here.
    for (auto& thread : threads) thread.join();
    for (int i = 1; i < threadCount; ++i) {
        EXPECT_EQ(generics[i], generics[0]);
        EXPECT_EQ(arrays[i], arrays[0]);
        EXPECT_EQ(lists[i], lists[0]);
    }
    // The C++ vector and the run-time route through ListOfT have to meet in one descriptor.
    EXPECT_EQ(lists[0], KnownTypes::ListOfT()->MakeGenericType({element}));
}

TEST(Type, AssignabilityFollowsBasesInterfacesAndVariance) {
    // With T contravariant, a handler of Base can stand in for a handler of Derived, since
    // whatever takes any Base can take a Derived. The reverse direction, Base to Object, must
    // fail.
    const Type* handlerOfDerived = TypeOf<IHandler<std::shared_ptr<Derived>>>();
    const Type* handlerOfBase = TypeOf<IHandler<std::shared_ptr<Base>>>();
    const Type* enumerableOfBase = KnownTypes::IEnumerableOfT()->MakeGenericType({TypeOf<Base>()});
    const Type* enumerableOfObject = KnownTypes::IEnumerableOfT()->MakeGenericType({KnownTypes::Object()});
    struct Case {
        const char* what;
        const Type* target;
        const Type* source;
        bool expected;
    };
    // Rows read target first, then source, the order of target->IsAssignableFrom(source). Variance
    // works only for reference types: a list of Leaf passes as an enumerable of Base, but a list
    // of int does not pass as an enumerable of Object. Arrays follow the same rule and must also
    // agree in rank.
    const Case cases[] = {
        {"interface implemented directly", TypeOf<IFoo>(), TypeOf<Derived>(), true},
        {"interface extended by an interface", TypeOf<IBase>(), TypeOf<Derived>(), true},
        {"interface implemented by a base class", TypeOf<IFoo>(), TypeOf<Leaf>(), true},
        {"base class", TypeOf<Base>(), TypeOf<Leaf>(), true},
        {"derived from base", TypeOf<Derived>(), TypeOf<Base>(), false},
        {"unrelated interface", TypeOf<IFoo>(), TypeOf<Base>(), false},
        {"object from an interface", KnownTypes::Object(), TypeOf<IFoo>(), true},
        {"object from a value", KnownTypes::Object(), TypeOf<int>(), true},
        {"value from object", TypeOf<int>(), KnownTypes::Object(), false},
        {"ValueType from a struct", KnownTypes::ValueType(), TypeOf<Point>(), true},
        {"Enum from an enum", KnownTypes::Enum(), TypeOf<Mode>(), true},
        {"covariant list of derived", enumerableOfBase, TypeOf<std::vector<std::shared_ptr<Leaf>>>(), true},
        {"no variance for value types", enumerableOfObject, TypeOf<std::vector<int>>(), false},
        {"array as read-only list", KnownTypes::IReadOnlyListOfT()->MakeGenericType({TypeOf<IFoo>()}),
         TypeOf<IFoo>()->MakeArrayType(), true},
        {"covariant array", TypeOf<Base>()->MakeArrayType(), TypeOf<Leaf>()->MakeArrayType(), true},
        {"no covariance for value arrays", KnownTypes::Object()->MakeArrayType(), TypeOf<int>()->MakeArrayType(),
         false},
        {"rank must match", TypeOf<Base>()->MakeArrayType(2), TypeOf<Leaf>()->MakeArrayType(), false},
        {"System.Array from an array", KnownTypes::Array(), TypeOf<int>()->MakeArrayType(3), true},
        {"contravariant handler", handlerOfDerived, TypeOf<BaseHandler>(), true},
        {"contravariance does not widen", TypeOf<IHandler<std::shared_ptr<Core::Object>>>(), TypeOf<BaseHandler>(),
         false},
        {"handler of base itself", handlerOfBase, TypeOf<BaseHandler>(), true},
        {"absent source", TypeOf<Base>(), nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.target->IsAssignableFrom(c.source), c.expected);
    }
    // IsSubclassOf walks base classes only and leaves out the type itself, so an interface and
    // Leaf against Leaf both give false where assignability would accept them.
    EXPECT_TRUE(TypeOf<Leaf>()->IsSubclassOf(TypeOf<Base>()));
    EXPECT_FALSE(TypeOf<Leaf>()->IsSubclassOf(TypeOf<IFoo>()));
    EXPECT_FALSE(TypeOf<Leaf>()->IsSubclassOf(TypeOf<Leaf>()));
    EXPECT_TRUE(TypeOf<Leaf>()->IsAssignableTo(TypeOf<IBase>()));
}

TEST(Type, InterfacesAreListedOnceThroughBasesAndExtension) {
    auto interfaces = TypeOf<Leaf>()->GetInterfaces();
    ASSERT_EQ(interfaces.size(), 2u);
    // The order is fixed too: IFoo, which Derived names, comes before IBase, which IFoo brings in.
    EXPECT_EQ(interfaces[0], TypeOf<IFoo>());
    EXPECT_EQ(interfaces[1], TypeOf<IBase>());

    auto listInterfaces = TypeOf<std::vector<int>>()->GetInterfaces();
    // Interning makes a plain pointer search enough, with no need to compare names or arguments.
    auto has = [&](const Type* type) {
        return std::find(listInterfaces.begin(), listInterfaces.end(), type) != listInterfaces.end();
    };
    EXPECT_TRUE(has(KnownTypes::IReadOnlyListOfT()->MakeGenericType({TypeOf<int>()})));
    EXPECT_TRUE(has(KnownTypes::IReadOnlyCollectionOfT()->MakeGenericType({TypeOf<int>()})));
    EXPECT_TRUE(has(KnownTypes::IEnumerableOfT()->MakeGenericType({TypeOf<int>()})));
    EXPECT_TRUE(has(KnownTypes::NonGenericIList()));
    EXPECT_TRUE(has(KnownTypes::NonGenericIEnumerable()));
    // The exact count rejects duplicates, since several of these interfaces can be reached by more
    // than one path.
    EXPECT_EQ(listInterfaces.size(), 5u);
}

TEST(Type, ClassTemplateSharesTheInternedInstanceAndGainsItsMembers) {
    // Has to come before TypeOf<Box<double>>() anywhere in the process, as that call binds the
    // class for good. Another test naming Box<double> earlier would make the empty checks below
    // fail.
    const Type* runtime = BoxDefinition()->MakeGenericType({TypeOf<double>()});
    EXPECT_TRUE(runtime->GetConstructors().empty());
    EXPECT_EQ(runtime->CppType(), nullptr);

    const Type* bound = TypeOf<Box<double>>();
    EXPECT_EQ(bound, runtime);
    // Read through the pointer obtained before binding: the members were added to the existing
    // descriptor, so holders of the old pointer see them.
    EXPECT_EQ(runtime->GetConstructors().size(), 1u);
    ASSERT_NE(runtime->GetField("value"), nullptr);
    EXPECT_EQ(runtime->GetField("value")->FieldType(), TypeOf<double>());
    Core::Object box = runtime->CreateInstance();
    EXPECT_EQ(box.GetType(), runtime);
    EXPECT_NE(box.As<Box<double>>(), nullptr);
}

TEST(Type, OneDescriptorBindsOneCppClass) {
    // Binds Box<int> first, so that FakeIntBox is the latecomer and gets refused.
    const Type* intBox = TypeOf<Box<int>>();
    try {
        TypeOf<FakeIntBox>();
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The type 'Lib.Box`1[System.Int32]' is already bound to another C++ class.");
    }
    // The refused claim must leave the first binding in place.
    EXPECT_EQ(intBox->CppType(), &typeid(Box<int>));
}

TEST(Type, RegistrationMayNameItsOwnType) {
    const Type* node = TypeOf<Node>();
    ASSERT_NE(node->GetField("next"), nullptr);
    EXPECT_EQ(node->GetField("next")->FieldType(), node);
    // The field is a list instance whose single argument is the element type, which leads back to
    // Node.
    EXPECT_EQ(node->GetField("children")->FieldType()->GetGenericArguments()[0], node);

    auto first = std::make_shared<Node>();
    auto second = std::make_shared<Node>();
    first->next = second;
    Core::Object read = node->GetField("next")->GetValue(Core::Object::From(first));
    // Compares shared pointers, so the value read by reflection has to be the very node that was
    // assigned, not a copy.
    EXPECT_EQ(read.As<Node>(), second);
}
