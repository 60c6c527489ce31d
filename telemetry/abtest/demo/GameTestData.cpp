// The sample record's text form.
#include "telemetry/abtest/demo/GameTestData.h"

#include "core/text/NumberFormat.h"

namespace AbTest::Demo {

// Joins the member names and their current values, with a newline between lines and none at the
// end. The names are typed out by hand, so a new or renamed member needs a change here too; the
// three switches appear under their member names, not their JSON names.
std::string GameTestData::ToString() const {
    return "MinLevelForInterstitialShowing = " + std::to_string(MinLevelForInterstitialShowing) +
           "\nMatchesBetweenInterstitials = " + std::to_string(MatchesBetweenInterstitials) +
           "\nDelayBetweenInterstitials = " + std::to_string(DelayBetweenInterstitials) +
           "\nMinLevelForBannerShowing = " + std::to_string(MinLevelForBannerShowing) +
           "\nAllowsInterstitialAfterResult = " + Core::FormatBool(AllowsInterstitialAfterResult) +
           "\nAllowsInterstitialAfterBackground = " + Core::FormatBool(AllowsInterstitialAfterBackground) +
           "\nAllowsInactivityInterstitial = " + Core::FormatBool(AllowsInactivityInterstitial);
}

}  // namespace AbTest::Demo
