// A placement as the game declares it: its rules by name, an optional parent and an optional checker.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/advertising/AdModule.h"

namespace Modules::Advertising {

struct AdPlacementModel {
    using Checker = std::function<bool(const std::string& placement)>;

    AdPlacementModel(AdModule module, std::string name, std::vector<std::string> keys = {}, Checker checker = {})
        : PlacementModule(module),
          PlacementName(std::move(name)),
          AvailabilityParametersKeys(std::move(keys)),
          PlacementAvailabilityChecker(std::move(checker)) {}
    AdPlacementModel(AdModule module, std::string name, std::string existedPlacementName, std::vector<std::string> keys,
                     Checker checker = {})
        : PlacementModule(module),
          PlacementName(std::move(name)),
          ExistedPlacementName(std::move(existedPlacementName)),
          AvailabilityParametersKeys(std::move(keys)),
          PlacementAvailabilityChecker(std::move(checker)) {}

    AdModule PlacementModule;
    std::string PlacementName;
    std::string ExistedPlacementName;  // the parent's name; empty for a top-level placement
    std::vector<std::string> AvailabilityParametersKeys;
    Checker PlacementAvailabilityChecker;  // may be empty
};

}  // namespace Modules::Advertising
