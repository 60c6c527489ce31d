// Looking placements up, with the "Default" fallback for names never registered.
#include "ads/advertising/AdPlacementsController.h"

#include "ads/advertising/AdPlacementType.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::Advertising {

using General::CustomDebug;

// Stores placements by kind and name and answers whether one may show now. An availability query
// uses the exact placement if there is one, and otherwise derives a child from the kind's
// "Default" and stores it. The query can therefore change the map, while GetPlacement and the
// config query only read it.
void AdPlacementsController::AddPlacement(SpecPtr placementSpec) {
    std::string name = placementSpec->PlacementName;
    placements[placementSpec->PlacementModule][name] = std::move(placementSpec);
}

AdPlacementsController::SpecPtr AdPlacementsController::GetPlacement(AdModule adModule,
                                                                     const std::string& placementName) const {
    auto byModule = placements.find(adModule);
    if (byModule == placements.end()) return nullptr;
    auto found = byModule->second.find(placementName);
    return found == byModule->second.end() ? nullptr : found->second;
}

bool AdPlacementsController::IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) {
    auto byModule = placements.find(adModule);
    if (byModule == placements.end()) {
        CustomDebug::LogErrorFormat("Can't find {0} placement for {1}", adModule, placementName);
        return false;
    }
    auto& byName = byModule->second;
    if (auto found = byName.find(placementName); found != byName.end()) return found->second->IsAvailable();
    // Only the warning is limited to interstitials; the other kinds take the same fallback
    // silently.
    if (adModule == AdModule::Interstitial) {
        CustomDebug::LogWarning(Core::Format("Can't find {0} placement for {1}. ", adModule, placementName) +
                                "Default placements configuration will be used");
    }
    // A request for "Default" itself also arrives here when it is not registered, and ends in the
    // error below.
    auto defaultSpec = byName.find(AdPlacementType::DefaultPlacement);
    if (defaultSpec == byName.end()) {
        CustomDebug::LogErrorFormat("Can't find {0} placement for {1}", adModule, AdPlacementType::DefaultPlacement);
        return false;
    }
    // With no rules or checker of its own, the child behaves like "Default", except that rules and
    // checkers are asked with the requested name.
    auto fallback = std::make_shared<const AdPlacementSpec>(
        placementName, defaultSpec->second, std::vector<AdPlacementSpec::ParameterPtr>{}, AdPlacementSpec::Checker{});
    // The next request finds this entry directly, without another warning. It keeps the "Default"
    // of this moment, so replacing "Default" later does not change it.
    byName[placementName] = fallback;
    return fallback->IsAvailable();
}

bool AdPlacementsController::IsAdModuleByPlacementConfigAvailable(AdModule adModule,
                                                                  const std::string& placementName) const {
    SpecPtr spec = GetPlacement(adModule, placementName);
    // Placement checkers are not asked here, so this can be true while the full query is false.
    return spec && spec->IsAvailableByConfig();
}

}  // namespace Modules::Advertising
