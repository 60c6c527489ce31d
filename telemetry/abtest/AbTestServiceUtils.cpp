// Project-name formatting and the module's serializer settings.
#include "telemetry/abtest/AbTestServiceUtils.h"

#include "core/text/StringCompare.h"
#include "framework/helpers/ColorConverter.h"

namespace Modules::AbTest {

// Cleans project names for use in the manifest URL and builds the JSON serializer settings.
// FormatProjectName holds the character rule, and IsValidProjectName reuses it by comparing a name
// with its formatted form. The advanced settings start from the default ones, so a change to the
// defaults reaches both.
std::string AbTestServiceUtils::FormatProjectName(const std::string& name) {
    std::string formatted = name;
    for (char& character : formatted) {
        const bool allowed = (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
                             (character >= '0' && character <= '9') || character == '_' || character == '-';
        // Replacement is byte for byte, so the length stays the same: "My Game" becomes "My_Game".
        // Different names can meet, as "a b" and "a_b" do.
        if (!allowed) character = '_';
    }
    return formatted;
}

bool AbTestServiceUtils::IsValidProjectName(const std::string& name) {
    return Core::EqualsOrdinalIgnoreCase(name, FormatProjectName(name));
}

Quarrin::Serialization::JsonSerializerSettings AbTestServiceUtils::CreateDefaultJsonSerializerSettings() {
    Quarrin::Serialization::JsonSerializerSettings settings;
    settings.objectCreationHandling = Quarrin::Serialization::ObjectCreationHandling::Replace;
    return settings;
}

Quarrin::Serialization::JsonSerializerSettings AbTestServiceUtils::CreateAdvancedJsonSerializerSettings() {
    Quarrin::Serialization::JsonSerializerSettings settings = CreateDefaultJsonSerializerSettings();
    settings.converters.push_back(std::make_shared<Quarrin::Serialization::ColorConverter>());
    return settings;
}

std::shared_ptr<Quarrin::Serialization::JsonSerializer> AbTestServiceUtils::CreateDefaultJsonSerializer(
    const std::optional<Quarrin::Serialization::JsonSerializerSettings>& settings) {
    // Given settings are used as they are, not merged with the defaults, so a caller who needs
    // Replace must set it.
    return Quarrin::Serialization::JsonSerializer::Create(settings.value_or(CreateDefaultJsonSerializerSettings()));
}

}  // namespace Modules::AbTest
