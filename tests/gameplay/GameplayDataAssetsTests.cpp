// Reading the gameplay data assets from JSON: documents that do not fit are dropped with one engine error line.
#include <gtest/gtest.h>

#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CupData.h"
#include "gameplay/GameplayDataAssets.h"
#include "gameplay/LiquidData.h"
#include "gameplay/PitchersData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Engine::Resources;

// The cases cover keys that are not member names, a field of the wrong type, a container of the
// wrong type and a document that is not an object at all. Each must give a null asset, so a
// half-read one never reaches the game.
TEST(GameplayDataAssets, DocumentsThatDoNotFitGiveNoAssetAndOneErrorLine) {
    struct Case {
        const char* document;
        const char* complaint;
    };
    // The key "4" shows that liquids are looked up by member name only, with no number accepted in
    // its place. The last document is an array, which has nowhere to carry a type name, so it is
    // refused before its fields are looked at.
    const Case cases[] = {
        {R"({"liquidsInfos": {"Lemonade": {}}})",
         "Field 'liquidsInfos' has a key that is not a member name: \"Lemonade\""},
        {R"({"liquidsInfos": {"4": {}}})", "Field 'liquidsInfos' has a key that is not a member name: \"4\""},
        {R"({"liquidsInfos": {"Milk": {"normalMapEffect": "strong"}}})", "Field 'normalMapEffect' is not a number"},
        {R"({"liquidsInfos": []})", "Field 'liquidsInfos' is not an object"},
        {R"([1, 2])", "was refused: expected LiquidData, found none."},
    };
    // A new ContentWorld for each case resets the resource cache. The cases share one path, and a
    // leftover entry could otherwise answer for the next document.
    for (const auto& c : cases) {
        GameplayTests::ContentWorld content;
        content.WriteAsset<LiquidData>("Data/Liquid/Data_Liquid.json", c.document);
        LogCapture log;
        EXPECT_FALSE(Resources::Load<LiquidData>("Data/Liquid/Data_Liquid")) << c.document;
        // This has to be an assertion that ends the test, because the next check indexes the first
        // entry.
        ASSERT_EQ(log.Entries(LogType::Error).size(), 1u) << c.document;
        EXPECT_NE(log.Entries(LogType::Error)[0].message.find(c.complaint), std::string::npos)
            << log.Entries(LogType::Error)[0].message;
    }
}

// A holds exact names, B the same name in lower case and C a number. Only A loads, so neither case
// folding nor numeric values are accepted.
TEST(GameplayDataAssets, EnumValuesAreReadByTheirExactNames) {
    GameplayTests::ContentWorld content;
    content.WriteAsset<PitchersData>("Data/Pitchers/A.json",
                                     R"({"pourHelp": "RestrictPourOutOfMask", "stickControl": "TapByOne",
        "defaultPitcherMovement": "FollowMove"})");
    content.WriteAsset<PitchersData>("Data/Pitchers/B.json", R"({"pourHelp": "restrictpouroutofmask"})");
    content.WriteAsset<PitchersData>("Data/Pitchers/C.json", R"({"pourHelp": 3})");
    auto a = Resources::Load<PitchersData>("Data/Pitchers/A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->PourHelp(), PourHelpType::RestrictPourOutOfMask);
    EXPECT_EQ(a->StickControl(), StickControlType::TapByOne);
    EXPECT_EQ(a->DefaultPitcherMovement(), PitcherMoveType::FollowMove);
    // The capture starts after A has loaded, so both counted errors belong to B and C.
    LogCapture log;
    EXPECT_FALSE(Resources::Load<PitchersData>("Data/Pitchers/B"));
    EXPECT_FALSE(Resources::Load<PitchersData>("Data/Pitchers/C"));
    EXPECT_EQ(log.Entries(LogType::Error).size(), 2u);
}

// A refused reference empties only its own field, and the cup data still loads with the rest of
// its values. Lego keeps its icon although its path is dropped.
TEST(GameplayDataAssets, AssetReferencesOutsideTheContentRootAreNeverLoaded) {
    GameplayTests::ContentWorld content;
    content.WriteTexture("Masks/inside");
    // The Cat image climbs out and back in through the root folder's own name, so it points at the
    // texture written above. It is refused for its form and not because the file is absent.
    content.WriteAsset<CupData>("Data/Cup.json", R"({"cupInfos": [{"CupType": "Cat", "path": "/etc/passwd",
        "cupImage": "../Resources/Masks/inside"}, {"CupType": "Lego", "path": "Templates\\Cups\\Lego",
        "cupImage": "Masks/inside"}]})");
    LogCapture log;
    auto cups = Resources::Load<CupData>("Data/Cup");
    ASSERT_TRUE(cups);
    EXPECT_EQ(cups->GetCupByType(CupType::Cat), "");
    EXPECT_FALSE(cups->GetCupIcon(CupType::Cat));
    EXPECT_EQ(cups->GetCupByType(CupType::Lego), "");
    EXPECT_EQ(cups->GetCupIcon(CupType::Lego)->name(), "inside");
    // One line for each refused reference: the Cat path, the Cat image and the Lego path with its
    // backslashes.
    EXPECT_EQ(log.Entries(LogType::Error).size(), 3u);
}

// The surface names its settings by resource path without an extension, and loading it brings that
// second asset in as well. With no distortion chosen, the current settings are the record under
// "None".
TEST(GameplayDataAssets, PicturesReferToTheirOwnAssetsAndTheSurfaceToItsSettings) {
    GameplayTests::ContentWorld content;
    content.WriteAsset<CommonDistortionSettings>("Settings/Distortion.json",
                                                 R"({"settings": {"None": {"resultPixelMultiplier": 3}}})");
    content.WriteAsset<CoffeeSurfaceData>("Data/Surface.json", R"({"settings": "Settings/Distortion"})");
    auto surface = Resources::Load<CoffeeSurfaceData>("Data/Surface");
    ASSERT_TRUE(surface);
    ASSERT_TRUE(surface->Settings());
    EXPECT_FLOAT_EQ(surface->CurrentDistortionSettings().resultPixelMultiplier, 3.0f);
    // A material the record does not mention stays a null reference and does not stop the load.
    EXPECT_FALSE(surface->CurrentDistortionSettings().milkMaterial);
}

}  // namespace
