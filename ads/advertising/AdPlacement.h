// A placement as evaluated: its rules sorted by priority, then its checker.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/AdAvailabilityParameter.h"

namespace Modules::Advertising {

class AdPlacementSpec {
public:
    using ParameterPtr = std::shared_ptr<const AdAvailabilityParameter>;
    using Checker = std::function<bool(const std::string& placement)>;

    // Top level: the rules sorted by ascending priority (equal priorities keep their order).
    AdPlacementSpec(AdModule placementModule, std::string placementName,
                    std::vector<ParameterPtr> availabilityParameters, Checker placementAvailabilityChecker);
    // A child: the extra rules and the parent's rules as they are now, sorted together; its checker passes when
    // its own (absent: true) and the parent's, both always asked, pass.
    AdPlacementSpec(std::string placementName, const std::shared_ptr<const AdPlacementSpec>& parent,
                    std::vector<ParameterPtr> availabilityParameters, Checker placementAvailabilityChecker);

    // The rules in order, each asked with this placement's name, stopping at the first false; then the checker.
    bool IsAvailable() const;
    // The rules alone.
    bool IsAvailableByConfig() const;

    AdModule PlacementModule;
    std::string PlacementName;
    std::vector<ParameterPtr> AdAvailabilityParameters;
    Checker PlacementAvailabilityChecker;
};

}  // namespace Modules::Advertising
