// Reading the remote and asset tables of the meta game: enum values by member name or defined number, and lists of
// records. Anything else throws FormatException naming the field, so the caller keeps the values it had.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/EnumNames.h"
#include "gameplay/AssetJson.h"

namespace RemoteJson {

using Json = nlohmann::json;

// A member's exact name or the number of a defined member; unknown names and numbers are refused.
template <Core::HasEnumNames E>
E EnumValue(const Json& value, std::string_view field) {
    E result{};
    if (value.is_string() && AssetJson::TryEnumByName(value.get_ref<const std::string&>(), result)) return result;
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        result = static_cast<E>(number);
        if (number == static_cast<long long>(Core::ToUnderlying(result)) && Core::IsDefined(result)) return result;
    }
    AssetJson::Fail(field, "is not a member name or number: " + value.dump());
}

// The member under key; an absent or null key gives the fallback.
template <Core::HasEnumNames E>
E EnumField(const Json& object, std::string_view key, E fallback) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    return EnumValue<E>(*found, key);
}

// Every element of an array made by read(element, field).
template <class T, class Read>
std::vector<T> List(const Json& value, std::string_view field, Read read) {
    if (!value.is_array()) AssetJson::Fail(field, "is not an array");
    std::vector<T> result;
    result.reserve(value.size());
    for (const auto& element : value) result.push_back(read(element, field));
    return result;
}

template <Core::HasEnumNames E>
std::vector<E> EnumList(const Json& value, std::string_view field) {
    return List<E>(value, field,
                   [](const Json& element, std::string_view name) { return EnumValue<E>(element, name); });
}

// The list under key of an asset document; an absent or null key keeps the fallback.
template <class T, class Read>
std::vector<T> ListField(const Json& object, std::string_view key, std::vector<T> fallback, Read read) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    return List<T>(*found, key, read);
}

// A dictionary of pictures keyed by member names: {"Cups": <picture path>, ...}.
template <Core::HasEnumNames E>
std::map<E, Engine::Ref<Engine::Texture2D>> PictureMap(const Json& object, std::string_view key,
                                                       std::string_view owner) {
    return AssetJson::EnumMap<E, Engine::Ref<Engine::Texture2D>>(
        object, key, [owner](const Json& value, std::string_view field) {
            if (!value.is_string()) AssetJson::Fail(field, "is not a resource path");
            return AssetJson::Texture(Json{{"picture", value}}, "picture", owner);
        });
}

// A remote text: none for the JSON literal null, else the list it holds; malformed text throws the parser's error.
template <class T, class Read>
std::optional<std::vector<T>> ParseList(std::string_view text, std::string_view field, Read read) {
    const Json document = Json::parse(text);
    if (document.is_null()) return std::nullopt;
    return List<T>(document, field, read);
}

}  // namespace RemoteJson
