// Turning the server's grouped answer into formats and ordered promoted-app records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/crosspromo/api/AdSourcesConfiguration.h"

using CrossPromo::AdType;
using CrossPromo::ApiClient::AdSourcesConfiguration;

namespace {

// The arts text is pasted into the array as it stands, so a caller passes one creative or several
// joined with commas. The id is not escaped and must hold no quotes or backslashes.
std::string Promotion(const std::string& id, int priority, const std::string& arts) {
    return R"({"AppBundleId": ")" + id + R"(", "Priority": )" + std::to_string(priority) + R"(, "Arts": [)" + arts +
           "]}";
}
// Each field has its own value, so a test that reads the wrong orientation or the wrong name gets
// a visibly different string.
const std::string kVideo = R"({"ContentType": "VIDEO", "PortraitUrl": "p.mp4", "LandscapeUrl": "l.mp4",
    "PortraitContentName": "pn", "LandscapeContentName": "ln", "Text": "Brew more"})";
// No content names and no text here: values such as "pn" or "Brew more" in a record can then have
// come only from the video creative.
const std::string kImage = R"({"ContentType": "IMAGE", "PortraitUrl": "p.png", "LandscapeUrl": "l.png"})";

// A template, because the two formats keep records of different types that share AppId(). A record
// without an id shows up as "<null>" in the comparison instead of throwing.
template <class Records>
std::vector<std::string> AppIds(const Records& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record->AppId().value_or("<null>"));
    return ids;
}

}  // namespace

// The table covers one group, both groups, groups that yield no record, and text that cannot be
// read. None of the bad inputs may throw out of the constructor: they give an empty list and two
// null formats.
TEST(AdSourcesConfiguration, TheFormatListFollowsTheGroupsThatHoldRecords) {
    struct Case {
        std::string json;
        std::vector<AdType> formats;
    };
    // Both strings are bare members without the outer braces, so the cases can join them in either
    // order. The second case writes the window group first and still expects Interstitial first:
    // the list has a fixed order, not that of the JSON.
    const std::string inter = R"("xPromo_Inter": [)" + Promotion("a", 0, kVideo) + "]";
    const std::string window = R"("xPromo_Window": [)" + Promotion("b", 0, kVideo) + "]";
    const Case cases[] = {
        {"{" + inter + "}", {AdType::Interstitial}},
        {"{" + window + "," + inter + "}", {AdType::Interstitial, AdType::InGameVideo}},
        {"{" + window + "}", {AdType::InGameVideo}},
        {"{}", {}},
        {R"({"xPromo_Inter": []})", {}},
        {R"({"xPromo_Inter": [{"AppBundleId": "no-arts"}]})", {}},
        {"{not json", {}},
        {R"({"xPromo_Inter": "wrong type"})", {}},
        {"null", {}},
    };
    for (const Case& c : cases) {
        AdSourcesConfiguration configuration(c.json);
        EXPECT_EQ(configuration.AffectedAdTypes(), c.formats) << c.json;
        // Interstitial can only stand first in the list and InGameVideo only last, so looking at
        // the two ends is enough. The empty() test must come first, since an empty vector has
        // neither end.
        EXPECT_EQ(configuration.Interstitial() != nullptr, !c.formats.empty() && c.formats[0] == AdType::Interstitial)
            << c.json;
        EXPECT_EQ(configuration.InGameVideo() != nullptr, !c.formats.empty() && c.formats.back() == AdType::InGameVideo)
            << c.json;
    }
}

// Priorities arrive as 3, 1, 2, 2 and leave as 1, 2, 2, 3. The two equal records tell a stable
// sort from an unstable one: twoA must stay ahead of twoB.
TEST(AdSourcesConfiguration, RecordsAreQueuedByAscendingPriorityAndEqualsKeepTheServersOrder) {
    AdSourcesConfiguration configuration(R"({"xPromo_Inter": [)" + Promotion("three", 3, kVideo) + "," +
                                         Promotion("one", 1, kVideo) + "," + Promotion("twoA", 2, kVideo) + "," +
                                         Promotion("twoB", 2, kVideo) + "]}");
    auto source = configuration.InterstitialRecords();
    ASSERT_TRUE(source);
    // Reading the source does not sort it, so these two checks must run before the first queue is
    // created.
    EXPECT_FALSE(source->IsSorted());
    EXPECT_EQ(AppIds(source->AdData()), (std::vector<std::string>{"three", "one", "twoA", "twoB"}));
    auto queue = configuration.Interstitial()->CreateAdImpressionQueue();
    EXPECT_EQ(AppIds(queue->Queue()), (std::vector<std::string>{"one", "twoA", "twoB", "three"}));
    // Creating the queue sorted the source's own list, not a copy of it: the list read above in
    // server order now reads in priority order.
    EXPECT_TRUE(source->IsSorted());
    EXPECT_EQ(AppIds(source->AdData()), (std::vector<std::string>{"one", "twoA", "twoB", "three"}));
    // Each call builds a separate queue object, so two callers do not share one turn.
    EXPECT_NE(configuration.Interstitial()->CreateAdImpressionQueue(), queue);
}

