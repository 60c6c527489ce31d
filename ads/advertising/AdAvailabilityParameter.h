// A named yes/no rule of one ad kind; lower priorities run earlier in a placement.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ads/advertising/AdModule.h"

namespace Modules::Advertising {

class AdAvailabilityParameter {
public:
    // Asked with the name of the placement being evaluated.
    using CheckFunction = std::function<bool(const std::string& placement)>;

    AdAvailabilityParameter(AdModule module, std::string name, CheckFunction availabilityCheckFunc, int priority = 0)
        : ParameterModule(module),
          ParameterName(std::move(name)),
          Priority(priority),
          availabilityCheckFunc(std::move(availabilityCheckFunc)) {}

    // Asks the function every time; nothing is cached.
    bool IsAvailable(const std::string& placement) const { return availabilityCheckFunc(placement); }

    AdModule ParameterModule;
    std::string ParameterName;
    int Priority;

private:
    CheckFunction availabilityCheckFunc;
};

}  // namespace Modules::Advertising
