// The registered rules, by kind and name; a later rule of the same kind and name replaces the earlier one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/AdAvailabilityParameter.h"

namespace Modules::Advertising {

class AdAvailabilityParametersLib {
public:
    using ParameterPtr = std::shared_ptr<const AdAvailabilityParameter>;

    void Add(AdAvailabilityParameter availabilityParameter);
    void Add(const std::vector<AdAvailabilityParameter>& availabilityParameters);
    // KeyNotFoundException when the kind or the name is not registered.
    ParameterPtr GetAdAvailabilityParameter(AdModule adModule, const std::string& key) const;

private:
    std::map<AdModule, std::map<std::string, ParameterPtr>> parameters;
};

}  // namespace Modules::Advertising
