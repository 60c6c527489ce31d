// The settings asset "CountriesGroupsSettings": a local copy of the ad-revenue country groups; nothing reads it.
#pragma once

#include "framework/helpers/ScriptableSingleton.h"
#include "telemetry/firebase/AdRevenueAbTestData.h"

namespace Modules::Firebase {

class CountriesGroupsSettings final : public General::ScriptableSingleton<CountriesGroupsSettings> {
public:
    // Registers the JSON loader of "CountriesGroupsSettings.json" ({"CountriesGroups": {name: {"CountryCode": [...],
    // "RevenueValue": [...]}}}); malformed entries are skipped.
    static void RegisterAsset();

    AdRevenueAbTestData::GroupMap CountriesGroups;
};

}  // namespace Modules::Firebase
