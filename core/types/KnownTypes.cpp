// Builds every built-in descriptor in one go, so they can refer to each other without initialisation order.
#include "core/types/KnownTypes.h"

#include <cstdint>
#include <string>

#include "core/types/Array.h"
#include "core/types/TypeOf.h"

namespace Core {

namespace {

// Creates the built-in type descriptors and hands them out through the KnownTypes accessors. The
// first accessor call reaches Known, whose local static runs Build; later calls read a field of
// the finished table. Build starts from the root type and moves on to value types, string,
// interfaces, the array type and the generic classes, because later steps use pointers stored by
// earlier ones.
struct Table {
    const Type* object;
    const Type* valueType;
    const Type* enumType;
    const Type* array;
    const Type* voidType;
    const Type* boolean;
    const Type* charType;
    const Type* sbyte;
    const Type* byteType;
    const Type* int16;
    const Type* uint16;
    const Type* int32;
    const Type* uint32;
    const Type* int64;
    const Type* uint64;
    const Type* single;
    const Type* doubleType;
    const Type* decimal;
    const Type* string;
    const Type* enumerable;
    const Type* list;
    const Type* dictionary;
    const Type* enumerableOfT;
    const Type* readOnlyCollectionOfT;
    const Type* readOnlyListOfT;
    const Type* listOfT;
    const Type* dictionaryOfT;
};

// Sets the kind, the names and the abstract flag; other fields keep the defaults of ShellSpec.
detail::ShellSpec Spec(TypeKind kind, const char* namespaceName, const char* name, bool isAbstract = false) {
    detail::ShellSpec spec;
    spec.kind = kind;
    spec.namespaceName = namespaceName;
    spec.name = name;
    spec.isAbstract = isAbstract;
    return spec;
}

// A null base is meant for the root type, object: baseType then stays at its default.
detail::TypeDetails WithBase(const Type* base) {
    detail::TypeDetails details;
    if (base) details.baseType = detail::BaseLink{base, nullptr};
    return details;
}

// Makes a value type bound to the C++ type T. The two hooks set here are the ones Array uses:
// createDefault fills new slots and copyValue separates a stored element from the caller's value.
// The base comes in as an argument because KnownTypes::ValueType() cannot be called during Build.
template <class T>
const Type* Primitive(const char* name, const Type* valueType, bool isPrimitive = true) {
    detail::TypeDetails details = WithBase(valueType);
    details.createDefault = &detail::ZeroValue<T>;
    details.copyValue = &detail::CopyValue<T>;
    return detail::TypeFactory::CreateComplete(Spec(TypeKind::Struct, "System", name), std::move(details), &typeid(T),
                                               isPrimitive);
}

// Nothing here may call a KnownTypes accessor: the table is still being made.
const Table* Build() {
    // The parentheses zero the fields, so an entry read before its turn is null rather than
    // garbage. Keep each assignment above its first use.
    auto* table = new Table();
    const char* system = "System";
    table->object = detail::TypeFactory::CreateComplete(Spec(TypeKind::Class, system, "Object"), WithBase(nullptr));
    // ValueType and Enum have kind Class and are abstract, although the structs below derive from
    // ValueType.
    table->valueType =
        detail::TypeFactory::CreateComplete(Spec(TypeKind::Class, system, "ValueType", true), WithBase(table->object));
    table->enumType =
        detail::TypeFactory::CreateComplete(Spec(TypeKind::Class, system, "Enum", true), WithBase(table->valueType));
    table->voidType =
        detail::TypeFactory::CreateComplete(Spec(TypeKind::Struct, system, "Void"), WithBase(table->valueType));
    // Passes the pointer to the factory directly, since a call to KnownTypes::Void() from here
    // would re-enter the initialisation of the table.
    detail::TypeFactory::RememberVoid(table->voidType);

    table->boolean = Primitive<bool>("Boolean", table->valueType);
    // char16_t is a distinct C++ type from std::uint16_t, so Char and UInt16 have different
    // type_info keys despite their equal width.
    table->charType = Primitive<char16_t>("Char", table->valueType);
    table->sbyte = Primitive<std::int8_t>("SByte", table->valueType);
    table->byteType = Primitive<std::uint8_t>("Byte", table->valueType);
    table->int16 = Primitive<std::int16_t>("Int16", table->valueType);
    table->uint16 = Primitive<std::uint16_t>("UInt16", table->valueType);
    table->int32 = Primitive<std::int32_t>("Int32", table->valueType);
    table->uint32 = Primitive<std::uint32_t>("UInt32", table->valueType);
    table->int64 = Primitive<std::int64_t>("Int64", table->valueType);
    table->uint64 = Primitive<std::uint64_t>("UInt64", table->valueType);
    table->single = Primitive<float>("Single", table->valueType);
    table->doubleType = Primitive<double>("Double", table->valueType);
    // Does not go through Primitive, so no C++ type, zero value or copy hook is supplied.
    table->decimal =
        detail::TypeFactory::CreateComplete(Spec(TypeKind::Struct, system, "Decimal"), WithBase(table->valueType));
    // Has a C++ type but derives from object and gets no copy hook: an array stores the given
    // Object itself instead of a copy.
    table->string = detail::TypeFactory::CreateComplete(Spec(TypeKind::Class, system, "String"),
                                                        WithBase(table->object), &typeid(std::string));

    const Type* object = table->object;
    // Captures the pointer by value, so the lambda stays valid even if it runs after Build has
    // returned. The type arguments are ignored because the base is object for all of them.
    auto objectBase = [object](std::span<const Type* const>) { return object; };
    TypeDefinition enumerable{
        .kind = TypeKind::Interface, .namespaceName = "System.Collections", .name = "IEnumerable"};
    table->enumerable = Type::Define(enumerable);
    const Type* nonGeneric = table->enumerable;
    auto extendsEnumerable = [nonGeneric](std::span<const Type* const>) {
        return std::vector<const Type*>{nonGeneric};
    };
    table->list = Type::Define({.kind = TypeKind::Interface,
                                .namespaceName = "System.Collections",
                                .name = "IList",
                                .interfaces = extendsEnumerable});
    table->dictionary = Type::Define({.kind = TypeKind::Interface,
                                      .namespaceName = "System.Collections",
                                      .name = "IDictionary",
                                      .interfaces = extendsEnumerable});

    detail::TypeDetails arrayDetails = WithBase(table->object);
    // Arrays implement the non-generic IList, so this descriptor has to wait until table->list
    // exists and cannot be made next to ValueType.
    arrayDetails.interfaces.push_back(detail::BaseLink{table->list, nullptr});
    table->array = detail::TypeFactory::CreateComplete(Spec(TypeKind::Class, system, "Array", true),
                                                       std::move(arrayDetails), &typeid(Array));

    const char* generic = "System.Collections.Generic";
    // Covariance lets a sequence of a derived type be used where a sequence of its base is
    // expected.
    const GenericParameter covariantT{"T", GenericParameterVariance::Covariant};
    table->enumerableOfT = Type::Define({.kind = TypeKind::Interface,
                                         .namespaceName = generic,
                                         .name = "IEnumerable",
                                         .genericParameters = {covariantT},
                                         .interfaces = extendsEnumerable});
    // Builds the interface callback for a definition that extends another one with the same
    // argument. For IReadOnlyList of int it yields IReadOnlyCollection of int, whose own callback
    // yields IEnumerable of int, which in turn extends the non-generic IEnumerable. The definition
    // is copied when extending is called, so its table field must already be set.
    auto extending = [](const Type* definition) {
        return [definition](std::span<const Type* const> parameters) {
            return std::vector<const Type*>{definition->MakeGenericType({parameters[0]})};
        };
    };
    table->readOnlyCollectionOfT = Type::Define({.kind = TypeKind::Interface,
                                                 .namespaceName = generic,
                                                 .name = "IReadOnlyCollection",
                                                 .genericParameters = {covariantT},
                                                 .interfaces = extending(table->enumerableOfT)});
    table->readOnlyListOfT = Type::Define({.kind = TypeKind::Interface,
                                           .namespaceName = generic,
                                           .name = "IReadOnlyList",
                                           .genericParameters = {covariantT},
                                           .interfaces = extending(table->readOnlyCollectionOfT)});
    const Type* readOnlyList = table->readOnlyListOfT;
    const Type* nonGenericList = table->list;
    table->listOfT = Type::Define(
        {.kind = TypeKind::Class,
         .namespaceName = generic,
         .name = "List",
         .genericParameters = {{"T"}},
         .baseType = objectBase,
         .interfaces = [readOnlyList, nonGenericList](std::span<const Type* const> parameters) {
             // Names just the direct interfaces; IReadOnlyCollection and IEnumerable of the same
             // element follow through the IReadOnlyList chain.
             return std::vector<const Type*>{readOnlyList->MakeGenericType({parameters[0]}), nonGenericList};
         }});
    const Type* nonGenericDictionary = table->dictionary;
    table->dictionaryOfT = Type::Define({.kind = TypeKind::Class,
                                         .namespaceName = generic,
                                         .name = "Dictionary",
                                         .genericParameters = {{"TKey"}, {"TValue"}},
                                         .baseType = objectBase,
                                         .interfaces = [nonGenericDictionary](std::span<const Type* const>) {
                                             // The key and value types play no part here: every
                                             // closed Dictionary gets the same non-generic
                                             // interface.
                                             return std::vector<const Type*>{nonGenericDictionary};
                                         }});
    return table;
}

const Table& Known() {
    // C++ runs this initialiser once, and other threads arriving meanwhile wait for it. Entering
    // Known again from within Build would be undefined behaviour. The table is never deleted, so
    // accessors can still read it from static destructors.
    static const Table* const table = Build();
    return *table;
}

}  // namespace

// All fields have the same pointer type, so the compiler cannot notice an accessor that returns
// the wrong one. A new built-in type needs a field, an assignment in Build and an accessor here.
const Type* KnownTypes::Object() { return Known().object; }
const Type* KnownTypes::ValueType() { return Known().valueType; }
const Type* KnownTypes::Enum() { return Known().enumType; }
const Type* KnownTypes::Array() { return Known().array; }
const Type* KnownTypes::Void() { return Known().voidType; }
const Type* KnownTypes::Boolean() { return Known().boolean; }
const Type* KnownTypes::Char() { return Known().charType; }
const Type* KnownTypes::SByte() { return Known().sbyte; }
const Type* KnownTypes::Byte() { return Known().byteType; }
const Type* KnownTypes::Int16() { return Known().int16; }
const Type* KnownTypes::UInt16() { return Known().uint16; }
const Type* KnownTypes::Int32() { return Known().int32; }
const Type* KnownTypes::UInt32() { return Known().uint32; }
const Type* KnownTypes::Int64() { return Known().int64; }
const Type* KnownTypes::UInt64() { return Known().uint64; }
const Type* KnownTypes::Single() { return Known().single; }
const Type* KnownTypes::Double() { return Known().doubleType; }
const Type* KnownTypes::Decimal() { return Known().decimal; }
const Type* KnownTypes::String() { return Known().string; }
const Type* KnownTypes::NonGenericIEnumerable() { return Known().enumerable; }
const Type* KnownTypes::NonGenericIList() { return Known().list; }
const Type* KnownTypes::NonGenericIDictionary() { return Known().dictionary; }
// This and the accessors below return open definitions; a caller closes them with MakeGenericType,
// as ViewShell does for the collection views.
const Type* KnownTypes::IEnumerableOfT() { return Known().enumerableOfT; }
const Type* KnownTypes::IReadOnlyCollectionOfT() { return Known().readOnlyCollectionOfT; }
const Type* KnownTypes::IReadOnlyListOfT() { return Known().readOnlyListOfT; }
const Type* KnownTypes::ListOfT() { return Known().listOfT; }
const Type* KnownTypes::DictionaryOfT() { return Known().dictionaryOfT; }

}  // namespace Core
