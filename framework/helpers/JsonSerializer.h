// The JSON serializer made from settings: C++ values to and from JSON trees and compact text, with the settings'
// converters taking their types wherever those occur.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/errors/Exception.h"
#include "framework/helpers/JsonConverter.h"
#include "framework/helpers/JsonSerializerSettings.h"

namespace Modules::Quarrin::Serialization {

// A 32-bit float as the JSON number of its shortest decimal form: 0.1f is written 0.1 (not 0.100000001490116)
// and reads back as exactly 0.1f. Infinities and NaN stay as they are (the package writes them as null).
double JsonNumber(float value);

// Values are converted by the package (nlohmann's to_json / from_json of their type). A type that one of the
// settings' converters takes is converted by that converter instead: at the top always, and inside other values
// for the types whose package conversion asks the current serializer first (the engine's colours and vectors in
// EngineJsonForms.h, and any type declared through ConverterAwareJson). Holds only its settings; each call works on
// its own trees, so one serializer may be used from several threads.
class JsonSerializer {
public:
    JsonSerializer() = default;
    explicit JsonSerializer(JsonSerializerSettings settings) : settings(std::move(settings)) {}
    static std::shared_ptr<JsonSerializer> Create(const JsonSerializerSettings& settings) {
        return std::make_shared<JsonSerializer>(settings);
    }

    const JsonSerializerSettings& Settings() const noexcept { return settings; }
    // The first converter of the settings that takes the type, or nullptr.
    const JsonConverter* FindConverter(std::type_index type) const;

    template <class T>
    Json ToJson(const T& value) const;
    // Errors of the package (a missing member, a member of the wrong kind) reach the caller unchanged; a converter
    // that answers with a value of another type fails with InvalidCastException.
    template <class T>
    T FromJson(const Json& node) const;
    // Compact text, no white space.
    template <class T>
    std::string Serialize(const T& value) const {
        return ToJson(value).dump();
    }
    // Malformed text fails with the package's parse error.
    template <class T>
    T Deserialize(std::string_view text) const {
        return FromJson<T>(Json::parse(text));
    }

    // The serializer converting on this thread (the innermost, when a converter converts again), else nullptr.
    static const JsonSerializer* Current() noexcept;

private:
    // Makes this serializer the current one for the nested conversions, restoring the previous one on exit.
    class Scope {
    public:
        explicit Scope(const JsonSerializer& serializer) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const JsonSerializer* previous;
    };

    JsonSerializerSettings settings;
};

namespace Detail {

template <class T>
T AnyTo(std::any value) {
    if (T* typed = std::any_cast<T>(&value)) return std::move(*typed);
    throw Core::InvalidCastException();
}

}  // namespace Detail

template <class T>
Json JsonSerializer::ToJson(const T& value) const {
    Scope scope(*this);
    Json node;
    if constexpr (std::is_copy_constructible_v<T>) {
        if (const JsonConverter* converter = FindConverter(typeid(T))) {
            converter->WriteJson(node, std::any(value), *this);
            return node;
        }
    }
    node = value;
    return node;
}

template <class T>
T JsonSerializer::FromJson(const Json& node) const {
    Scope scope(*this);
    if constexpr (std::is_copy_constructible_v<T>) {
        if (const JsonConverter* converter = FindConverter(typeid(T))) {
            return Detail::AnyTo<T>(converter->ReadJson(node, typeid(T), std::any(), *this));
        }
    }
    return node.template get<T>();
}

// Base of an nlohmann::adl_serializer specialisation for T whose nested conversion obeys the current serializer's
// converters; DefaultForm (static Write(node, value) and Read(node, value) over any JSON type) gives the form used
// outside a serializer or when no converter takes T:
//     template <> struct nlohmann::adl_serializer<Money> : ConverterAwareJson<Money, MoneyFields> {};
template <class T, class DefaultForm>
struct ConverterAwareJson {
    template <class BasicJson>
    static void to_json(BasicJson& node, const T& value) {
        if (const JsonSerializer* serializer = JsonSerializer::Current()) {
            if (const JsonConverter* converter = serializer->FindConverter(typeid(T))) {
                Json written;
                converter->WriteJson(written, std::any(value), *serializer);
                if constexpr (std::is_same_v<BasicJson, Json>) {
                    node = std::move(written);
                } else {
                    node = BasicJson(written);
                }
                return;
            }
        }
        DefaultForm::Write(node, value);
    }

    template <class BasicJson>
    static void from_json(const BasicJson& node, T& value) {
        if (const JsonSerializer* serializer = JsonSerializer::Current()) {
            if (const JsonConverter* converter = serializer->FindConverter(typeid(T))) {
                std::any read;
                if constexpr (std::is_same_v<BasicJson, Json>) {
                    read = converter->ReadJson(node, typeid(T), std::any(value), *serializer);
                } else {
                    read = converter->ReadJson(Json(node), typeid(T), std::any(value), *serializer);
                }
                value = Detail::AnyTo<T>(std::move(read));
                return;
            }
        }
        DefaultForm::Read(node, value);
    }
};

}  // namespace Modules::Quarrin::Serialization

// The engine's value types take converters wherever they occur.
#include "framework/helpers/EngineJsonForms.h"  // IWYU pragma: export
