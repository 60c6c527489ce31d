// Writing values as the platform's JSON serializer writes them, and reading them back with its reader's types.
#include "platform/gpgs/SavedGameProgressFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/helpers/JsonSerializer.h"
#include "platform/gpgs/GpgsJsonReading.h"

namespace Modules::Gpgs {

namespace {

using Json = nlohmann::ordered_json;

// Turns the progress map into JSON text and back, one value at a time. Writing sends each value
// through ToJson, and reading picks a stored type from the JSON kind in FromJson. The trip does
// not keep every type: a 32-bit integer comes back as 64-bit and a float as a double, and the
// getters' conversions even that out. Dates travel as text in the format below and are recognised
// again by their shape.
constexpr const char* IsoFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK";

Json FloatingJson(double value) {
    // JSON has no number for these, and the library would write null. As strings they load as
    // text, so a numeric getter then gives its fallback.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

Json ToJson(const SavedGameValue& value) {
    // Each alternative of the variant has its own exact overload, so a bool stays true or false
    // and is not widened to a number.
    struct Writer {
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(bool flag) const { return flag; }
        // Through the float's shortest decimal form, so 0.1f is written 0.1.
        Json operator()(float single) const { return FloatingJson(Quarrin::Serialization::JsonNumber(single)); }
        Json operator()(double number) const { return FloatingJson(number); }
        Json operator()(int32_t integer) const { return integer; }
        Json operator()(int64_t integer) const { return integer; }
        Json operator()(const Core::DateTime& date) const { return date.ToString(IsoFormat); }
        Json operator()(const std::string& text) const { return text; }
        Json operator()(const Json& nested) const { return nested; }
    };
    return std::visit(Writer{}, value);
}

// The reader's date rule: "yyyy-MM-ddTHH:mm:ss" first, then an optional fraction and zone, 19 to 40 characters.
bool LooksLikeIsoDate(const std::string& text) {
    // The length test comes first because it makes the indexes up to 16 valid.
    // "2024-05-01T12:30:00" is the shortest match, with exactly 19 characters.
    return text.size() >= 19 && text.size() <= 40 && text[0] >= '0' && text[0] <= '9' && text[4] == '-' &&
           text[7] == '-' && text[10] == 'T' && text[13] == ':' && text[16] == ':';
}

SavedGameValue FromJson(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return std::monostate{};
        case Json::value_t::boolean:
            return json.get<bool>();
        case Json::value_t::number_integer:
            return json.get<int64_t>();
        // The parser gives non-negative integers this kind, so a plain 5 arrives here and only
        // negative ones come as number_integer.
        case Json::value_t::number_unsigned: {
            auto number = json.get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                return static_cast<int64_t>(number);
            }
            // Past the signed range, from 9223372036854775808 on, the value survives only as the
            // nearest double.
            return static_cast<double>(number);
        }
        case Json::value_t::number_float:
            return json.get<double>();
        case Json::value_t::string: {
            const auto& text = json.get_ref<const std::string&>();
            Core::DateTime date;
            // The shape test only filters; the parse decides. "2024-13-01T00:00:00" has the shape
            // but no valid month, so it stays text.
            if (LooksLikeIsoDate(text) && Core::DateTime::TryParse(text, date, Core::DateTimeStyles::RoundtripKind)) {
                return date;
            }
            return text;
        }
        default:
            // Objects and arrays are kept as they are, so the next save writes them back through
            // ToJson.
            return json;
    }
}

}  // namespace

std::string WriteSavedGameProgress(const SavedGameProgress& progress) {
    // Made an object at once, since a default Json is null: an empty map must be written as {} and
    // not as null, which reads back as nullopt.
    Json json = Json::object();
    for (const auto& [key, value] : progress) json[key] = ToJson(value);
    // Text that is not UTF-8 is written with replacement characters rather than failing the save.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SavedGameProgress> ReadSavedGameProgress(const std::string& text) {
    Json json = Json::parse(text);
    if (json.is_null()) return std::nullopt;
    Detail::RequireObject(json);
    SavedGameProgress progress;
    for (const auto& [key, value] : json.items()) progress[key] = FromJson(value);
    return progress;
}

}  // namespace Modules::Gpgs
