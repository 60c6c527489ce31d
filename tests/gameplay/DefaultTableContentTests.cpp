// The content every level of the default table plays with: per row its picture, cup, pitcher (and the player's
// chocolate pitcher when the picture pours chocolate), topping, theme, surface and liquids, and every item of the
// unlock sequences with its template and icons; a row naming something without data fails with its position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "game/levels/LevelsData.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/Cup.h"
#include "gameplay/CupData.h"
#include "gameplay/DecorationObjectSprinkle.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/LiquidData.h"
#include "gameplay/MilkCup.h"
#include "gameplay/PitcherController.h"
#include "gameplay/PitcherTemplates.h"
#include "gameplay/PitchersData.h"
#include "gameplay/SprinkleData.h"
#include "gameplay/ThemesData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Resources;

// The shipped content with every gameplay template registered.
class DefaultTableContent : public ::testing::Test {
protected:
    // Loads the six data assets and parses the level rows once per test. The content root is set
    // first because the Load calls after it resolve their paths under that root.
    DefaultTableContent() {
        Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        GameplayTemplates::Register();
        surface = Resources::Load<CoffeeSurfaceData>("Data/CoffeeSurface/Data_CoffeeSurface");
        liquids = Resources::Load<LiquidData>("Data/Liquid/Data_Liquid");
        themes = Resources::Load<ThemesData>("Data/Themes/Data_Themes");
        cups = Resources::Load<CupData>("Data/CupData/Data_Cup");
        pitchers = Resources::Load<PitchersData>("Data/Pitchers/Data_Pitchers");
        sprinkles = Resources::Load<SprinkleData>("Data/Sprinkle/Data_Sprinkle");
        // Rows keep the order of the JSON array, so the index printed in a failure is the row's
        // position in the table, counted from 0.
        for (const auto& row : nlohmann::json::parse(AdvertisingAbTestData::DefaultLevels5)) {
            rows.push_back(LevelsData::ReadLevel(row));
        }
    }

    // Turns a JSON array of enum names into values in the same order. An entry that is not a
    // string makes get throw, which fails the test instead of skipping the entry.
    template <class E>
    static std::vector<E> Sequence(const char* json) {
        std::vector<E> values;
        for (const auto& name : nlohmann::json::parse(json))
            values.push_back(Core::ParseEnum<E>(name.get<std::string>()));
        return values;
    }

    // What is missing of a cup, empty when it is complete: its data, template (a cup) and icon.
    std::string MissingOfCup(CupType type) const {
        const std::string path = cups->GetCupByType(type);
        // The cup table reports an unknown type with an empty path, while the pitcher and topping
        // lookups below are guarded against exceptions. The early return also keeps an empty path
        // out of Load.
        if (path.empty()) return "no cup data for " + Core::EnumName(type);
        auto made = Resources::Load<Engine::GameObject>(path);
        if (!made || !made->GetComponent<Cup>()) return "no cup template at " + path;
        if (!cups->GetCupIcon(type)) return "no icon of cup " + Core::EnumName(type);
        return {};
    }

    // Same contract as MissingOfCup: the first problem found is returned as text, and an empty
    // string means complete.
    std::string MissingOfPitcher(PitcherType type) const {
        std::string path;
        try {
            path = pitchers->GetPitcherPath(type);
        } catch (const std::exception&) {
            // Turning the exception into text lets the caller go on to the remaining checks and
            // rows instead of ending the test here.
            return "no pitcher data for " + Core::EnumName(type);
        }
        auto made = Resources::Load<Engine::GameObject>(path);
        if (!made || !made->GetComponent<PitcherController>()) return "no pitcher template at " + path;
        if (!pitchers->GetPitcherIcon(type)) return "no icon of pitcher " + Core::EnumName(type);
        return {};
    }

