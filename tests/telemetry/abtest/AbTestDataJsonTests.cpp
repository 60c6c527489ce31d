// Filling records through their descriptors: names in any case, declared JSON names, enumerations by name,
// collections replaced, read-only properties untouched, a value that does not fit skipped; and the default form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/levels/AdvertisingAbTestData.h"
#include "telemetry/abtest/AbTestDataJson.h"
#include "telemetry/abtest/demo/GameTestData.h"
#include "telemetry/firebase/AdRevenueAbTestData.h"
#include "telemetry/sampling/ModulesSamplingAbTestData.h"

using Modules::AbTest::AbTestDataJson;
using Modules::AbTest::Json;

namespace {

// Parses JSON text, populates a record from it and compares both the record's members and the list
// of keys reported as skipped. An empty list does not mean that every key was used: unknown keys
// and read-only properties are passed over without a report. The last test goes the other way and
// writes records out as JSON.
struct Skip {
    std::string key;
    std::string error;
};

// Populates the record in place and returns one entry for each call of the error callback, in the
// order of the calls. The caller keeps its own shared pointer and reads the results through that.
template <class T>
std::vector<Skip> Fill(const std::shared_ptr<T>& record, const char* data) {
    std::vector<Skip> skipped;
    AbTestDataJson::Populate(Core::Object::From(record), Json::parse(data),
                             [&](const std::string& key, const std::string& error) {
                                 skipped.push_back({key, error});
                             });
    return skipped;
}

}  // namespace

TEST(AbTestDataJson, KeysMatchInAnyCaseAndDeclaredNamesBeatMemberNames) {
    auto record = std::make_shared<AbTest::Demo::GameTestData>();
    // The first two keys differ from the declared names only in letter case. The third is a
    // member's name whose declared JSON name is isNeedShowInterstitialAfterResult, so it counts as
    // unknown, just like the last key, and neither is reported.
    EXPECT_TRUE(Fill(record, R"({"minlevelforbannershowing": 9, "ISNEEDSHOWINACTIVITYINTERSTITIAL": true,
                                 "AllowsInterstitialAfterResult": true, "unknown": 1})")
                    .empty());
    EXPECT_EQ(record->MinLevelForBannerShowing, 9);
    EXPECT_TRUE(record->AllowsInactivityInterstitial);
    EXPECT_FALSE(record->AllowsInterstitialAfterResult) << "only its JSON name reaches it";
}

TEST(AbTestDataJson, EnumerationsByNameMapsAndListsReplaced) {
    auto record = std::make_shared<AdvertisingAbTestData>();
    EXPECT_TRUE(Fill(record, R"({"pourHelp": "none", "stickControl": 0, "maxWaterfallKeywords": ["a", "b"],
                                 "advertisingAvailabilityEventInfo": {"Banner": 2.5}})")
                    .empty());
    // The text "none" finds the enumerator None in spite of its lower case, while stickControl is
    // given as a plain number: both forms are accepted for an enumeration.
    EXPECT_EQ(record->pourHelp, PourHelpType::None);
    EXPECT_EQ(static_cast<int>(record->stickControl), 0);
    EXPECT_EQ(record->maxWaterfallKeywords, (std::vector<std::string>{"a", "b"}));
    // A count of one shows that default entries do not survive next to the new one. The check is
    // an ASSERT because the lookup below relies on the entry being there.
    ASSERT_EQ(record->advertisingAvailabilityEventInfo.Count(), 1u) << "replaced, not merged";
    EXPECT_FLOAT_EQ(record->advertisingAvailabilityEventInfo.At(Modules::Advertising::AdModule::Banner), 2.5f);
}

TEST(AbTestDataJson, NestedRecordsAreBuiltAfresh) {
    auto sampling = std::make_shared<Modules::Analytics::ModulesSamplingAbTestData>();
    EXPECT_TRUE(Fill(sampling, R"({"SamplingTestDataPerModule": {"M": {"SamplingDropPercent": 10}}})").empty());
    ASSERT_EQ(sampling->SamplingTestDataPerModule.Count(), 1u);
    const auto& module = sampling->SamplingTestDataPerModule.At("M");
    EXPECT_EQ(module->SamplingDropPercent, 10);
    // The JSON gives this nested object only a percentage, so the event list can come only from
    // the defaults of a newly constructed object.
    EXPECT_EQ(module->SamplingDropEvents.size(), 71u) << "a new object keeps its own defaults";

    auto revenue = std::make_shared<Modules::Firebase::AdRevenueAbTestData>();
    EXPECT_TRUE(
        Fill(revenue, R"({"CountriesGroups": {"tier1": {"CountryCode": ["us"], "RevenueValue": [1, 0.5]}}})").empty());
    ASSERT_EQ(revenue->CountriesGroups.Count(), 1u);
    EXPECT_EQ(revenue->CountriesGroups.At("tier1")->CountryCode, (std::vector<std::string>{"us"}));
    // The whole number 1 is accepted as an element of a float list.
    EXPECT_EQ(revenue->CountriesGroups.At("tier1")->RevenueValue, (std::vector<float>{1.0f, 0.5f}));
}

