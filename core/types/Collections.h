// The design's read-only collection interfaces as typed views over list-like Objects (runtime arrays, lists).
//
// A service that asks for every implementation of an interface takes `Core::IReadOnlyList<std::shared_ptr<IPlugin>>`
// (or IEnumerable / IReadOnlyCollection). Its descriptor is System.Collections.Generic.IReadOnlyList<IPlugin>, so
// the container recognises the request, builds an "IPlugin[]" runtime array, and the view reads it. E is the C++
// form of one element: std::shared_ptr<X> for reference types, the value type itself otherwise.
#pragma once

#include <cstddef>
#include <iterator>

#include "core/types/Array.h"
#include "core/types/TypeOf.h"

namespace Core {

// Untyped access to any Object whose class has element access: runtime arrays and std::vector lists.
class ListView {
public:
    ListView() = default;  // absent
    // InvalidCastException when list is present but has no element access.
    explicit ListView(Object list);
    static bool IsList(const Object& value);

    bool HasValue() const noexcept { return source.HasValue(); }
    std::size_t Count() const;            // 0 when absent
    Object Get(std::size_t index) const;  // IndexOutOfRangeException outside 0..Count()-1
    void Set(std::size_t index, const Object& value) const;
    void Add(const Object& value) const;  // NotSupportedException for fixed-size lists (arrays)
    const Object& Source() const noexcept { return source; }

private:
    Object source;
    const detail::ListAccess* access = nullptr;
};

namespace detail {

// Shared body of the three views; E is the C++ form of an element.
template <class E>
class ReadOnlyView {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = E;
        Iterator() = default;
        Iterator(const ListView* list, std::size_t index) : list(list), index(index) {}
        E operator*() const { return FromObject<E>(list->Get(index)); }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        const ListView* list = nullptr;
        std::size_t index = 0;
    };

    explicit operator bool() const noexcept { return list.HasValue(); }
    bool HasValue() const noexcept { return list.HasValue(); }
    std::size_t Count() const { return list.Count(); }
    E operator[](std::size_t index) const { return FromObject<E>(list.Get(index)); }
    Iterator begin() const { return Iterator(&list, 0); }
    Iterator end() const { return Iterator(&list, list.Count()); }
    const Object& AsObject() const noexcept { return list.Source(); }

protected:
    ReadOnlyView() = default;
    // InvalidCastException unless source is absent or assignable to the view's own descriptor.
    ReadOnlyView(Object source, const Type* viewType) {
        if (source && !viewType->IsAssignableFrom(source.GetType())) ThrowInvalidCast(source.GetType(), viewType);
        list = ListView(std::move(source));
    }

private:
    ListView list;
};

}  // namespace detail

template <class E>
class IEnumerable : public detail::ReadOnlyView<E> {
public:
    IEnumerable() = default;
    explicit IEnumerable(Object source) : detail::ReadOnlyView<E>(std::move(source), TypeOf<IEnumerable>()) {}
};

template <class E>
class IReadOnlyCollection : public detail::ReadOnlyView<E> {
public:
    IReadOnlyCollection() = default;
    explicit IReadOnlyCollection(Object source)
        : detail::ReadOnlyView<E>(std::move(source), TypeOf<IReadOnlyCollection>()) {}
};

template <class E>
class IReadOnlyList : public detail::ReadOnlyView<E> {
public:
    IReadOnlyList() = default;
    explicit IReadOnlyList(Object source) : detail::ReadOnlyView<E>(std::move(source), TypeOf<IReadOnlyList>()) {}
};

namespace detail {

template <class View>
struct ViewTraits {
    static Object ToObject(const View& view) { return view.AsObject(); }
    static View FromObject(const Object& value) { return value ? View(value) : View(); }
};

template <class E>
const Type* ViewShell(const Type* definition) {
    return definition->MakeGenericType({ShellOf<E>()});
}

}  // namespace detail

template <class E>
struct TypeTraits<IEnumerable<E>> {
    static const Type* CreateShell() { return detail::ViewShell<E>(KnownTypes::IEnumerableOfT()); }
};
template <class E>
struct TypeTraits<IReadOnlyCollection<E>> {
    static const Type* CreateShell() { return detail::ViewShell<E>(KnownTypes::IReadOnlyCollectionOfT()); }
};
template <class E>
struct TypeTraits<IReadOnlyList<E>> {
    static const Type* CreateShell() { return detail::ViewShell<E>(KnownTypes::IReadOnlyListOfT()); }
};

template <class E>
struct ObjectConverter<IEnumerable<E>> : detail::ViewTraits<IEnumerable<E>> {};
template <class E>
struct ObjectConverter<IReadOnlyCollection<E>> : detail::ViewTraits<IReadOnlyCollection<E>> {};
template <class E>
struct ObjectConverter<IReadOnlyList<E>> : detail::ViewTraits<IReadOnlyList<E>> {};

}  // namespace Core