    std::string MissingOfSprinkle(SprinkleType type) const {
        std::shared_ptr<SprinkleData::Info> info;
        try {
            info = sprinkles->GetSprinkleInfoByType(type);
            // Both icon lookups sit inside the try, so an exception from either is reported as
            // missing topping data, while a null icon gets its own message.
            if (!sprinkles->GetIcon(type) || !sprinkles->GetIconWithRim(type)) {
                return "no icons of topping " + Core::EnumName(type);
            }
        } catch (const std::exception&) {
            return "no topping data for " + Core::EnumName(type);
        }
        auto made = Resources::Load<Engine::GameObject>(info->path);
        // The topping component may sit on a child of the template, unlike Cup and
        // PitcherController, which are looked up on the loaded object itself.
        if (!made || !made->GetComponentInChildren<DecorationObjectSprinkle>(true)) {
            return "no topping template at " + info->path;
        }
        return {};
    }

    // Everything one row needs, as the list of what is missing.
    std::vector<std::string> MissingOfRow(const LevelInfo& row) const {
        std::vector<std::string> missing;
        // Drops empty strings, so the result of a MissingOf helper can be passed straight in and
        // only real problems reach the list.
        auto add = [&](std::string what) {
            if (!what.empty()) missing.push_back(std::move(what));
        };
        const std::string picture = Core::EnumName(row.surfacePictureType);
        // Declared outside the try so that it stays default-constructed when the picture lookup
        // throws. The mask loop then has nothing to visit, and the cup, pitcher, theme and surface
        // are still checked.
        CoffeeSurfaceData::PictureInfo info;
        try {
            info = surface->GetPictureInfo(row.surfacePictureType);
            if (!surface->GetPictureIcon(row.surfacePictureType)) add("no icon of picture " + picture);
        } catch (const std::exception& error) {
            add(error.what());
        }
        bool chocolate = false;
        // value_or returns the vector by value, and the range-for keeps that temporary alive for
        // the whole loop. A picture without mask infos gives zero passes.
        for (const auto& mask :
             info.masksInfos.value_or(std::vector<std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo>>{})) {
            // Once one mask pours chocolate the flag stays true, whatever liquids follow. It
            // decides below whether the row also needs the chocolate pitcher.
            chocolate = chocolate || mask->liquidType == LiquidType::Chocolate;
            const auto liquid = liquids->GetLiquidInfoByType(mask->liquidType);
            if (!liquid) {
                add("no liquid data for " + Core::EnumName(mask->liquidType));
            } else if (liquid->UiButtonColor().a <= 0.0f || liquid->SoundKey().empty()) {
                add("no button colour or sound of " + Core::EnumName(mask->liquidType));
            }
        }
        // The custom type counts only when its flag is set. Otherwise the default cup is checked,
        // and a leftover customCupType in the row is ignored; the pitcher line works the same way.
        add(MissingOfCup(row.isCustomCup ? row.customCupType : CupType::Default));
        add(MissingOfPitcher(row.isCustomPitcher ? row.customPitcherType : PitcherType::Default));
        if (chocolate) add(MissingOfPitcher(PitcherType::ChocolateTube));
        if (row.sprinkleType != SprinkleType::None) add(MissingOfSprinkle(row.sprinkleType));
        if (!themes->GetThemeInfoByType(row.themeType)) add("no theme data for " + Core::EnumName(row.themeType));
        const auto drink = surface->GetSurfaceByType(row.surfaceType);
        if (!drink || !drink->texture) add("no surface data for " + Core::EnumName(row.surfaceType));
        // A row with more than one tool also needs an automatic pitcher path for its picture. The
        // returned path is not used here: only an exception from the lookup counts as missing.
        if (row.tools.size() > 1) {
            try {
                pitchers->GetAutoPitcher(row.surfacePictureType);
            } catch (const std::exception& error) {
                add(error.what());
            }
        }
        return missing;
    }

    // Declared first, so it is constructed before the asset references below and destroyed after
    // them.
    GameplayTests::ContentWorld world;
    Engine::Ref<CoffeeSurfaceData> surface;
    Engine::Ref<LiquidData> liquids;
    Engine::Ref<ThemesData> themes;
    Engine::Ref<CupData> cups;
    Engine::Ref<PitchersData> pitchers;
    Engine::Ref<SprinkleData> sprinkles;
    std::vector<std::shared_ptr<LevelInfo>> rows;
};

