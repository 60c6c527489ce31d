// The cross-promotion A/B record the game manager hands to the A/B-test service and the ad manager: one object,
// so what the service fills is what the ad manager reads.
#pragma once

#include "ads/crosspromo/abtest/CrossPromoAbTestData.h"

using CrossPromoAbTestRecord = CrossPromo::CrossPromoAbTestData;
