// Arrays made at run time from an element descriptor: what the container fills with resolved services.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/types/TypeOf.h"

namespace Core {

// The instance behind every Object whose type is an array type ("IService[]", "int[,]"). Elements are Objects
// checked against the element type on every write, as the design runtime's arrays are; value-type elements
// hold their own copy of the value, starting from the zero value when the element type has a C++ class.
// Not thread-safe, like the runtime's arrays.
class Array final {
public:
    // A new one-dimensional array of length elements. ArgumentNullException without an element type;
    // NotSupportedException for void and for open generic element types.
    static Object CreateInstance(const Type* elementType, std::size_t length);
    // A new array of lengths.size() dimensions (rank), row-major.
    static Object CreateInstance(const Type* elementType, const std::vector<std::size_t>& lengths);

    const Type* GetType() const noexcept { return arrayType; }
    const Type* ElementType() const noexcept { return arrayType->GetElementType(); }
    int Rank() const noexcept { return static_cast<int>(lengths.size()); }
    std::size_t Length() const noexcept { return items.size(); }
    std::size_t GetLength(int dimension) const;  // IndexOutOfRangeException outside 0..Rank()-1

    // IndexOutOfRangeException outside the bounds. Value-type elements come back as a fresh copy.
    Object GetValue(std::size_t index) const;
    Object GetValue(std::span<const std::size_t> indices) const;
    // InvalidCastException "Object cannot be stored in an array of this type." unless value is absent or
    // assignable to the element type; absent stores a value type's zero value.
    void SetValue(const Object& value, std::size_t index);
    void SetValue(const Object& value, std::span<const std::size_t> indices);

private:
    Array(const Type* arrayType, std::vector<std::size_t> lengths);
    std::size_t FlatIndex(std::span<const std::size_t> indices) const;
    Object Stored(const Object& value) const;

    const Type* arrayType;
    std::vector<std::size_t> lengths;
    std::vector<Object> items;
};

}  // namespace Core
