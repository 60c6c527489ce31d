// Storing rules by kind and name, with a debug warning when one is replaced.
#include "ads/advertising/AdAvailabilityParametersLib.h"

#include "core/errors/Exception.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::Advertising {

// Keeps each rule as a shared immutable object in a two-level map, first by kind and then by name.
// Adding builds a new object instead of changing the stored one, so a placement that already holds
// the old pointer goes on using the old rule. Rules therefore have to be registered before the
// placements that name them are built.
void AdAvailabilityParametersLib::Add(AdAvailabilityParameter availabilityParameter) {
    auto& byName = parameters[availabilityParameter.ParameterModule];
    auto existing = byName.find(availabilityParameter.ParameterName);
    if (existing != byName.end()) {
        General::CustomDebug::LogWarning(Core::Format("Update {0} ", availabilityParameter.ParameterModule) +
                                         "placement " + availabilityParameter.ParameterName + " availability");
    }
    // Copied first because the right side of the assignment is evaluated before the key and moves
    // the parameter's name away.
    std::string name = availabilityParameter.ParameterName;
    byName[name] = std::make_shared<const AdAvailabilityParameter>(std::move(availabilityParameter));
}

void AdAvailabilityParametersLib::Add(const std::vector<AdAvailabilityParameter>& availabilityParameters) {
    // Added in list order, so of two entries with the same kind and name the last one stays.
    for (const auto& parameter : availabilityParameters) Add(parameter);
}

AdAvailabilityParametersLib::ParameterPtr AdAvailabilityParametersLib::GetAdAvailabilityParameter(
    AdModule adModule, const std::string& key) const {
    // Uses find because operator[] would create an empty table for an unknown kind and is not
    // available in a const method.
    auto byModule = parameters.find(adModule);
    if (byModule == parameters.end()) {
        throw Core::KeyNotFoundException("The given key '" + Core::TextOf(adModule) +
                                         "' was not present in the dictionary.");
    }
    auto found = byModule->second.find(key);
    if (found == byModule->second.end()) {
        throw Core::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    }
    return found->second;
}

}  // namespace Modules::Advertising
