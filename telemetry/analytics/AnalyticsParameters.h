// The parameter maps every analytics sender builds: texts for plain events, texts or numbers for conversions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "framework/helpers/OrderedDictionary.h"

namespace Modules::General::Abstraction {

// Keys in insertion order; a value may be a null text (std::nullopt), which the back ends log as they see fit.
using EventParameters = OrderedDictionary<std::string, std::optional<std::string>>;
// Shared, never copied: a cached record and every back end see the sender's own map, so it must not change after
// it was sent. Null: no parameters.
using EventParametersPtr = std::shared_ptr<const EventParameters>;

// A conversion value keeps its JSON kind; a stored number reads back as a 64-bit integer or a double.
using ConversionValue = std::variant<std::string, std::int64_t, double>;
using ConversionParameters = OrderedDictionary<std::string, ConversionValue>;
using ConversionParametersPtr = std::shared_ptr<const ConversionParameters>;

}  // namespace Modules::General::Abstraction
