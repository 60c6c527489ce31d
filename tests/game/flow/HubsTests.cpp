// The game's hubs and path tables: the data hub filled from the fixed paths, the service hub in its order, and
// the effect paths.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

// The files are written before Data::Initialize because that call is what fills the accessors
// checked below. Five assets are supplied and three are left out, so one run shows both outcomes:
// a supplied asset gives a set handle, an absent one leaves its handle empty and does not stop the
// others from loading.
TEST(DataHub, LoadsTheGameplayAssetsFromTheirFixedPaths) {
    GameplayTests::ContentWorld content;
    // The values 0.7 here and 0.5 in the cup file are read back further down, which shows that the
    // file's content reached the object and not merely that an object was made. For the others an
    // empty JSON object is enough to load.
    content.WriteAsset<CoffeeSurfaceData>("Data/CoffeeSurface/Data_CoffeeSurface.json", R"({"enoughProgress": 0.7})");
    content.WriteAsset<LiquidData>("Data/Liquid/Data_Liquid.json", "{}");
    content.WriteAsset<ThemesData>("Data/Themes/Data_Themes.json", "{}");
    content.WriteAsset<CupData>("Data/CupData/Data_Cup.json", R"({"speedFill": 0.5})");
    content.WriteAsset<PitchersData>("Data/Pitchers/Data_Pitchers.json", "{}");
    Data::Initialize();
    // An assertion rather than an expectation, since the next line dereferences the handle.
    ASSERT_TRUE(Data::CoffeeSurface());
    EXPECT_FLOAT_EQ(Data::CoffeeSurface()->EnoughProgress(), 0.7f);
    EXPECT_TRUE(Data::Liquid());
    EXPECT_TRUE(Data::Themes());
    ASSERT_TRUE(Data::Cup());
    EXPECT_FLOAT_EQ(Data::Cup()->SpeedFill(), 0.5f);
    EXPECT_TRUE(Data::Pitchers());
    EXPECT_FALSE(Data::Sprinkle());  // missing from the resources: left empty
    EXPECT_FALSE(Data::Levels());
    EXPECT_FALSE(Data::Keys());
}

TEST(DataHub, LoadsTheLevelTableAndTheKeysOfTheGame) {
    GameplayTests::ContentWorld content;
    content.WriteAsset<LevelsData>("Data/Levels/Data_Levels.json", R"({"starsCountReward": 5})");
    // The offset sits one level down in the JSON, under inGameKeySettings, and comes back as a
    // field of the struct that GameKeySettings() returns.
    content.WriteAsset<KeysData>("Data/Keys/Data_Keys.json", R"({"inGameKeySettings": {"groundOffsetY": 0.3}})");
    Data::Initialize();
    ASSERT_TRUE(Data::Levels());
    EXPECT_EQ(Data::Levels()->StarsCountReward(), 5);
    ASSERT_TRUE(Data::Keys());
    EXPECT_FLOAT_EQ(Data::Keys()->GameKeySettings().groundOffsetY, 0.3f);
}

TEST(DataHub, LoadsTheMetaGameAssetsOfTheGame) {
    GameplayTests::ContentWorld content;
    // Two prices are given so that the lookup below can tell the first entry from the second.
    content.WriteAsset<CafeUpgradeData>("Data/CafeUpgrade/Data_CafeUpgrade.json",
                                        R"({"upgradePrices": [{"price": 0}, {"price": 70}]})");
    content.WriteAsset<CollectionsData>("Data/Collections/Data_Collections.json", R"({"adsCollectionMoney": 90})");
    content.WriteAsset<RateUsData>("Data/RateUs/Data_RateUs.json", R"({"levelsShowDelay": 4})");
    content.WriteAsset<ChestsData>("Data/Chests/Data_Chests.json", R"({"randomMoneyGifts": [11]})");
    Data::Initialize();
    // All four handles are dereferenced below, so one empty handle ends the test here.
    ASSERT_TRUE(Data::CafeUpgrade() && Data::Collections() && Data::RateUs() && Data::Chests());
    // The argument counts from one: 2 gives the second entry, 70, which stands at index 1 of the
    // array.
    EXPECT_EQ(Data::CafeUpgrade()->GetUpgradePrice(2), 70);
    EXPECT_EQ(Data::Collections()->AdsCollectionMoney(), 90);
    EXPECT_EQ(Data::RateUs()->LevelsShowDelay(), 4);
    EXPECT_EQ(Data::Chests()->RandomMoneyGifts(), std::vector<int>{11});
}

TEST(DataHub, LoadsTheScalesAndTheFloatingMessagesOfTheGame) {
    GameplayTests::ContentWorld content;
    // The entry is keyed by the enumerator's name as text, and the lookup below finds it by the
    // enumerator ScaleType::ButtonPointerDown.
    content.WriteAsset<ScalesData>("Data/Scales/Data_Scales.json",
                                   R"({"scalesData": {"ButtonPointerDown": {"duration": 0.08}}})");
    content.WriteAsset<FloatingMessagesData>("Data/FloatingMessage/Data_FloatingMessages.json",
                                             R"({"perfectMessages": ["Perfect!"]})");
    Data::Initialize();
    ASSERT_TRUE(Data::Scales() && Data::FloatingMessages());
    EXPECT_FLOAT_EQ(Data::Scales()->GetScaleData(ScaleType::ButtonPointerDown)->duration, 0.08f);
    // With a single message in the list there is only one possible answer, however the message is
    // picked.
    EXPECT_EQ(Data::FloatingMessages()->GePerfectMessage(), "Perfect!");
}

