// A hand-written configuration: its records in the written order, the derived links, and bad text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/crosspromo/api/test/AdSourcesTestConfiguration.h"

using CrossPromo::AdType;
using CrossPromo::ApiClient::Test::AdSourcesTestConfiguration;

// The priorities 9 and 1 stand in descending order on purpose: a queue sorted by priority would
// put cocoa first, while this configuration keeps tea first. One key is written "videoPortraitUrl"
// to show that its first letter may be lower case.
TEST(AdSourcesTestConfiguration, RecordsKeepTheWrittenOrderAndDeriveTheirLinks) {
    AdSourcesTestConfiguration configuration(R"({"adSources": {
        "interstitial": {"waterfall": {"items": [
            {"AppId": "com.maker.tea", "Priority": 9, "videoPortraitUrl": "p.mp4", "BannerLandscapeUrl": "l.jpg"},
            {"AppId": "com.maker.cocoa", "Priority": 1}]}},
        "inGameVideo": {"waterfall": {"items": [{"AppId": "com.maker.juice", "AdUrl": "v.mp4"}]}}}})");
    EXPECT_EQ(configuration.AffectedAdTypes(), (std::vector<AdType>{AdType::Interstitial, AdType::InGameVideo}));
    auto interstitials = configuration.Interstitial()->CreateAdImpressionQueue();
    ASSERT_EQ(interstitials->Count(), 2);
    const auto& tea = *interstitials->Queue()[0];
    EXPECT_EQ(tea.AppId(), "com.maker.tea");
    // No link is written in the text; the record takes it from the app id.
    EXPECT_EQ(tea.DeepLink(), "com.maker.tea");
    EXPECT_EQ(tea.VideoPortraitUrl(), "p.mp4");
    EXPECT_EQ(tea.BannerLandscapeUrl(), "l.jpg");
    EXPECT_EQ(tea.BannerPortraitUrl(), std::nullopt);
    EXPECT_EQ(interstitials->Queue()[1]->AppId(), "com.maker.cocoa");
    const auto& juice = *configuration.InGameVideo()->CreateAdImpressionQueue()->Queue()[0];
    // A single AdUrl serves both orientations.
    EXPECT_EQ(juice.VideoPortraitUrl(), "v.mp4");
    EXPECT_EQ(juice.VideoLandscapeUrl(), "v.mp4");
    EXPECT_EQ(juice.DeepLink(), "com.maker.juice");
}

// The texts fail at different depths: broken JSON, a missing or mistyped section, a group without
// its waterfall, an id that is a number, and finally a well-formed list with no items. All of them
// end alike, with no exception and both formats null.
TEST(AdSourcesTestConfiguration, BadTextGivesAnEmptyFormatList) {
    const char* texts[] = {
        "{not json",
        "{}",
        R"({"adSources": 3})",
        R"({"adSources": {"interstitial": {}}})",
        R"({"adSources": {"interstitial": {"waterfall": {"items": [{"AppId": 5}]}}}})",
        R"({"adSources": {"interstitial": {"waterfall": {"items": []}}}})",
    };
    for (const char* text : texts) {
        AdSourcesTestConfiguration configuration(text);
        EXPECT_TRUE(configuration.AffectedAdTypes().empty()) << text;
        EXPECT_EQ(configuration.Interstitial(), nullptr) << text;
        EXPECT_EQ(configuration.InGameVideo(), nullptr) << text;
    }
}

// Counterpart of the two-group case: a missing interstitial section is no error and does not spoil
// the video group.
TEST(AdSourcesTestConfiguration, OnlyTheVideoGroupGivesOnlyTheVideoFormat) {
    AdSourcesTestConfiguration configuration(
        R"({"adSources": {"inGameVideo": {"waterfall": {"items": [{"AppId": "x", "AdUrl": "v.mp4"}]}}}})");
    EXPECT_EQ(configuration.AffectedAdTypes(), std::vector<AdType>{AdType::InGameVideo});
    EXPECT_EQ(configuration.Interstitial(), nullptr);
}
