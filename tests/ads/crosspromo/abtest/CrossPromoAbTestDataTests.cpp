// The cross-promotion record: its defaults, and how the remote configuration fills it by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/crosspromo/abtest/CrossPromoAbTestData.h"
#include "framework/RequiredAbDataStorage.h"
#include "telemetry/abtest/AbTestDataJson.h"
#include "telemetry/abtest/AbTestServiceSettings.h"

using CrossPromo::CrossPromoAbTestData;
using CrossPromo::Placement;
using Modules::AbTest::AbTestDataJson;
using Modules::AbTest::Json;

namespace {

// Populate writes into an existing record, so keys missing from the configuration keep the values
// the constructor gave. The tests rely on this to see defaults and remote values side by side.
std::shared_ptr<CrossPromoAbTestData> Filled(const char* configuration) {
    auto record = std::make_shared<CrossPromoAbTestData>();
    AbTestDataJson::Populate(Core::Object::From(record), Json::parse(configuration));
    return record;
}

// Lists the placements in the order the map yields them, so comparing the result checks order as
// well as content.
std::vector<Placement> Placements(const CrossPromo::ICrossPromoAbTestData& record) {
    std::vector<Placement> placements;
    for (const auto& entry : record.CrossPromoInGameSettings()) placements.push_back(entry.first);
    return placements;
}

}  // namespace

TEST(CrossPromoAbTestData, WithoutRemoteValuesOnlyTheMainMenuHasAWindowAndTheRuleUsesFourThreeFour) {
    // Held by the manager's general interface on purpose: the cast below goes sideways to another
    // interface of the same object, and would give null if the record did not implement both.
    std::shared_ptr<Modules::Advertising::IAdvertisingAbTestData> handedOver = std::make_shared<CrossPromoAbTestData>();
    // The advertising manager finds its cross-promotion view among the records it is given.
    auto rule = std::dynamic_pointer_cast<Modules::Advertising::ICrossPromoAdvertisingAbTestData>(handedOver);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->XPromoIntersititalPresentationOffset(), 4);
    EXPECT_EQ(rule->XPromoInterstitialMaxPerDay(), 3);
    EXPECT_EQ(rule->XPromoFirstInterstitialShowNumber(), 4);

    // A reference cast throws when it fails, so no null check is needed here.
    const auto& record = dynamic_cast<const CrossPromo::ICrossPromoAbTestData&>(*handedOver);
    // Asserted, because the next line looks up MainMenu and needs it to be there.
    ASSERT_EQ(Placements(record), std::vector<Placement>{Placement::MainMenu});
    const CrossPromo::InGamePlacementData& window = *record.CrossPromoInGameSettings().At(Placement::MainMenu);
    EXPECT_EQ(window.windowSize.x, 400);
    EXPECT_EQ(window.windowSize.y, 480);
    EXPECT_EQ(window.headerHeight, 40);
    EXPECT_EQ(window.footerHeight, 40);
    EXPECT_EQ(window.header->alignment, Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(window.footer->alignment, Engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(window.headerColor, "#00000000");
    EXPECT_TRUE(record.XPromoInterstitialCloseOnCLick());
    EXPECT_EQ(record.XPromoInterstitialAppNameColor(), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(record.XPromoInterstitialBackgroundColor(), Engine::Color(0, 0, 0, 1));
}

TEST(CrossPromoAbTestData, AConfiguredPlacementMapReplacesTheDefaultOne) {
    auto record = Filled(R"({"crossPromoInGameSettings": {"StartLevel": {"windowSize": {"x": 300, "y": 200},
        "header": {"text": "More games", "alignment": "UpperRight"}}}})");
    // MainMenu is gone: a configured map is not merged with the default one. Within a layout it is
    // the other way round, and values that are not named stay, such as the footer height of 40.
    ASSERT_EQ(Placements(*record), std::vector<Placement>{Placement::StartLevel});
    const auto& window = *record->CrossPromoInGameSettings().At(Placement::StartLevel);
    EXPECT_EQ(window.windowSize.x, 300);
    EXPECT_EQ(window.windowSize.y, 200);
    EXPECT_EQ(window.header->text, "More games");
    EXPECT_EQ(window.header->alignment, Engine::TextAnchor::UpperRight);
    EXPECT_EQ(window.footerHeight, 40);  // keys the layout does not name keep their defaults
}

