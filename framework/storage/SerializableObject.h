// The values the serializers take and give back: any C++ value that has a JSON form, held with its type, and the
// type a reader is asked to build.
#pragma once

#include <any>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/errors/Exception.h"
#include "framework/helpers/JsonSerializer.h"

namespace Modules::Quarrin::Serialization {

// An object as the serializers hold it: a copy of a value and the way to write it, or none.
class SerializableObject {
public:
    SerializableObject() = default;  // none

    template <class T>
    static SerializableObject From(T value) {
        SerializableObject object;
        object.value = std::move(value);
        object.write = &WriteAs<T>;
        return object;
    }

    bool HasValue() const noexcept { return value.has_value(); }
    // typeid(void) for none.
    std::type_index Type() const noexcept { return value.type(); }
    // The value when it is exactly a T, else nullptr.
    template <class T>
    const T* As() const noexcept {
        return std::any_cast<T>(&value);
    }
    // A copy of the value: NullReferenceException for none, InvalidCastException for another type.
    template <class T>
    T Get() const {
        if (!HasValue()) throw Core::NullReferenceException();
        if (const T* typed = As<T>()) return *typed;
        throw Core::InvalidCastException();
    }

    // The value's JSON tree under the serializer; null for none.
    Json ToJson(const JsonSerializer& serializer) const { return write ? write(value, serializer) : Json(); }

private:
    template <class T>
    static Json WriteAs(const std::any& held, const JsonSerializer& serializer) {
        return serializer.ToJson(*std::any_cast<T>(&held));
    }

    std::any value;
    Json (*write)(const std::any&, const JsonSerializer&) = nullptr;
};

// The type a deserialization is asked for: SerializableType::Of<Profile>().
class SerializableType {
public:
    template <class T>
    static SerializableType Of() {
        return SerializableType(typeid(T), &ReadAs<T>);
    }

    std::type_index Id() const noexcept { return id; }

    // The value node stands for. JSON null gives none, unless a converter of the serializer takes the type (the
    // colour converter reads null as the zero colour).
    SerializableObject Read(const Json& node, const JsonSerializer& serializer) const { return read(node, serializer); }

private:
    using Reader = SerializableObject (*)(const Json&, const JsonSerializer&);
    SerializableType(std::type_index id, Reader read) : id(id), read(read) {}

    template <class T>
    static SerializableObject ReadAs(const Json& node, const JsonSerializer& serializer) {
        if (node.is_null() && !serializer.FindConverter(typeid(T))) return {};
        return SerializableObject::From<T>(serializer.FromJson<T>(node));
    }

    std::type_index id;
    Reader read;
};

}  // namespace Modules::Quarrin::Serialization
