// Helpers of the A/B module: project names safe for the manifest URL, and the serializer settings of the fill.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/helpers/JsonSerializer.h"

namespace Modules::AbTest {

class AbTestServiceUtils {
public:
    AbTestServiceUtils() = delete;

    // Every character outside A-Z, a-z, 0-9, "_" and "-" becomes "_" (each byte of a multi-byte one).
    static std::string FormatProjectName(const std::string& name);
    // True when name equals its formatted form, ignoring case.
    static bool IsValidProjectName(const std::string& name);
    // Objects and lists are replaced, never merged into.
    static Quarrin::Serialization::JsonSerializerSettings CreateDefaultJsonSerializerSettings();
    // The same, with the colour converter.
    static Quarrin::Serialization::JsonSerializerSettings CreateAdvancedJsonSerializerSettings();
    // With the default settings when none are given.
    static std::shared_ptr<Quarrin::Serialization::JsonSerializer> CreateDefaultJsonSerializer(
        const std::optional<Quarrin::Serialization::JsonSerializerSettings>& settings = std::nullopt);
};

}  // namespace Modules::AbTest
