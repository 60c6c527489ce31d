// The runtime's own descriptors: object, the built-in value types, string, arrays and the standard collections.
#pragma once

// One of the descriptor headers; whichever of them is included first brings in TypeOf.h at its end.
#ifndef BREWDOCK_TYPES_OUTER_PART
#define BREWDOCK_TYPES_OUTER_PART 5
#endif

namespace Core {

class Type;

// All are made together on first use of any of them, so none depends on another's static initialisation.
// The value types and string are bound to their C++ spellings (TypeOf.h); Decimal and Void are descriptors only.
struct KnownTypes {
    static const Type* Object();     // System.Object
    static const Type* ValueType();  // System.ValueType
    static const Type* Enum();       // System.Enum
    static const Type* Array();      // System.Array, held by Core::Array
    static const Type* Void();
    static const Type* Boolean();
    static const Type* Char();  // UTF-16 code unit
    static const Type* SByte();
    static const Type* Byte();
    static const Type* Int16();
    static const Type* UInt16();
    static const Type* Int32();
    static const Type* UInt32();
    static const Type* Int64();
    static const Type* UInt64();
    static const Type* Single();
    static const Type* Double();
    static const Type* Decimal();
    static const Type* String();

    static const Type* NonGenericIEnumerable();  // System.Collections.IEnumerable
    static const Type* NonGenericIList();        // System.Collections.IList
    static const Type* NonGenericIDictionary();  // System.Collections.IDictionary
    // Generic definitions of System.Collections.Generic; the interfaces are covariant in T.
    static const Type* IEnumerableOfT();          // IEnumerable`1
    static const Type* IReadOnlyCollectionOfT();  // IReadOnlyCollection`1 : IEnumerable<T>
    static const Type* IReadOnlyListOfT();        // IReadOnlyList`1 : IReadOnlyCollection<T>
    static const Type* ListOfT();                 // List`1 : IReadOnlyList<T>, IList
    static const Type* DictionaryOfT();           // Dictionary`2 : IDictionary
};

}  // namespace Core

#if BREWDOCK_TYPES_OUTER_PART == 5
#undef BREWDOCK_TYPES_OUTER_PART
#include "core/types/TypeOf.h"
#endif
