// The typed front door of the compact JSON reader and writer, with the same behaviour as Json:
//     auto guids = Vaskel::JsonConvert::DeserializeObject<Vaskel::StringMap>(text);   // string-to-string map
//     auto offset = Vaskel::JsonConvert::DeserializeObject<Engine::Vector2>("{\"x\":1,\"y\":2}");
//     std::string text = Vaskel::JsonConvert::SerializeObject(revenue);
// T is any C++ type with a descriptor: numbers, bool, std::string, std::vector<E> (List<E>),
// Modules::General::OrderedDictionary<K, V> (Dictionary<K, V>), registered classes and structs (include
// framework/helpers/PlatformTypes.h for the engine's vectors, colour, curves, GUID and date-time), shared_ptr<X>
// of a registered class, Core::Object, or std::optional of any of these to tell none apart.
#pragma once

#include <string>
#include <string_view>

#include "framework/helpers/Vaskel/Json.h"

namespace Vaskel {

using StringMap = Modules::General::OrderedDictionary<std::string, std::string>;

class JsonConvert {
public:
    JsonConvert() = delete;

    template <class T>
    static std::string SerializeObject(const T& value) {
        return Json::Serialize(value);
    }
    template <class T>
    static T DeserializeObject(std::string_view text) {
        return Json::Deserialize<T>(text);
    }
    static Core::Object DeserializeObject(std::string_view text, const Core::Type* type) {
        return Json::Deserialize(text, type);
    }
};

}  // namespace Vaskel
