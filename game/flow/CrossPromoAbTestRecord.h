// The cross-promotion A/B record the game manager hands to the A/B-test service and the ad manager. Until the
// cross-promotion client brings its own record this stands in for it, with no properties; the alias below is the
// one line to change when it lands.
#pragma once

#include "ads/advertising/IAdvertisingAbTestData.h"
#include "core/types/TypeOf.h"

class CrossPromoAbTestDataPlaceholder : public Modules::Advertising::IAdvertisingAbTestData {};

BREWDOCK_CLASS(CrossPromoAbTestDataPlaceholder, "", "CrossPromoAbTestData") {
    type.Implements<Modules::Advertising::IAdvertisingAbTestData>().Constructor<>();
}

using CrossPromoAbTestRecord = CrossPromoAbTestDataPlaceholder;