// The same path is written twice, first with 0.5 and then with 0.9. Reading 0.9 at the end shows
// that the second Initialize replaced the object set by the first instead of keeping it.
TEST(DataHub, ASecondInitializeReloadsEveryAsset) {
    GameplayTests::ContentWorld content;
    content.WriteAsset<CupData>("Data/CupData/Data_Cup.json", R"({"speedFill": 0.5})");
    Data::Initialize();
    // This stands between the two Initialize calls so that the second one reads the path again and
    // meets the new text.
    content.ForgetLoadedFiles();
    content.WriteAsset<CupData>("Data/CupData/Data_Cup.json", R"({"speedFill": 0.9})");
    Data::Initialize();
    ASSERT_TRUE(Data::Cup());
    EXPECT_FLOAT_EQ(Data::Cup()->SpeedFill(), 0.9f);
}

// No asset is written and Data::Initialize is not called, yet each service asked for here exists.
// What stays empty is what a service takes from the content, such as the sound manager and the
// level table.
TEST(ServicesHub, InitializeCreatesEveryServiceOnce) {
    GameplayTests::ContentWorld content;
    Services::Initialize();
    EXPECT_TRUE(Services::PlayerData());
    EXPECT_TRUE(Services::Screen());
    EXPECT_TRUE(Services::Ua());
    EXPECT_TRUE(Services::Vfx());
    ASSERT_TRUE(Services::Vibration());
    EXPECT_TRUE(Services::Vibration()->Player());
    ASSERT_TRUE(Services::Sound());
    EXPECT_FALSE(Services::Sound()->Manager());  // no sounds manager template in this content
    EXPECT_TRUE(Services::Coffee());
    EXPECT_TRUE(Services::Cafe());
    EXPECT_TRUE(Services::Camera());
    EXPECT_TRUE(Services::FloatingMessage());
    EXPECT_TRUE(Services::RateUs());
    ASSERT_TRUE(Services::Level());
    EXPECT_FALSE(Services::Level()->Levels());  // no level table in this content
}

TEST(ServicesHub, TheLevelServiceGetsTheDataHubsTableUnsplitUntilTheRemoteValuesArrive) {
    GameplayTests::ContentWorld content;
    // Three rows with the bonus one in the middle, so a correct split has to take a row out from
    // between two regular ones.
    content.WriteAsset<LevelsData>("Data/Levels/Data_Levels.json",
                                   R"({"levels": [{"surfacePictureType": "Heart", "tools": [{"toolType": "Liquid"}]},
                                 {"surfacePictureType": "Bat", "isBonus": true, "tools": [{"toolType": "Liquid"}]},
                                 {"surfacePictureType": "Tulip", "tools": [{"toolType": "Liquid"}]}]})");
    // The data hub is filled first because the level service takes its table from there.
    Data::Initialize();
    Services::Initialize();
    ASSERT_TRUE(Services::Level() && Services::Level()->Levels());
    // The service and the hub hold the same table, so the split made through the service below
    // also shows in Data::Levels().
    EXPECT_EQ(Services::Level()->Levels(), Data::Levels());
    EXPECT_TRUE(Services::Level()->Levels()->BonusLevels().empty());  // not split before the remote values arrive
    Services::Level()->Levels()->FilterLevels();                      // as the level's one-time set-up does
    // Heart and Tulip stay as regular levels and Bat moves to the bonus list, so the three rows
    // become two and one. The current level is then the first regular one, Heart.
    EXPECT_EQ(Services::Level()->Levels()->Levels().size(), 2u);
    EXPECT_EQ(Services::Level()->Levels()->BonusLevels().size(), 1u);
    EXPECT_EQ(Services::Level()->CurrentLevelInfo()->surfacePictureType, SurfacePictureType::Heart);
}

TEST(Paths, EffectKindsHaveTheirTemplatesAndNoneHasNone) {
    EXPECT_EQ(Paths::Vfx::GetVfxPath(VfxType::CupSteamInGame), "Templates/Vfx/FX_Coffee_steam_in_game");
    EXPECT_EQ(Paths::Vfx::GetVfxPath(VfxType::Poof), "Templates/Vfx/Vfx_poof");
    // The exact count makes this test fail when an effect is added or removed, as a reminder to
    // check its path here too.
    EXPECT_EQ(Paths::Vfx::vfx().size(), 6u);
    // Neither None nor the number 7 is a key of the table. The lookup throws for both rather than
    // returning an empty path.
    EXPECT_THROW(Paths::Vfx::GetVfxPath(VfxType::None), Core::KeyNotFoundException);
    EXPECT_THROW(Paths::Vfx::GetVfxPath(static_cast<VfxType>(7)), Core::KeyNotFoundException);
}

TEST(Paths, DataAndTemplatePathsAreTheFixedOnes) {
    // These constants carry no extension, while the content tests above write the same asset as
    // "Data/CupData/Data_Cup.json".
    EXPECT_EQ(Paths::Data::CupDataPath, "Data/CupData/Data_Cup");
    EXPECT_EQ(Paths::Data::PicturesDataPath, "Data/CoffeeSurface/Pictures");
    EXPECT_EQ(Paths::Data::FloatingMessage, "Data/FloatingMessage/Data_FloatingMessages");
    EXPECT_EQ(Paths::Coffee::CoffeeSurfaceTakeable, "Templates/Coffee/Surface/Coffee_Surface_takeable");
    EXPECT_EQ(Paths::Vfx::CupSteam, "Templates/Vfx/FX_Coffee_steam");
    EXPECT_EQ(Paths::Sounds::SoundsManager, "Templates/Sounds/SoundsManager");
}

}  // namespace
