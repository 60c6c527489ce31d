// Runtime arrays: element checks on write, copies of value-type elements, row-major multi-dimensional indexing.
#include "core/types/Array.h"

#include "core/errors/Exception.h"

namespace Core {

namespace {

// CreateInstance checks the request, gets the array type and passes the dimension lengths to the
// private constructor, which allocates one flat vector of Objects. Writes pass through Stored,
// which checks the value and copies it if needed before it reaches a slot; reads pass through
// GetValue, which copies value-type elements on the way out. The overloads taking several indices
// turn them into one flat position with FlatIndex and then use the single-index path.
const detail::TypeDetails& ElementDetails(const Type* element) { return detail::TypeFactory::DetailsOf(*element); }

}  // namespace

Object Array::CreateInstance(const Type* elementType, std::size_t length) {
    // Braces make a vector holding the single number length; parentheses would make length zeros,
    // so 5 would ask for five dimensions.
    return CreateInstance(elementType, std::vector<std::size_t>{length});
}

Object Array::CreateInstance(const Type* elementType, const std::vector<std::size_t>& lengths) {
    if (!elementType) throw ArgumentNullException("elementType");
    if (detail::TypeFactory::IsVoid(elementType))
        throw NotSupportedException("Arrays of System.Void are not supported.");
    if (elementType->ContainsGenericParameters()) throw NotSupportedException("Cannot create arrays of open type.");
    if (lengths.empty()) throw ArgumentException("The array must have at least one dimension.", "lengths");
    const Type* arrayType = elementType->MakeArrayType(static_cast<int>(lengths.size()));
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<Array> array(new Array(arrayType, lengths));
    return Object::From(array);
}

Array::Array(const Type* arrayType, std::vector<std::size_t> dimensionLengths)
    : arrayType(arrayType), lengths(std::move(dimensionLengths)) {
    // Lengths {2, 3} give 6 slots; a zero in any dimension gives an empty array.
    std::size_t total = 1;
    for (std::size_t length : lengths) total *= length;
    items.resize(total);
    const Type* element = arrayType->GetElementType();
    if (element->IsValueType()) {
        if (auto zero = ElementDetails(element).createDefault) {
            // Calls zero() for each slot, so that elements do not share one result.
            for (Object& item : items) item = zero();
        }
    }
}

std::size_t Array::GetLength(int dimension) const {
    if (dimension < 0 || dimension >= Rank()) throw IndexOutOfRangeException();
    return lengths[static_cast<std::size_t>(dimension)];
}

std::size_t Array::FlatIndex(std::span<const std::size_t> indices) const {
    if (indices.size() != lengths.size()) throw ArgumentException("Indices length does not match the array rank.");
    std::size_t flat = 0;
    for (std::size_t d = 0; d < lengths.size(); ++d) {
        // Checked per dimension: in a 2x3 array {0, 3} would otherwise land on slot 3, which
        // belongs to {1, 0}.
        if (indices[d] >= lengths[d]) throw IndexOutOfRangeException();
        // With lengths {2, 3} and indices {1, 2}, flat becomes 1 and then 1 * 3 + 2 = 5.
        flat = flat * lengths[d] + indices[d];
    }
    return flat;
}

Object Array::Stored(const Object& value) const {
    const Type* element = ElementType();
    if (!value) {
        if (element->IsValueType()) {
            if (auto zero = ElementDetails(element).createDefault) return zero();
        }
        return Object();
    }
    if (!element->IsAssignableFrom(value.GetType())) {
        throw InvalidCastException("Object cannot be stored in an array of this type.");
    }
    if (value.GetType()->IsValueType()) {
        // Uses the value's own type, not the element type, because an array of a base type can
        // hold value types too.
        if (auto copy = ElementDetails(value.GetType()).copyValue) return copy(value);
    }
    return value;
}

Object Array::GetValue(std::size_t index) const {
    if (index >= items.size()) throw IndexOutOfRangeException();
    const Object& item = items[index];
    if (item && item.GetType()->IsValueType()) {
        if (auto copy = ElementDetails(item.GetType()).copyValue) return copy(item);
    }
    return item;
}

Object Array::GetValue(std::span<const std::size_t> indices) const { return GetValue(FlatIndex(indices)); }

void Array::SetValue(const Object& value, std::size_t index) {
    if (index >= items.size()) throw IndexOutOfRangeException();
    // Stored runs first, so a rejected value leaves the old element in place.
    items[index] = Stored(value);
}

void Array::SetValue(const Object& value, std::span<const std::size_t> indices) { SetValue(value, FlatIndex(indices)); }

namespace detail {

const Type* ArrayTypeOf(const Array& array) { return array.GetType(); }

ListAccess ArrayListAccess() {
    // add stays unset, which makes ListView::Add report a fixed size.
    ListAccess access;
    access.count = [](const void* list) { return static_cast<const Array*>(list)->Length(); };
    access.get = [](const void* list, std::size_t index) { return static_cast<const Array*>(list)->GetValue(index); };
    access.set = [](void* list, std::size_t index, const Object& value) {
        static_cast<Array*>(list)->SetValue(value, index);
    };
    return access;
}

}  // namespace detail

}  // namespace Core
