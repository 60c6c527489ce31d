// Untyped element access over runtime arrays and registered list classes.
#include "core/types/Collections.h"

#include "core/errors/Exception.h"

namespace Core {

// The constructor looks up the element access of the object's type and keeps a pointer to it; the
// other members call through it with the raw instance pointer. An absent list leaves that pointer
// null and Count returns 0, so Get and Set fail their bounds check before they would use it.
ListView::ListView(Object list) : source(std::move(list)) {
    if (!source) return;
    const detail::ListAccess& found = detail::TypeFactory::DetailsOf(*source.GetType()).list;
    if (!found.count) detail::ThrowInvalidCast(source.GetType(), KnownTypes::NonGenericIList());
    access = &found;
}

bool ListView::IsList(const Object& value) {
    return value && detail::TypeFactory::DetailsOf(*value.GetType()).list.count != nullptr;
}

std::size_t ListView::Count() const { return access ? access->count(source.RawPointer()) : 0; }

Object ListView::Get(std::size_t index) const {
    if (index >= Count()) throw IndexOutOfRangeException();
    return access->get(source.RawPointer(), index);
}

void ListView::Set(std::size_t index, const Object& value) const {
    if (index >= Count()) throw IndexOutOfRangeException();
    if (!access->set) throw NotSupportedException("Collection is read-only.");
    access->set(source.RawPointer(), index, value);
}

void ListView::Add(const Object& value) const {
    // Add has no index to check, so it must test for an absent list itself.
    if (!access) throw NullReferenceException();
    if (!access->add) throw NotSupportedException("Collection was of a fixed size.");
    access->add(source.RawPointer(), value);
}

}  // namespace Core
