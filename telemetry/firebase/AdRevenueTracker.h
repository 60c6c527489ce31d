// Adds up paid-impression revenue over the installation's life and reports each new threshold of the user's
// country group once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "telemetry/firebase/AdRevenueAbTestData.h"

namespace Modules::Firebase {

class AdRevenueTracker {
public:
    using ReachedCallback = std::function<void(const std::string& countryGroup, float reachedRevenue)>;

    // Null data: no groups, so no threshold is ever reached. Reads the stored total and last threshold.
    explicit AdRevenueTracker(std::shared_ptr<AdRevenueAbTestData> abTestData);

    // From any thread; the bookkeeping runs on the main thread at the scheduler's next tick. Revenue not above 0
    // is ignored.
    void AddRevenue(float revenue, const std::string& countryCode, ReachedCallback onReached);
    // The user's thresholds, ascending; the group is found once per process from the stored country code (the
    // given one while none is stored) and then stored.
    std::vector<float> GetRevenueValues(const std::string& currentCountryCode);
    // The largest value not above target; false and 0 when there is none.
    static bool GetLowerBound(const std::vector<float>& values, float target, float& result);

private:
    void Add(float revenue, const std::string& countryCode, const ReachedCallback& onReached);

    std::optional<AdRevenueAbTestData::GroupMap> countriesGroups;
    std::string countryGroup;
    std::optional<std::vector<float>> revenueValues;
    float totalRevenue = 0.0f;
    float reachedRevenue = 0.0f;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Modules::Firebase
