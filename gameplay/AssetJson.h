// Reading the gameplay data assets from their JSON documents: typed fields with code defaults, enums by their exact
// member names, colours, vectors, and asset references by resource path. A document that does not fit throws
// FormatException naming the field, which makes the engine drop the whole asset with one error line.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/enums/EnumNames.h"
#include "core/errors/Exception.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

namespace AssetJson {

using Json = nlohmann::json;

[[noreturn]] void Fail(std::string_view field, std::string_view problem);

// The member whose name is exactly text; numbers and unknown names are refused, so a stored key can only ever
// name a real member (and a resource path built from it only a real asset name).
template <Core::HasEnumNames E>
bool TryEnumByName(std::string_view text, E& result) {
    for (const auto& entry : Core::EnumEntries<E>()) {
        if (entry.name == text) {
            result = entry.value;
            return true;
        }
    }
    return false;
}

template <Core::HasEnumNames E>
E EnumByName(const Json& value, std::string_view field) {
    E result{};
    if (!value.is_string() || !TryEnumByName(value.get_ref<const std::string&>(), result)) {
        Fail(field, "is not a member name: " + value.dump());
    }
    return result;
}

// Absent or null keys give the fallback; a value of the wrong kind fails.
bool Bool(const Json& object, std::string_view key, bool fallback);
int Int(const Json& object, std::string_view key, int fallback);
float Float(const Json& object, std::string_view key, float fallback);
// As Float, then limited to the inspector range the field declares.
float RangedFloat(const Json& object, std::string_view key, float fallback, float min, float max);
std::string String(const Json& object, std::string_view key, std::string_view fallback = {});
// {"r", "g", "b", "a"}; a missing component is 0, alpha 1.
Engine::Color ColorValue(const Json& object, std::string_view key, Engine::Color fallback);
Engine::Vector2 Vector2Value(const Json& object, std::string_view key, Engine::Vector2 fallback);
Engine::Vector3 Vector3Value(const Json& object, std::string_view key, Engine::Vector3 fallback);

// A resource path of a template or asset (without extension). One that could leave the content root or is not
// portable is logged to the engine log and read as empty, so nothing is ever loaded from it.
std::string ResourcePath(const Json& object, std::string_view key, std::string_view owner);

template <Core::HasEnumNames E>
E Enum(const Json& object, std::string_view key, E fallback) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    return EnumByName<E>(*found, key);
}

// An asset of type T at the resource path under key; none when the key is absent, empty or nothing loads there.
template <class T>
Engine::Ref<T> Asset(const Json& object, std::string_view key, std::string_view owner) {
    const std::string path = ResourcePath(object, key, owner);
    if (path.empty()) return {};
    return Engine::Resources::Load<T>(path);
}

inline Engine::Ref<Engine::Texture2D> Texture(const Json& object, std::string_view key, std::string_view owner) {
    return Asset<Engine::Texture2D>(object, key, owner);
}

// A dictionary keyed by member names: {"Milk": {...}, "Coffee": {...}}; read(value, field) makes each value.
template <Core::HasEnumNames E, class V, class Read>
std::map<E, V> EnumMap(const Json& object, std::string_view key, Read read) {
    std::map<E, V> result;
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return result;
    if (!found->is_object()) Fail(key, "is not an object");
    for (auto it = found->begin(); it != found->end(); ++it) {
        E member{};
        if (!TryEnumByName(it.key(), member)) Fail(key, "has a key that is not a member name: \"" + it.key() + "\"");
        const std::string field = std::string(key) + "." + it.key();
        result.insert_or_assign(member, read(it.value(), std::string_view(field)));
    }
    return result;
}

// Requires value to be an object (the element of a dictionary or list).
const Json& RequireObject(const Json& value, std::string_view field);

}  // namespace AssetJson
