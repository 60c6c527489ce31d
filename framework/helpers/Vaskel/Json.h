// The framework's own compact JSON reader and writer: the front door over the parser, the writer and the table
// of converters. Reads are driven by the requested type's descriptor; writes are compact and pure ASCII.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/errors/Exception.h"
#include "core/types/TypeOf.h"
#include "framework/helpers/Assert.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/helpers/Vaskel/JSONCustomConverter.h"

namespace Vaskel {

namespace Detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class X>
struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class X>
struct IsOptional<std::optional<X>> : std::true_type {};

// The C++ form of a value the design hands around as object.
template <class T>
Core::Object ToJsonObject(const T& value) {
    if constexpr (std::is_same_v<T, Core::Object>) {
        return value;
    } else if constexpr (std::is_null_pointer_v<T>) {
        return Core::Object();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::string>) {
        if constexpr (std::is_pointer_v<T>) {
            if (!value) return Core::Object();
        }
        return Core::Object::Box(std::string(std::string_view(value)));
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJsonObject(*value) : Core::Object();
    } else {
        return Core::ToObject(value);
    }
}

// The reader's result as T: a shared_ptr is cast (none gives null), an optional is empty for none, an Object is
// passed through; any other T must be exactly the result's type. None as a value type fails with
// NullReferenceException; as a C++ class that stands for a reference type (string, list, dictionary, curve) it
// gives T{}, which std::optional<T> tells apart.
template <class T>
T FromJsonObject(const Core::Object& result) {
    if constexpr (std::is_same_v<T, Core::Object>) {
        return result;
    } else if constexpr (IsSharedPtr<T>::value) {
        return result.template Cast<typename T::element_type>();
    } else if constexpr (IsOptional<T>::value) {
        if (!result) return std::nullopt;
        return FromJsonObject<typename T::value_type>(result);
    } else {
        if (!result) {
            if (Core::TypeOf<T>()->IsValueType()) throw Core::NullReferenceException();
            return T{};
        }
        return result.template Unbox<T>();
    }
}

template <class T>
struct JsonTypeOf {
    static const Core::Type* Get() { return Core::TypeOf<T>(); }
};
template <class X>
struct JsonTypeOf<std::optional<X>> {
    static const Core::Type* Get() { return Core::TypeOf<X>(); }
};

}  // namespace Detail

class Json {
public:
    Json() = delete;

    using ConverterTable =
        Modules::General::OrderedDictionary<const Core::Type*, std::shared_ptr<const JSONCustomConverter>>;
    using ConverterNameTable =
        Modules::General::OrderedDictionary<std::string, std::shared_ptr<const JSONCustomConverter>>;

    // Exactly three entries, fixed for the process: date-time, animation curve and curve key, each with its
    // converter; the second table holds the same converters under "DateTime", "AnimationCurve" and "Keyframe".
    static const ConverterTable& JsonConverters();
    static const ConverterNameTable& JsonConvertersString();

    // JSONParser::Parse(json, type); its errors reach the caller. ArgumentNullException "type" without a type.
    static Core::Object Deserialize(std::string_view json, const Core::Type* type);
    // None for a null text.
    static Core::Object Deserialize(const char* json, const Core::Type* type);
    // The result converted to T (see Detail::FromJsonObject): InvalidCastException for a result of another type.
    template <class T>
    static T Deserialize(std::string_view json) {
        return Detail::FromJsonObject<T>(Deserialize(json, Detail::JsonTypeOf<T>::Get()));
    }

    static std::string Serialize(const Core::Object& obj);
    template <class T>
    static std::string Serialize(const T& value) {
        return Serialize(Detail::ToJsonObject(value));
    }

    // A debugging aid: logs obj's JSON text, the value read back from it as T with its type, and that value's
    // JSON text, asserting that something was read back.
    template <class T>
    static void SerializeTest(const T& obj) {
        const std::string text = Serialize(obj);
        Modules::General::CustomDebug::Log(text);
        const Core::Object back = Deserialize(std::string_view(text), Detail::JsonTypeOf<T>::Get());
        Assertions::Assert::IsTrue(back.HasValue(), "The JSON text read back as null: " + text);
        if (!back) return;
        Modules::General::CustomDebug::Log(Modules::General::Detail::CollectionValueText(back));
        Modules::General::CustomDebug::Log(back.GetType()->ToString());
        Modules::General::CustomDebug::Log(Serialize(back));
    }
};

}  // namespace Vaskel
