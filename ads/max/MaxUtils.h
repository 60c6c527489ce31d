// The impression record of a paid MAX ad as the analytics back ends read it.
#pragma once

#include <string>

#include "ads/advertising/AdModule.h"
#include "sdks/max/MaxSdk.h"

namespace Modules::Max {

class MaxUtils {
public:
    MaxUtils() = delete;

    // Keeps the application version for the impression record; run before the SDK starts.
    static void Initialize();
    static std::string AppVersion();  // empty before Initialize

    // A JSON object of texts, keys in this order: "ad_format", "country_code", "id", "max_ad_unit_id",
    // "network_name", "revenue", "placement", "network_placement", "app_version", "user_segment",
    // "waterfall_info_name", "waterfall_info_test_name"; a missing value is null.
    static std::string GetRevenueInfo(Advertising::AdModule adModule, const AppLovinMax::AdInfo& adInfo);

    static void ResetForTests();
};

}  // namespace Modules::Max