TEST(AbTestDataJson, AValueThatDoesNotFitIsSkippedAndTheRestIsFilled) {
    // Each case puts one bad value before a good delay of 5. If filling stopped at the first
    // error, the delay would keep its default and the last check would fail.
    struct Case {
        const char* data;
        const char* key;
    };
    for (const Case& c :
         {Case{R"({"minLevelForBannerShowing": "many", "delayBetweenInterstitials": 5})", "minLevelForBannerShowing"},
          Case{R"({"pourHelp": "Sideways", "delayBetweenInterstitials": 5})", "pourHelp"},
          Case{R"({"maxWaterfallKeywords": {"a": 1}, "delayBetweenInterstitials": 5})", "maxWaterfallKeywords"},
          Case{R"({"isEnabledWashOut": null, "delayBetweenInterstitials": 5})", "isEnabledWashOut"},
          Case{R"({"levels5": [], "delayBetweenInterstitials": 5})", "levels5"}}) {
        SCOPED_TRACE(c.data);
        auto record = std::make_shared<AdvertisingAbTestData>();
        // An untouched record supplies the expected values, so the test does not depend on what
        // the defaults are.
        const AdvertisingAbTestData defaults;
        const std::vector<Skip> skipped = Fill(record, c.data);
        // Exactly one skip means that the bad key was reported once and that the good key was not
        // reported at all. Indexing the list below depends on it.
        ASSERT_EQ(skipped.size(), 1u);
        EXPECT_EQ(skipped[0].key, c.key);
        EXPECT_FALSE(skipped[0].error.empty());
        // All four members are compared in every case, so a bad value must leave its own member
        // alone and must not disturb the others either.
        EXPECT_EQ(record->minLevelForBannerShowing, defaults.minLevelForBannerShowing);
        EXPECT_EQ(record->pourHelp, defaults.pourHelp);
        EXPECT_EQ(record->isEnabledWashOut, defaults.isEnabledWashOut);
        EXPECT_EQ(record->levels5, defaults.levels5);
        EXPECT_FLOAT_EQ(record->delayBetweenInterstitials, 5.0f);
    }
}

namespace {

// The number is a public member so that the test can read it directly, but the descriptor exposes
// it only through the const getter.
class ReadOnlyRecord : public Modules::General::Abstraction::IAbTestData {
public:
    int Version() const { return version; }
    int version = 1;
};

// Registers the property with a getter and no setter, which is what makes it read-only for
// Populate.
BREWDOCK_CLASS(ReadOnlyRecord, "AbTestDataJsonTests", "ReadOnlyRecord") {
    type.Implements<Modules::General::Abstraction::IAbTestData>().Constructor<>().Property("Version",
                                                                                           &ReadOnlyRecord::Version);
}

}  // namespace

TEST(AbTestDataJson, ReadOnlyPropertiesAreNeverChanged) {
    auto record = std::make_shared<ReadOnlyRecord>();
    // The key matches a property, yet passing it over is not an error, so nothing is reported.
    EXPECT_TRUE(Fill(record, R"({"Version": 5})").empty());
    EXPECT_EQ(record->version, 1);
}

TEST(AbTestDataJson, TheDefaultFormUsesJsonNamesAndNumbersForEnumerations) {
    auto record = std::make_shared<AbTest::Demo::GameTestData>();
    const Json written = AbTestDataJson::Write(Core::Object::From(record));
    // Comparing the dumped text fixes the order of the members as well as their names and values.
    // The last three names are the declared JSON names, not the C++ member names.
    EXPECT_EQ(written.dump(),
              R"({"MinLevelForInterstitialShowing":4,"MatchesBetweenInterstitials":3,"DelayBetweenInterstitials":60,)"
              R"("MinLevelForBannerShowing":2,"isNeedShowInterstitialAfterResult":false,)"
              R"("isNeedShowInterstitialAfterBackground":false,"isNeedShowInactivityInterstitial":false})");
    auto game = std::make_shared<AdvertisingAbTestData>();
    // An enumeration is written as its number, although filling also takes its name.
    EXPECT_EQ(AbTestDataJson::Write(Core::Object::From(game))["pourHelp"], static_cast<int>(game->pourHelp));
}