TEST_F(DefaultTableContent, EveryRowHasItsPictureItemsThemeSurfaceAndLiquids) {
    // Pins the table size, so an empty or shortened table cannot pass simply because the loop
    // finds nothing to complain about.
    ASSERT_EQ(rows.size(), 96u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const std::string& what : MissingOfRow(*rows[i])) {
            // ADD_FAILURE does not stop the test, so one run lists the gaps of all rows together.
            ADD_FAILURE() << "row " << i << " (" << Core::EnumName(rows[i]->surfacePictureType) << "): " << what;
        }
    }
}

TEST_F(DefaultTableContent, EveryItemOfTheUnlockSequencesHasItsTemplateAndIcons) {
    for (CupType cup : Sequence<CupType>(AdvertisingAbTestData::DefaultSequenceUnlockCups))
        EXPECT_EQ(MissingOfCup(cup), "");
    for (auto* sequence : {AdvertisingAbTestData::DefaultSequenceUnlockPitchers,
                           AdvertisingAbTestData::DefaultSequenceUnlockChocolatePitchers}) {
        for (PitcherType pitcher : Sequence<PitcherType>(sequence)) EXPECT_EQ(MissingOfPitcher(pitcher), "");
    }
    for (SprinkleType sprinkle : Sequence<SprinkleType>(AdvertisingAbTestData::DefaultSequenceUnlockSprinkles))
        EXPECT_EQ(MissingOfSprinkle(sprinkle), "");
}

// Each template is the item its data names.
TEST_F(DefaultTableContent, EveryCupAndPitcherTemplateIsNamedAfterItsType) {
    for (const auto& info : cups->CupInfos()) {
        auto made = Resources::Load<Engine::GameObject>(info->path);
        ASSERT_TRUE(made) << info->path;
        EXPECT_EQ(made->name(), "Cup_" + Core::EnumName(info->CupType));
    }
    // Walks the enum rather than the data, so a pitcher type added without a path also fails here.
    // None is skipped because it stands for no pitcher.
    for (PitcherType type : Core::EnumValues<PitcherType>()) {
        if (type == PitcherType::None) continue;
        auto made = Resources::Load<Engine::GameObject>(pitchers->GetPitcherPath(type));
        ASSERT_TRUE(made) << Core::EnumName(type);
        EXPECT_EQ(made->name(), "Pitcher_" + Core::EnumName(type));
    }
}

// The picture's liquids read on the drink surface of its row, and the shown mask on that surface.
TEST_F(DefaultTableContent, EveryRowsLiquidsAndMaskTintStandOutFromItsSurface) {
    // Rec. 709 weights, which add up to 1: white gives 1 and black 0, so the thresholds below are
    // fractions of that range.
    auto luma = [](Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelInfo& row = *rows[i];
        const auto drink = surface->GetSurfaceByType(row.surfaceType);
        ASSERT_TRUE(drink && drink->texture) << "row " << i;
        float crema = 0.0f;
        const auto pixels = drink->texture->GetPixels();
        for (const auto& p : pixels) crema += luma(p);
        crema /= static_cast<float>(pixels.size());
        // The difference is signed, so the mask tint has to be brighter than the average surface.
        // With crema at 0.30, a tint of 0.55 passes and one of 0.45 fails.
        EXPECT_GT(luma(drink->maskColor) - crema, 0.2f) << "row " << i << " " << Core::EnumName(row.surfaceType);
        const auto picture = surface->GetPictureInfo(row.surfacePictureType);
        for (const auto& mask : *picture.masksInfos) {
            const float colour = luma(liquids->GetLiquidInfoByType(mask->liquidType)->ResultColor());
            // A liquid may be lighter or darker than the surface, hence the absolute value. With
            // crema at 0.30 it must lie below 0.15 or above 0.45.
            EXPECT_GT(std::fabs(colour - crema), 0.15f)
                << "row " << i << " " << Core::EnumName(mask->liquidType) << " on " << Core::EnumName(row.surfaceType);
        }
    }
}

