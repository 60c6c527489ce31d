// Building placements, alone or on a parent, and walking their rules.
#include "ads/advertising/AdPlacement.h"

#include <algorithm>
#include <utility>

namespace Modules::Advertising {

namespace {
// Builds a placement's rule list once, at construction, and evaluates it on each query. A child
// copies its parent's rule pointers into its own list but calls the parent's checker through a
// kept pointer, so chains of parents work at any depth. A query walks the rules first and reaches
// the checker only when all of them pass.
void SortByPriority(std::vector<AdPlacementSpec::ParameterPtr>& parameters) {
    std::stable_sort(parameters.begin(), parameters.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
}
}  // namespace

AdPlacementSpec::AdPlacementSpec(AdModule placementModule, std::string placementName,
                                 std::vector<ParameterPtr> availabilityParameters, Checker placementAvailabilityChecker)
    : PlacementModule(placementModule),
      PlacementName(std::move(placementName)),
      AdAvailabilityParameters(std::move(availabilityParameters)),
      PlacementAvailabilityChecker(std::move(placementAvailabilityChecker)) {
    SortByPriority(AdAvailabilityParameters);
}

AdPlacementSpec::AdPlacementSpec(std::string placementName, const std::shared_ptr<const AdPlacementSpec>& parent,
                                 std::vector<ParameterPtr> availabilityParameters, Checker placementAvailabilityChecker)
    : PlacementModule(parent->PlacementModule),
      PlacementName(std::move(placementName)),
      AdAvailabilityParameters(std::move(availabilityParameters)) {
    // Own rules go in before the parent's, so they run first at equal priority: own 5 with parent
    // 0 and 5 gives parent 0, own 5, parent 5. Duplicates are not removed; a rule named by both is
    // asked twice.
    AdAvailabilityParameters.insert(AdAvailabilityParameters.end(), parent->AdAvailabilityParameters.begin(),
                                    parent->AdAvailabilityParameters.end());
    SortByPriority(AdAvailabilityParameters);
    // Capturing the parent pointer keeps the parent alive as long as this child, even after it is
    // replaced in the controller.
    PlacementAvailabilityChecker = [own = std::move(placementAvailabilityChecker),
                                    parent](const std::string& placement) {
        // Both results are computed before they are combined, so a false from the child's checker
        // does not stop the parent's from being called.
        bool ownPasses = own ? own(placement) : true;
        bool parentPasses =
            parent->PlacementAvailabilityChecker ? parent->PlacementAvailabilityChecker(placement) : true;
        return ownPasses && parentPasses;
    };
}

bool AdPlacementSpec::IsAvailableByConfig() const {
    for (const auto& parameter : AdAvailabilityParameters) {
        // Inherited rules also get this placement's name, not the parent's.
        if (!parameter->IsAvailable(PlacementName)) return false;
    }
    return true;
}

bool AdPlacementSpec::IsAvailable() const {
    if (!IsAvailableByConfig()) return false;
    // Calling an empty std::function would throw std::bad_function_call, so a missing checker
    // counts as a pass.
    return PlacementAvailabilityChecker ? PlacementAvailabilityChecker(PlacementName) : true;
}

}  // namespace Modules::Advertising
