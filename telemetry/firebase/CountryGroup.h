// One country group of the ad-revenue thresholds: its country codes and its revenue steps in US dollars.
#pragma once

#include <string>
#include <vector>

#include "core/types/TypeOf.h"

namespace Modules::Firebase {

class CountryGroup {
public:
    std::vector<std::string> CountryCode;
    std::vector<float> RevenueValue;
};

BREWDOCK_CLASS(CountryGroup, "Modules.Firebase", "CountryGroup") {
    type.Constructor<>()
        .Field("CountryCode", &CountryGroup::CountryCode)
        .Field("RevenueValue", &CountryGroup::RevenueValue);
}

}  // namespace Modules::Firebase