// The first record mixes the three kinds and ends with a second video whose URL is "second.mp4".
// If a later creative overwrote an earlier one, the portrait video would read "second.mp4" and not
// "p.mp4".
TEST(AdSourcesConfiguration, AnInterstitialTakesTheFirstCreativeOfEachKind) {
    const std::string playable = R"({"ContentType": "PLAYABLE", "PortraitUrl": "p.html", "LandscapeUrl": "l.html"})";
    AdSourcesConfiguration configuration(
        R"({"xPromo_Inter": [{"AppBundleId": "com.maker.tea", "AppStoreUrl": "store", "AppDeepLink": "tea://",
            "AfClickLookback": "7d", "AfViewthroughLookback": "1d", "CampainId": "c1",
            "Arts": [)" +
        kImage + "," + kVideo + "," + playable + R"(, {"ContentType": "VIDEO", "PortraitUrl": "second.mp4"}]},
        {"AppBundleId": "video-only", "Arts": [)" +
        kVideo + "]}]}");
    ASSERT_TRUE(configuration.Interstitial());
    const auto& records = configuration.InterstitialRecords()->AdData();
    // Fatal on purpose: the lines below index both records.
    ASSERT_EQ(records.size(), 2u);
    const auto& full = *records[0];
    EXPECT_EQ(full.AppId(), "com.maker.tea");
    EXPECT_EQ(full.StoreUrl(), "store");
    EXPECT_EQ(full.DeepLink(), "tea://");
    EXPECT_EQ(full.ClickLookbackPeriod(), "7d");
    EXPECT_EQ(full.ViewthroughLookbackPeriod(), "1d");
    EXPECT_EQ(full.CampainId(), "c1");
    EXPECT_EQ(full.VideoPortraitUrl(), "p.mp4");
    EXPECT_EQ(full.VideoLandscapeUrl(), "l.mp4");
    EXPECT_EQ(full.PortraitContentName(), "pn");
    EXPECT_EQ(full.AppDescription(), "Brew more");
    EXPECT_EQ(full.BannerPortraitUrl(), "p.png");
    EXPECT_EQ(full.BannerLandscapeUrl(), "l.png");
    EXPECT_EQ(full.PlayableAdLandscapeUrl(), "l.html");

    const auto& videoOnly = *records[1];
    EXPECT_EQ(videoOnly.VideoPortraitUrl(), "p.mp4");
    // A kind with no creative gives nullopt, not an empty string, so a caller can tell a missing
    // banner from a blank URL.
    EXPECT_EQ(videoOnly.BannerPortraitUrl(), std::nullopt);
    EXPECT_EQ(videoOnly.PlayableAdPortraitUrl(), std::nullopt);
}

// "image" in lower case matches no kind, so its record is dropped and the whole interstitial
// format goes with it. In the window group "image-first" does hold a video, but in second place,
// and is dropped too; only "video-first" is left.
TEST(AdSourcesConfiguration, ContentTypesAreExactAndTheWindowLooksOnlyAtTheFirstCreative) {
    const std::string lowerImage = R"({"ContentType": "image", "PortraitUrl": "p.png"})";
    AdSourcesConfiguration configuration(R"({"xPromo_Inter": [)" + Promotion("lower", 0, lowerImage) +
                                         R"(], "xPromo_Window": [)" +
                                         Promotion("image-first", 0, kImage + "," + kVideo) + "," +
                                         Promotion("video-first", 0, kVideo + "," + kImage) + "]}");
    EXPECT_EQ(configuration.Interstitial(), nullptr);
    ASSERT_TRUE(configuration.InGameVideo());
    EXPECT_EQ(AppIds(configuration.InGameVideoRecords()->AdData()), std::vector<std::string>{"video-first"});
    EXPECT_EQ(configuration.InGameVideoRecords()->AdData()[0]->VideoLandscapeUrl(), "l.mp4");
}

// Only the keys may differ in case, from the group name down to the creative's fields. The value
// "VIDEO" stays in capitals, because content types are compared exactly.
TEST(AdSourcesConfiguration, CamelCaseKeysReadAsTheDeclaredNames) {
    AdSourcesConfiguration configuration(
        R"({"xpromo_inter": [{"appBundleId": "camel", "priority": 4, "arts": [{"contentType": "VIDEO", "portraitUrl": "c.mp4"}]}]})");
    ASSERT_TRUE(configuration.Interstitial());
    const auto& record = *configuration.InterstitialRecords()->AdData()[0];
    EXPECT_EQ(record.AppId(), "camel");
    EXPECT_EQ(record.Priority(), 4);
    EXPECT_EQ(record.VideoPortraitUrl(), "c.mp4");
}