TEST(CrossPromoAbTestData, KeysAreMatchedInAnyLetterCaseButWithTheServersSpelling) {
    struct Case {
        const char* configuration;
        int offset, maxPerDay, firstShow;
    };
    // The defaults are 4, 3 and 4, so a number that differs in a row was read from its key. The
    // first row changes only the daily maximum to 7, the second gives 2 and 1 and leaves 3. The
    // last row's 9 is ignored and the offset stays 4, because the key has to carry the member's
    // own letters, "Intersitital"; respelling that member would cut it off from the server's
    // value.
    const Case cases[] = {
        {R"({"xpromointerstitialmaxperday": 7})", 4, 7, 4},
        {R"({"XPROMOINTERSITITALPRESENTATIONOFFSET": 2, "xPromoFirstInterstitialShowNumber": 1})", 2, 3, 1},
        {R"({"xPromoInterstitialPresentationOffset": 9})", 4, 3, 4},  // the usual spelling is not the key
    };
    for (const Case& c : cases) {
        auto record = Filled(c.configuration);
        EXPECT_EQ(record->XPromoIntersititalPresentationOffset(), c.offset) << c.configuration;
        EXPECT_EQ(record->XPromoInterstitialMaxPerDay(), c.maxPerDay) << c.configuration;
        EXPECT_EQ(record->XPromoFirstInterstitialShowNumber(), c.firstShow) << c.configuration;
    }
    // The default is true, so false proves that the key was matched in lower case.
    EXPECT_FALSE(Filled(R"({"xpromointerstitialcloseonclick": false})")->XPromoInterstitialCloseOnCLick());
}

TEST(CrossPromoAbTestData, ColoursVectorsAndPlacementsAreReadFromTheirJsonForms) {
    // A colour is an object with r, g, b and a, a vector one with x and y, and a placement is
    // given by its name and not by a number.
    auto record = Filled(R"({"xPromoInterstitialAppNameColor": {"r": 1, "g": 0, "b": 0, "a": 1},
        "xPromoInGameSize": {"x": 300, "y": 200}, "xPromoInGamePlacement": "FinishLevel",
        "xPromoInGameText": "PLAY MORE"})");
    EXPECT_EQ(record->XPromoInterstitialAppNameColor(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(record->xPromoInGameSize.x, 300);
    EXPECT_EQ(record->xPromoInGameSize.y, 200);
    EXPECT_EQ(record->xPromoInGamePlacement, Placement::FinishLevel);
    // The superseded single-window text is kept but shapes no window: the layouts are unchanged.
    EXPECT_EQ(record->xPromoInGameText, "PLAY MORE");
    EXPECT_EQ(record->CrossPromoInGameSettings().At(Placement::MainMenu)->header->text, "");
}

// The given list replaces the default MainMenu entry, and each placement gets a layout with the
// usual default size, 480 high.
TEST(CrossPromoAbTestData, ThePlacementsConstructorGivesOneDefaultLayoutPerPlacementInOrder) {
    CrossPromoAbTestData record({Placement::FinishLevel, Placement::InGame});
    EXPECT_EQ(Placements(record), (std::vector<Placement>{Placement::FinishLevel, Placement::InGame}));
    EXPECT_EQ(record.CrossPromoInGameSettings().At(Placement::InGame)->windowSize.y, 480);
}

TEST(CrossPromoAbTestData, TheRequiredRecordsFindTheClassByItsQualifiedName) {
    // Registered first, because the storage lists classes by name and has to find the type again
    // from that name.
    CrossPromoAbTestData::RegisterTestDataClass();
    Modules::General::RequiredAbDataStorage storage;
    storage.AddTestData(Core::TypeOf<CrossPromoAbTestData>());
    // The name is the namespace and class, a comma, then the module, and has to match exactly for
    // the lookup to work.
    EXPECT_EQ(storage.RequiredAbDataClasses(), std::vector<std::string>{"CrossPromo.CrossPromoAbTestData, CrossPromo"});
    EXPECT_EQ(storage.GetAllTestDataTypes(), std::vector<const Core::Type*>{Core::TypeOf<CrossPromoAbTestData>()});
}

TEST(CrossPromoAbTestData, TheShippedRequiredListNamesItAndTheGamesObjectTakesTheDefaultsPlace) {
    // Both registrations come before the settings are built: one provides the shipped list, the
    // other lets the name in that list become a record.
    Modules::General::RequiredAbDataStorage::RegisterAsset();
    CrossPromoAbTestData::RegisterTestDataClass();
    Modules::AbTest::AbTestServiceSettings settings;
    // Returns the cast pointer, which count_if treats as true when it is not null.
    auto isCrossPromo = [](const auto& record) { return std::dynamic_pointer_cast<CrossPromoAbTestData>(record); };
    auto held = settings.TestData();
    ASSERT_EQ(std::count_if(held.begin(), held.end(), isCrossPromo), 1) << "a default one from the shipped list";

    auto record = std::make_shared<CrossPromoAbTestData>();
    // The game hands over its own record of a class for which a default is already held. The count
    // stays at one afterwards, so the default gives way instead of standing beside it.
    settings.SetTestData({record});
    // The list is read again, since the local one is a copy from before the change.
    held = settings.TestData();
    EXPECT_EQ(std::count_if(held.begin(), held.end(), isCrossPromo), 1);
    // Compares pointers, which shows that the one record left is the game's object and not another
    // default.
    EXPECT_NE(std::find(held.begin(), held.end(), record), held.end());
}
