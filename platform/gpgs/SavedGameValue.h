// One value of the saved game progress, and how the getters read it as another type, with the runtime's
// conversion rules.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "core/time/DateTime.h"

namespace Modules::Gpgs {

// A setter stores its own type; a load gives 64-bit integers for JSON integers, doubles for other numbers,
// date-times for ISO 8601 text, strings, booleans, none for null and the reader's JSON for nested objects and
// lists.
using SavedGameValue = std::variant<std::monostate, bool, float, double, int32_t, int64_t, Core::DateTime, std::string,
                                    nlohmann::ordered_json>;

// Each reads a stored value as the requested type. A plain value (a boolean, any number or a date-time) is
// converted: numbers and booleans into each other (nonzero is true, true is 1), doubles to integers rounded
// half to even, a number outside the integer's range throws Core::OverflowException, a date-time asked for as a
// number or boolean (or the reverse) throws Core::InvalidCastException "Invalid cast from 'DateTime' to
// 'Int32'.", and any plain value asked for as a string gives its text. Anything else (a string, none, nested
// JSON) is returned only when it already has the requested type, else the fallback.
bool SavedGameValueAsBool(const SavedGameValue& value, bool fallback);
float SavedGameValueAsFloat(const SavedGameValue& value, float fallback);
double SavedGameValueAsDouble(const SavedGameValue& value, double fallback);
int32_t SavedGameValueAsInt(const SavedGameValue& value, int32_t fallback);
Core::DateTime SavedGameValueAsDateTime(const SavedGameValue& value, Core::DateTime fallback);
std::optional<std::string> SavedGameValueAsString(const SavedGameValue& value, std::optional<std::string> fallback);

}  // namespace Modules::Gpgs
