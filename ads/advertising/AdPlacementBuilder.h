// Turns a declared placement into an evaluated one, resolving its rule names and its parent.
#pragma once

#include "ads/advertising/AdAvailabilityParametersLib.h"
#include "ads/advertising/AdPlacementModel.h"
#include "ads/advertising/AdPlacementsController.h"

namespace Modules::Advertising {

class AdPlacementBuilder {
public:
    AdPlacementBuilder(const AdAvailabilityParametersLib& parametersLib, const AdPlacementsController& placements)
        : parametersLib(parametersLib), placements(placements) {}

    // KeyNotFoundException for an unknown rule name; ArgumentException "<kind> placement with name <parent>
    // doesn't exist" for an unknown parent.
    AdPlacementsController::SpecPtr CreatePlacementSpec(const AdPlacementModel& placementModel) const;

private:
    const AdAvailabilityParametersLib& parametersLib;
    const AdPlacementsController& placements;
};

}  // namespace Modules::Advertising
