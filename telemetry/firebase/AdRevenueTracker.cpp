// The ad-revenue totals, the user's country group and the threshold reports.
#include "telemetry/firebase/AdRevenueTracker.h"

#include <algorithm>

#include "core/text/NumberFormat.h"
#include "core/text/StringCompare.h"
#include "engine/math/Mathf.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/CustomPlayerPrefs.h"

namespace Modules::Firebase {

using General::CustomDebug;
using General::CustomPlayerPrefs;

namespace {

// Keeps a running ad-revenue total and calls back when that total lands on a different threshold
// of the user's country group. AddRevenue queues the work, Add updates the total, GetRevenueValues
// resolves the group and its steps, and GetLowerBound picks the step reached. The total, the last
// reported step, the country code and the group are stored under these keys, so a restart carries
// on from the previous run.
constexpr const char* TotalRevenueKey = "total_ad_revenue";
constexpr const char* ReachedRevenueKey = "reached_ad_revenue";
constexpr const char* CountryCodeKey = "country_code";
constexpr const char* CountryGroupKey = "country_group";

}  // namespace

AdRevenueTracker::AdRevenueTracker(std::shared_ptr<AdRevenueAbTestData> abTestData)
    : totalRevenue(CustomPlayerPrefs::GetFloat(TotalRevenueKey)),
      reachedRevenue(CustomPlayerPrefs::GetFloat(ReachedRevenueKey)) {
    if (abTestData) countriesGroups = abTestData->CountriesGroups;
}

void AdRevenueTracker::AddRevenue(float revenue, const std::string& countryCode, ReachedCallback onReached) {
    // The queued lambda may run after the tracker is destroyed; it touches this only if the weak
    // copy of alive can still be locked.
    std::weak_ptr<bool> living = alive;
    General::Scheduler::Instance()->CallMethodFromEngineThread(this, [this, living, revenue, countryCode, onReached] {
        if (living.lock()) Add(revenue, countryCode, onReached);
    });
}

void AdRevenueTracker::Add(float revenue, const std::string& countryCode, const ReachedCallback& onReached) {
    if (revenue <= 0.0f) return;
    totalRevenue += revenue;
    // Saved before the threshold check, so the amount counts even when one of the returns below is
    // taken.
    CustomPlayerPrefs::SetFloat(TotalRevenueKey, totalRevenue);
    CustomDebug::Log("Ad Revenue Tracker: total revenue " + Core::FormatFloat(totalRevenue));
    // Filled once per tracker, and an empty list counts as filled, so the country codes of later
    // impressions change nothing.
    if (!revenueValues) revenueValues = GetRevenueValues(countryCode);
    float bound = 0.0f;
    if (!GetLowerBound(*revenueValues, totalRevenue, bound)) {
        CustomDebug::Log("Ad Revenue Tracker: NO reached revenue out of " + std::to_string(revenueValues->size()) +
                         " values");
        return;
    }
    CustomDebug::Log("Ad Revenue Tracker: reached revenue " + Core::FormatFloat(bound));
    // With steps 1, 5 and 10, a total going from 4.5 to 5.2 reports 5, and a further 0.3 gives 5
    // again and stops here. A jump from 0.5 to 12 reports only 10.
    if (Engine::Mathf::Approximately(bound, reachedRevenue)) return;
    reachedRevenue = bound;
    CustomPlayerPrefs::SetFloat(ReachedRevenueKey, reachedRevenue);
    onReached(countryGroup, reachedRevenue);
}

std::vector<float> AdRevenueTracker::GetRevenueValues(const std::string& currentCountryCode) {
    if (!countriesGroups) return {};
    // A stored group wins over a new search, so the user stays in it even if the country lists
    // change.
    if (countryGroup.empty()) countryGroup = CustomPlayerPrefs::GetString(CountryGroupKey);
    if (countryGroup.empty()) {
        std::string code = CustomPlayerPrefs::GetString(CountryCodeKey);
        if (code.empty()) {
            code = currentCountryCode;
            CustomPlayerPrefs::SetString(CountryCodeKey, code);
        }
        // If a code is listed in two groups, the first one in iteration order takes it.
        for (const auto& [name, group] : *countriesGroups) {
            if (!group) continue;
            const auto& codes = group->CountryCode;
            if (std::any_of(codes.begin(), codes.end(),
                            [&](const std::string& listed) { return Core::EqualsOrdinalIgnoreCase(listed, code); })) {
                countryGroup = name;
                break;
            }
        }
        if (countryGroup.empty()) return {};
        CustomPlayerPrefs::SetString(CountryGroupKey, countryGroup);
    }
    const auto* found = countriesGroups->Find(countryGroup);
    // A stored group that the current data lacks gives no thresholds; it is not searched for
    // again.
    if (found == nullptr || !*found) return {};
    auto& values = (*found)->RevenueValue;
    // GetLowerBound does a binary search and needs ascending order. The sort changes the group's
    // own list, not a copy.
    std::sort(values.begin(), values.end());
    return values;
}

bool AdRevenueTracker::GetLowerBound(const std::vector<float>& values, float target, float& result) {
    result = 0.0f;
    if (values.empty()) return false;
    // Finds the first value strictly above target, so the one before it is the answer: for 1, 5,
    // 10 and target 5 it points at 10 and the result is 5. For target 0.5 it points at the start
    // and nothing is reached.
    auto above = std::upper_bound(values.begin(), values.end(), target);
    if (above == values.begin()) return false;
    result = *std::prev(above);
    return true;
}

}  // namespace Modules::Firebase
