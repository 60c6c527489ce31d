// The text the saved game holds: one JSON object, member name = key, in the progress's own order.
#pragma once

#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>

#include "platform/gpgs/SavedGameValue.h"

namespace Modules::Gpgs {

// Keeps the order keys were first set in (a replaced value keeps its place).
using SavedGameProgress = nlohmann::ordered_map<std::string, SavedGameValue>;

// Compact JSON: booleans, integers, floats and doubles with a decimal point (NaN and the infinities as the strings
// "NaN", "Infinity", "-Infinity"), strings, null for none, date-times as ISO 8601 text with up to seven
// fractional digits, trailing zeros dropped, then Z (UTC), the offset (local) or nothing (unspecified).
std::string WriteSavedGameProgress(const SavedGameProgress& progress);

// nullopt for the JSON null. Text that is not JSON throws the reader's parse error; JSON that is neither an object
// nor null throws std::invalid_argument. Integers beyond 64-bit signed become doubles.
std::optional<SavedGameProgress> ReadSavedGameProgress(const std::string& text);

}  // namespace Modules::Gpgs
