// The result of one cross-promotion show, handed to the show's callbacks and to the service's closed event.
#pragma once

#include <string>
#include <utility>

#include "ads/crosspromo/AdImpressionStatus.h"

namespace CrossPromo {

struct AdImpressionResult {
    AdImpressionResult(AdImpressionStatus status, std::string placement)
        : Status(status), Placement(std::move(placement)) {}

    AdImpressionStatus Status;
    std::string Placement;
    bool IsWatched = false;  // set by the screen that showed it
    bool IsClicked = false;

    // "Status = 'Ok', Placement = Interstitial, Watched = True, Clicked = False".
    std::string ToString() const;
};

}  // namespace CrossPromo
