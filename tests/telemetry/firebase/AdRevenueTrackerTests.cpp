// The ad-revenue tracker: the user's country group, the running total and one report per threshold step.
#include <gtest/gtest.h>

#include "telemetry/firebase/AdRevenueTracker.h"
#include "tests/telemetry/firebase/FirebaseFixture.h"

namespace FirebaseTests {

using Modules::Firebase::AdRevenueAbTestData;
using Modules::Firebase::AdRevenueTracker;
using Modules::Firebase::CountryGroup;

// The fixture holds the record that the tests fill with Group before they build a tracker on it.
// The tracker's own results are read back through Add and through the PlayerPrefs keys.
class AdRevenueTrackerTest : public FirebaseFixture {
protected:
    // Thresholds go into the record in the order given, so a test can pass an unsorted list.
    void Group(const std::string& name, std::vector<std::string> codes, std::vector<float> thresholds) {
        auto group = std::make_shared<CountryGroup>();
        group->CountryCode = std::move(codes);
        group->RevenueValue = std::move(thresholds);
        record->CountriesGroups.Set(name, group);
    }
    // Adds each revenue in its own tick and answers the reports as "group threshold".
    std::vector<std::string> Add(AdRevenueTracker& tracker,
                                 const std::vector<std::pair<float, std::string>>& impressions) {
        std::vector<std::string> reports;
        for (const auto& [revenue, country] : impressions) {
            // The callback captures the local list by reference, so a report must come before Add
            // returns to be counted.
            tracker.AddRevenue(revenue, country, [&](const std::string& group, float threshold) {
                reports.push_back(group + " " + Core::FormatFloat(threshold));
            });
            Frame(0.0f);
        }
        return reports;
    }

    std::shared_ptr<AdRevenueAbTestData> record = std::make_shared<AdRevenueAbTestData>();
};

TEST_F(AdRevenueTrackerTest, ReportsEachThresholdStepOnceWhateverTheListOrder) {
    Group("tier1", {"us"}, {1.0f, 0.5f, 2.0f});
    AdRevenueTracker tracker(record);

    // The totals run 0.4, 0.6, 1.5 and 1.7. The largest thresholds not above them are none, 0.5, 1
    // and 1, so the second and third impressions report and the fourth repeats a step already
    // reached.
    EXPECT_EQ(Add(tracker, {{0.4f, "US"}, {0.2f, "US"}, {0.9f, "US"}, {0.2f, "US"}}),
              (std::vector<std::string>{"tier1 0.5", "tier1 1"}));
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("total_ad_revenue"), 1.7f);
    // This is the last threshold reported, not the total; 2.0 is still above 1.7.
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("reached_ad_revenue"), 1.0f);
    // The code is stored in the letter case of the impression, although it matched the group's
    // lower-case "us".
    EXPECT_EQ(Engine::PlayerPrefs::GetString("country_code"), "US");
}

TEST_F(AdRevenueTrackerTest, ATotalEqualToAThresholdReportsIt) {
    Group("tier1", {"us"}, {0.5f});
    AdRevenueTracker tracker(record);
    // 0.5 has an exact binary form, so this tests equality without rounding.
    EXPECT_EQ(Add(tracker, {{0.5f, "us"}}), std::vector<std::string>{"tier1 0.5"});
}

TEST_F(AdRevenueTrackerTest, AZeroThresholdMatchingTheStoredOneIsNotReported) {
    Group("tier1", {"us"}, {0.0f, 1.0f});
    AdRevenueTracker tracker(record);
    // A total of 0.1 has 0.0 as its largest threshold, which equals the reached value read from a
    // store that has none yet.
    EXPECT_TRUE(Add(tracker, {{0.1f, "us"}}).empty());
}

TEST_F(AdRevenueTrackerTest, TheGroupIsFoundOncePerProcessFromTheStoredCountryCodeFirst) {
    Group("tier1", {"us"}, {1.0f});
    Group("tier2", {"de"}, {0.5f});
    Engine::PlayerPrefs::SetString("country_code", "de");
    AdRevenueTracker tracker(record);

    // The stored "de" wins over the impressions' "US". The total goes from 0.1 to 1.1 and passes
    // tier2's 0.5; tier1 would have reported 1 instead.
    EXPECT_EQ(Add(tracker, {{0.1f, "US"}, {1.0f, "US"}}), std::vector<std::string>{"tier2 0.5"});
    EXPECT_EQ(Engine::PlayerPrefs::GetString("country_group"), "tier2");
}

TEST_F(AdRevenueTrackerTest, ALaterImpressionFromAnotherCountryKeepsTheGroup) {
    Group("tier1", {"us"}, {1.0f});
    Group("tier2", {"de"}, {0.5f});
    AdRevenueTracker tracker(record);
    // The first impression settles on tier1, so the total of 1.1 is measured against 1.0 and not
    // against the 0.5 of tier2.
    EXPECT_EQ(Add(tracker, {{0.1f, "US"}, {1.0f, "DE"}}), std::vector<std::string>{"tier1 1"});
}

TEST_F(AdRevenueTrackerTest, AStoredGroupTheConfigurationNoLongerHasGivesNoThresholds) {
    Group("tier1", {"us"}, {0.5f});
    // The stored group name is used without a new search by country. Otherwise "US" would find
    // tier1 and the total of 1.0 would report 0.5.
    Engine::PlayerPrefs::SetString("country_group", "tier9");
    AdRevenueTracker tracker(record);

    EXPECT_TRUE(Add(tracker, {{1.0f, "US"}}).empty());
    // The total grows even when no thresholds apply.
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("total_ad_revenue"), 1.0f);
}

TEST_F(AdRevenueTrackerTest, RevenueNotAboveZeroAndAMissingRecordChangeNothingReported) {
    Group("tier1", {"us"}, {0.5f});
    AdRevenueTracker tracker(record);
    EXPECT_TRUE(Add(tracker, {{0.0f, "US"}, {-2.0f, "US"}}).empty());
    // The negative revenue is left out too; adding it would have stored -2.
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("total_ad_revenue"), 0.0f);

    // With no record the revenue is still added up. The total was 0 before, so the 3.0 comes from
    // this tracker alone.
    AdRevenueTracker withoutRecord(nullptr);
    EXPECT_TRUE(Add(withoutRecord, {{3.0f, "US"}}).empty());
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("total_ad_revenue"), 3.0f);
}

TEST(AdRevenueTrackerLowerBound, AnswersTheLargestThresholdNotAboveTheTarget) {
    struct Case {
        std::vector<float> values;
        float target;
        bool found;
        float result;
    };
    // The lists are ascending. The cases cover an empty list, a target below the first value,
    // equal to one, between two and above the last.
    const std::vector<Case> cases{{{}, 1.0f, false, 0.0f},
                                  {{0.5f, 1.0f}, 0.4f, false, 0.0f},
                                  {{0.5f, 1.0f}, 0.5f, true, 0.5f},
                                  {{0.5f, 1.0f}, 0.9f, true, 0.5f},
                                  {{0.5f, 1.0f}, 7.0f, true, 1.0f}};
    for (const auto& [values, target, found, result] : cases) {
        // Starting at -1 shows that a failed search writes 0 to the result instead of leaving it
        // untouched.
        float bound = -1.0f;
        EXPECT_EQ(AdRevenueTracker::GetLowerBound(values, target, bound), found) << target;
        EXPECT_FLOAT_EQ(bound, result) << target;
    }
}

}  // namespace FirebaseTests
