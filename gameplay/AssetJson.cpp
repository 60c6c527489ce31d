// Field readers shared by the gameplay data asset loaders.
#include "gameplay/AssetJson.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Debug.h"
#include "engine/resources/ResourcePath.h"

namespace AssetJson {

// Reads typed fields out of JSON with one shared policy. Find turns an absent key, a null or a
// non-object parent into "no value", which gives the fallback, while a value of the wrong kind
// goes to Fail and throws. The colour and vector readers build on Float, so their components
// follow the same policy. ResourcePath differs in one case: a path it cannot accept is logged and
// read as empty, without throwing.
void Fail(std::string_view field, std::string_view problem) {
    throw Core::FormatException("Field '" + std::string(field) + "' " + std::string(problem) + ".");
}

namespace {

// The pointer leads into the caller's document, so it is good only while that document lives
// unchanged.
const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

// Whole numbers are accepted too: 3 reads as 3.0f.
float Number(const Json& value, std::string_view field) {
    if (!value.is_number()) Fail(field, "is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) Fail(field, "is not a finite number");
    return static_cast<float>(number);
}

}  // namespace

const Json& RequireObject(const Json& value, std::string_view field) {
    if (!value.is_object()) Fail(field, "is not an object");
    return value;
}

bool Bool(const Json& object, std::string_view key, bool fallback) {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(key, "is not true or false");
    return value->get<bool>();
}

int Int(const Json& object, std::string_view key, int fallback) {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    if (!value->is_number_integer()) Fail(key, "is not an integer");
    const auto number = value->get<long long>();
    // Checked on the wide value, so 3000000000 fails here instead of being narrowed to another
    // number.
    if (number < INT32_MIN || number > INT32_MAX) Fail(key, "is outside the 32-bit range");
    return static_cast<int>(number);
}

float Float(const Json& object, std::string_view key, float fallback) {
    const Json* value = Find(object, key);
    return value ? Number(*value, key) : fallback;
}

// The fallback is limited as well: with a range of 0 to 1, a fallback of 2 gives 1. min must not
// exceed max, as std::clamp requires.
float RangedFloat(const Json& object, std::string_view key, float fallback, float min, float max) {
    return std::clamp(Float(object, key, fallback), min, max);
}

std::string String(const Json& object, std::string_view key, std::string_view fallback) {
    const Json* value = Find(object, key);
    if (!value) return std::string(fallback);
    if (!value->is_string()) Fail(key, "is not a string");
    return value->get<std::string>();
}

// The fallback counts only as a whole and does not fill in missing components: {"r": 1} gives (1,
// 0, 0, 1) whatever the fallback is. A bad component is reported under its own name, such as "r",
// not under key.
Engine::Color ColorValue(const Json& object, std::string_view key, Engine::Color fallback) {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    const Json& color = RequireObject(*value, key);
    return Engine::Color(Float(color, "r", 0.0f), Float(color, "g", 0.0f), Float(color, "b", 0.0f),
                         Float(color, "a", 1.0f));
}

// As with colours, {"x": 2} over a fallback of (5, 5) gives (2, 0), not (2, 5).
Engine::Vector2 Vector2Value(const Json& object, std::string_view key, Engine::Vector2 fallback) {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    const Json& vector = RequireObject(*value, key);
    return Engine::Vector2(Float(vector, "x", 0.0f), Float(vector, "y", 0.0f));
}

Engine::Vector3 Vector3Value(const Json& object, std::string_view key, Engine::Vector3 fallback) {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    const Json& vector = RequireObject(*value, key);
    return Engine::Vector3(Float(vector, "x", 0.0f), Float(vector, "y", 0.0f), Float(vector, "z", 0.0f));
}

std::string ResourcePath(const Json& object, std::string_view key, std::string_view owner) {
    const std::string text = String(object, key);
    // An absent path is normal, so it leaves before the normalizing step and logs no error.
    if (text.empty()) return text;
    auto normalized = Engine::Detail::NormalizeResourcePath(text);
    // Costs the asset only this one reference; a path that is not a string has already thrown in
    // String.
    if (!normalized) {
        Engine::Debug::LogError("[" + std::string(owner) + "]: the resource path \"" + text + "\" of '" +
                                std::string(key) + "' is outside the content root and is ignored.");
        return {};
    }
    return *normalized;
}

}  // namespace AssetJson
