// The cache records' JSON form. A missing member keeps its default, as the simple reader does; a member of the
// wrong kind fails with the package's type error.
#include "telemetry/analytics/CachedAnalyticsRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "framework/helpers/JsonSerializer.h"
#include "telemetry/analytics/AnalyticsServiceType.h"

namespace Modules::Analytics {

using General::Abstraction::ConversionParameters;
using General::Abstraction::ConversionValue;
using General::Abstraction::EventParameters;
using Quarrin::Serialization::Json;

namespace {

// A value that is not an object fails as the package fails for a value of the wrong kind.
void RequireObject(const Json& node) {
    // Checked first because find on a JSON value that is not an object just reports no member:
    // without this, a stored array would read as a record full of defaults instead of failing.
    if (!node.is_object()) {
        throw Json::type_error::create(302, "type must be object, but is " + std::string(node.type_name()), &node);
    }
}

Json TypeNode(const Core::Type* type) { return type ? Json(AnalyticsServiceType::NameOf(type)) : Json(nullptr); }

const Core::Type* ReadType(const Json& node) {
    auto member = node.find("type");
    if (member == node.end() || member->is_null()) return nullptr;
    return AnalyticsServiceType::FromName(member->get<std::string>());
}

// Only a missing member keeps the default here. A null one goes to get_to and fails for a number,
// unlike in ReadText.
template <class T>
void ReadMember(const Json& node, const char* name, T& field) {
    auto member = node.find(name);
    if (member != node.end()) member->get_to(field);
}

// A text member that may be null reads as the empty text, as a text field of the simple reader does.
void ReadText(const Json& node, const char* name, std::string& field) {
    auto member = node.find(name);
    if (member == node.end() || member->is_null()) return;
    member->get_to(field);
}

// Null and "" stay distinct in both directions, since ReadTextValue turns null back into an empty
// optional.
Json TextNode(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

std::optional<std::string> ReadTextValue(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return value.get<std::string>();
}

// The JSON kind follows the alternative held, and ReadConversionValue relies on that kind to
// choose the alternative again.
Json ConversionNode(const ConversionValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

ConversionValue ReadConversionValue(const Json& value) {
    // The parser keeps 5 as unsigned and -5 as signed, and both must come back as int64. The
    // unsigned test stands first because is_number_integer is true for both kinds. 2.5 becomes a
    // double, and whatever is left must be text or get throws.
    if (value.is_number_unsigned()) return static_cast<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return value.get<double>();
    return value.get<std::string>();
}

// The shape both event records share: "type", "eventName" and "parameters" (an object, or null for none).
template <class Record, class ValueNode>
void WriteEvent(Json& node, const Record& record, ValueNode valueNode) {
    node = Json::object();
    node["type"] = TypeNode(record.type);
    node["eventName"] = record.eventName;
    // No map is written as null and an empty map as {}, so reading gives back a null pointer or an
    // empty map respectively.
    if (!record.parameters) {
        node["parameters"] = nullptr;
        return;
    }
    Json parameters = Json::object();
    for (const auto& [key, value] : *record.parameters) parameters[key] = valueNode(value);
    node["parameters"] = std::move(parameters);
}

template <class Map, class Record, class ReadValue>
void ReadEvent(const Json& node, Record& record, ReadValue readValue) {
    RequireObject(node);
    // Clears whatever the caller's record held, Complete included, so a member missing from the
    // JSON ends at its default and not at an old value.
    record = Record();
    record.type = ReadType(node);
    ReadText(node, "eventName", record.eventName);
    auto member = node.find("parameters");
    if (member == node.end() || member->is_null()) return;
    RequireObject(*member);
    // Filled apart from the record and attached last: if a value has the wrong kind, the error
    // leaves record.parameters null rather than half filled.
    auto map = std::make_shared<Map>();
    for (const auto& [key, value] : member->items()) map->Set(key, readValue(value));
    record.parameters = std::move(map);
}

}  // namespace

// The JSON package finds these overloads by argument type, so they must stay in the namespace of
// the records. The value function passed in is the only difference between the two event kinds.
void to_json(Json& node, const CachedEvent& record) { WriteEvent(node, record, TextNode); }
void from_json(const Json& node, CachedEvent& record) { ReadEvent<EventParameters>(node, record, ReadTextValue); }

void to_json(Json& node, const CachedConversionEvent& record) { WriteEvent(node, record, ConversionNode); }
void from_json(const Json& node, CachedConversionEvent& record) {
    ReadEvent<ConversionParameters>(node, record, ReadConversionValue);
}

void to_json(Json& node, const CachedImpressionEvent& record) {
    node = Json::object();
    node["type"] = TypeNode(record.type);
    node["eventName"] = record.eventName;
    node["impressionJsonData"] = record.impressionJsonData;
    node["adIdentifier"] = record.adIdentifier;
    node["revenue"] = Quarrin::Serialization::JsonNumber(record.revenue);
    node["sessionId"] = record.sessionId;
}

void from_json(const Json& node, CachedImpressionEvent& record) {
    RequireObject(node);
    record = CachedImpressionEvent();
    record.type = ReadType(node);
    ReadText(node, "eventName", record.eventName);
    ReadText(node, "impressionJsonData", record.impressionJsonData);
    ReadText(node, "adIdentifier", record.adIdentifier);
    // Read as a double and then narrowed to the float field; a missing member leaves 0.
    double revenue = 0.0;
    ReadMember(node, "revenue", revenue);
    record.revenue = static_cast<float>(revenue);
    ReadText(node, "sessionId", record.sessionId);
}

void to_json(Json& node, const CachedUserProperty& record) {
    node = Json::object();
    node["type"] = TypeNode(record.type);
    node["name"] = record.name;
    node["value"] = record.value;
}

void from_json(const Json& node, CachedUserProperty& record) {
    RequireObject(node);
    // As in ReadEvent, the reset comes before any read, so nothing of a reused record survives.
    record = CachedUserProperty();
    record.type = ReadType(node);
    ReadText(node, "name", record.name);
    ReadText(node, "value", record.value);
}

}  // namespace Modules::Analytics
