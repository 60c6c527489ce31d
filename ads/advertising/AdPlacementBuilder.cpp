// Resolving a declared placement's rules and parent.
#include "ads/advertising/AdPlacementBuilder.h"

#include "core/errors/Exception.h"
#include "core/text/Format.h"

namespace Modules::Advertising {

// Resolves the rule names first and the parent second, then builds the placement without
// registering it; the caller has to pass the result to the controller. Both the rules and the
// parent must already be registered, so parents are declared before their children.
AdPlacementsController::SpecPtr AdPlacementBuilder::CreatePlacementSpec(const AdPlacementModel& placementModel) const {
    std::vector<AdPlacementSpec::ParameterPtr> parameters;
    for (const auto& key : placementModel.AvailabilityParametersKeys) {
        // Names are looked up under the placement's own kind, and their order is kept because it
        // decides between rules of equal priority.
        parameters.push_back(parametersLib.GetAdAvailabilityParameter(placementModel.PlacementModule, key));
    }
    if (placementModel.ExistedPlacementName.empty()) {
        return std::make_shared<const AdPlacementSpec>(placementModel.PlacementModule, placementModel.PlacementName,
                                                       std::move(parameters),
                                                       placementModel.PlacementAvailabilityChecker);
    }
    // The parent must be of the same kind. This lookup matches exactly and never falls back to
    // "Default", so a misspelled parent ends in the exception below.
    auto parent = placements.GetPlacement(placementModel.PlacementModule, placementModel.ExistedPlacementName);
    if (!parent) {
        throw Core::ArgumentException(Core::Format("{0} placement with name ", placementModel.PlacementModule) +
                                      placementModel.ExistedPlacementName + " doesn't exist");
    }
    return std::make_shared<const AdPlacementSpec>(placementModel.PlacementName, parent, std::move(parameters),
                                                   placementModel.PlacementAvailabilityChecker);
}

}  // namespace Modules::Advertising
