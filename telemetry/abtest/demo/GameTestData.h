// The sample's own test-data record: ad rules with code defaults and three switches under older JSON names.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/abtest/IAbTestData.h"
#include "telemetry/abtest/JsonPropertyAttribute.h"

namespace AbTest::Demo {

// Holds ad settings that a manifest can overwrite at run time. The registration below the class
// lists the members by name, and AbTestManifest::PopulateTestsData fills the record through its
// registered type, first from the common configuration and then from the group's data. A new
// setting therefore needs both a member here and a field entry there.
class GameTestData : public Modules::General::Abstraction::IAbTestData {
public:
    // With neither common nor group data in the manifest, the filling changes nothing and these
    // initial values stay in force.
    int MinLevelForInterstitialShowing = 4;
    int MatchesBetweenInterstitials = 3;
    int DelayBetweenInterstitials = 60;
    int MinLevelForBannerShowing = 2;
    bool AllowsInterstitialAfterResult = false;      // "isNeedShowInterstitialAfterResult"
    bool AllowsInterstitialAfterBackground = false;  // "isNeedShowInterstitialAfterBackground"
    bool AllowsInactivityInterstitial = false;       // "isNeedShowInactivityInterstitial"

    // One "Name = value" line per property, in declaration order.
    std::string ToString() const;
};

BREWDOCK_CLASS(GameTestData, "AbTest.Demo", "GameTestData") {
    using Modules::AbTest::JsonPropertyAttribute;
    // Each Attribute call belongs to the Field just before it, so a new Field must not be placed
    // between a switch and its JSON name. The registered names are plain strings and do not follow
    // a renamed member.
    type.Implements<Modules::General::Abstraction::IAbTestData>()
        .Constructor<>()
        .Field("MinLevelForInterstitialShowing", &GameTestData::MinLevelForInterstitialShowing)
        .Field("MatchesBetweenInterstitials", &GameTestData::MatchesBetweenInterstitials)
        .Field("DelayBetweenInterstitials", &GameTestData::DelayBetweenInterstitials)
        .Field("MinLevelForBannerShowing", &GameTestData::MinLevelForBannerShowing)
        .Field("AllowsInterstitialAfterResult", &GameTestData::AllowsInterstitialAfterResult)
        .Attribute(JsonPropertyAttribute("isNeedShowInterstitialAfterResult"))
        .Field("AllowsInterstitialAfterBackground", &GameTestData::AllowsInterstitialAfterBackground)
        .Attribute(JsonPropertyAttribute("isNeedShowInterstitialAfterBackground"))
        .Field("AllowsInactivityInterstitial", &GameTestData::AllowsInactivityInterstitial)
        .Attribute(JsonPropertyAttribute("isNeedShowInactivityInterstitial"));
}

}  // namespace AbTest::Demo