// A stick picture's scripted paths: the first liquid poured along the stick, the spout (not the pitcher) over it
// at full tilt, then the stick drawn along the same stick.
TEST_F(DefaultTableContent, EveryStickPictureHasAPourAndAStickPathAlongItsStick) {
    auto jug = Resources::Load<Engine::GameObject>(PitcherTemplates::DefaultPath);
    ASSERT_TRUE(jug);
    auto tilted = Engine::Instantiate(jug);
    auto rotation = tilted->transform()->Find("Cup_rotation_point");
    auto cupModel = tilted->GetComponentInChildren<MilkCup>(true);
    ASSERT_TRUE(rotation && cupModel);
    rotation->SetLocalEulerAngles(Engine::Vector3(cupModel->PourAngle, 0.0f, 0.0f));
    // Offset from the pitcher's origin to its spout, measured after the tilt is applied. Path
    // points place the pitcher, so adding this offset gives the spot the spout is over.
    const Engine::Vector3 spout = cupModel->PouringPoint->position() - tilted->transform()->position();
    const float radius = surface->SurfaceRadius();
    auto inside = [&](const Engine::Ref<Engine::Texture2D>& mask, Engine::Vector3 local) {
        // Maps -radius..radius to 0..1. On a mask 256 wide, x = 0 gives u = 0.5 and pixel 128; x =
        // radius gives 256, which the clamp brings back to 255.
        const float u = local.x / (2.0f * radius) + 0.5f, v = local.z / (2.0f * radius) + 0.5f;
        const int x = std::clamp(static_cast<int>(u * mask->width()), 0, mask->width() - 1);
        const int y = std::clamp(static_cast<int>(v * mask->height()), 0, mask->height() - 1);
        return mask->GetPixel(x, y).r > 0.5f;
    };
    int sticks = 0;
    for (const auto& row : rows) {
        if (row->tools.size() < 2) continue;
        ++sticks;
        const std::string name = Core::EnumName(row->surfacePictureType);
        const auto picture = surface->GetPictureInfo(row->surfacePictureType);
        const auto& first = picture.masksInfos->front();
        auto automatic = pitchers->GetAutoPitcher(row->surfacePictureType);
        // An ASSERT, because the next two lines index parts 0 and 1 directly.
        ASSERT_EQ(automatic->PathCount(), 2) << name;
        const auto& pour = automatic->PitcherPaths()[0];
        const auto& stick = automatic->PitcherPaths()[1];
        EXPECT_EQ(pour.toolType, CoffeeToolType::Liquid) << name;
        EXPECT_EQ(pour.liquidType, first->liquidType) << name;
        EXPECT_EQ(stick.toolType, CoffeeToolType::Stick) << name;
        // With no points the loops below would check nothing and pass, so both trajectories must
        // hold at least one.
        ASSERT_FALSE(pour.trajectoryMovement.empty() || stick.trajectoryMovement.empty()) << name;
        for (const auto& point : pour.trajectoryMovement) {
            EXPECT_TRUE(inside(first->mask, point.point + spout))
                << name << " pours outside its " << Core::EnumName(first->liquidType) << " at " << point.point.x << ", "
                << point.point.z;
        }
        for (const auto& point : stick.trajectoryMovement) {
            // The stick's points are tested as they stand, without the spout offset, against the
            // same first mask that the pour was checked on.
            EXPECT_TRUE(inside(first->mask, point.point)) << name << " draws the stick off its stick";
        }
    }
    // Rows with fewer than two tools are skipped above, so this count proves that the loop really
    // examined the stick pictures.
    EXPECT_EQ(sticks, 9);
    Engine::Object::DestroyImmediate(tilted);
}

}  // namespace
