// The registered placements by kind and exact name; a request for an unknown interstitial placement gets a
// plain child of the kind's "Default", kept from then on.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/advertising/AdPlacement.h"

namespace Modules::Advertising {

class AdPlacementsController {
public:
    using SpecPtr = std::shared_ptr<const AdPlacementSpec>;

    // Replaces a placement of the same kind and name silently; children built on it keep the old one.
    void AddPlacement(SpecPtr placementSpec);
    SpecPtr GetPlacement(AdModule adModule, const std::string& placementName) const;
    // Creates the fallback placement when the name is new (with a debug warning for interstitials).
    bool IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName);
    // Never creates a placement: false for an unknown kind or name.
    bool IsAdModuleByPlacementConfigAvailable(AdModule adModule, const std::string& placementName) const;

private:
    std::map<AdModule, std::map<std::string, SpecPtr>> placements;
};

}  // namespace Modules::Advertising
