// The remote ad-revenue thresholds by country group: {"CountriesGroups": {name: {"CountryCode": [...],
// "RevenueValue": [...]}}}; empty until the A/B-test service fills it.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/types/TypeOf.h"
#include "framework/helpers/OrderedDictionary.h"
#include "telemetry/abtest/IAbTestData.h"
#include "telemetry/firebase/CountryGroup.h"

namespace Modules::Firebase {

class AdRevenueAbTestData : public General::Abstraction::IAbTestData {
public:
    using GroupMap = General::OrderedDictionary<std::string, std::shared_ptr<CountryGroup>>;

    AdRevenueAbTestData() = default;
    explicit AdRevenueAbTestData(GroupMap groups) : CountriesGroups(std::move(groups)) {}

    GroupMap CountriesGroups;
};

BREWDOCK_CLASS(AdRevenueAbTestData, "Modules.Firebase", "AdRevenueAbTestData") {
    type.Implements<General::Abstraction::IAbTestData>().Constructor<>().Field("CountriesGroups",
                                                                               &AdRevenueAbTestData::CountriesGroups);
}

}  // namespace Modules::Firebase
