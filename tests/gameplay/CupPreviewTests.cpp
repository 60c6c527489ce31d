// The preview cup and its still surface: the picture's masks in their liquids' colours, the order's picture shot
// into a sprite on the theme's colour, and the preview cup replaced with each cup type.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Debug.h"
#include "engine/render/Texture2D.h"
#include "gameplay/CoffeeSurfacePreviewController.h"
#include "gameplay/CupSteamController.h"
#include "gameplay/LiquidData.h"
#include "tests/gameplay/CupRig.h"

namespace {

using Engine::Color;
using Engine::LogCapture;
using Engine::LogType;
using GameplayTests::CupRig;
using GameplayTests::DrawTool;
using GameplayTests::LevelOf;

// Compares channel by channel, alpha included, so a failure shows which channel is off. The label
// tells the material's slots apart.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// The byte colour of a sprite's texture at a point of its 0..1 square.
Engine::Color32 At(const Engine::Ref<Engine::Sprite>& sprite, float u, float v) {
    auto texture = sprite->texture();
    // The cast truncates: on a 512 texture 0.5 gives pixel 256 and 0.01 gives pixel 5. Both
    // coordinates must stay below 1, since 1.0 would give 512, one past the last pixel.
    return Engine::Color32(
        texture->GetPixel(static_cast<int>(u * texture->width()), static_cast<int>(v * texture->height())));
}

// Every test gets a fresh rig whose only level is an undecorated IceCream drawing. The rig is a
// member, so it is complete before the constructor body swaps the levels.
class Previews : public ::testing::Test {
protected:
    Previews() { rig.UseLevels({LevelOf("IceCream", {DrawTool()}, false)}); }
    // Finds the picture type by its enum name. A name that matches nothing leaves the zero value,
    // and that type's picture is returned without a failure here.
    CoffeeSurfaceData::PictureInfo Picture(const char* name) {
        SurfacePictureType type{};
        for (const auto& entry : Core::EnumEntries<SurfacePictureType>()) {
            if (entry.name == name) type = entry.value;
        }
        return Data::CoffeeSurface()->GetPictureInfo(type);
    }
    // Fetched from the manager on each call rather than stored, so it follows a replaced preview
    // cup.
    Engine::Ref<CoffeeSurfacePreviewController> Surface() { return rig.coffee->CupPreview().PreviewCoffeeController(); }

    CupRig rig;
};

TEST_F(Previews, APictureOfTwoMasksLeavesTheThirdChannelBlack) {
    const auto picture = Picture("IceCream");
    Surface()->SetPicture(picture);
    auto material = Surface()->SurfaceMaterial();
    auto liquids = Data::Liquid();
    // The order of the masks decides the channel: entry 0 goes to red, entry 1 to green. The
    // colours and normal map strengths checked below follow the same order.
    EXPECT_TRUE(material->GetTexture("_MaskR") == (*picture.masksInfos)[0]->mask);
    EXPECT_TRUE(material->GetTexture("_MaskG") == (*picture.masksInfos)[1]->mask);
    EXPECT_TRUE(material->GetTexture("_MaskB") == Engine::Texture2D::blackTexture());
    ExpectColor(material->GetColor("_MaskColorR"), liquids->GetLiquidInfoByType(LiquidType::Milk)->ResultColor(), "R");
    ExpectColor(material->GetColor("_MaskColorG"), liquids->GetLiquidInfoByType(LiquidType::Chocolate)->ResultColor(),
                "G");
    // The unused slot gets opaque black along with the black texture, so it adds no colour of its
    // own.
    ExpectColor(material->GetColor("_MaskColorB"), Color(0.0f, 0.0f, 0.0f, 1.0f), "B");
    const Engine::Vector4 effect = material->GetVector("_MaskedNormalMapEffect");
    EXPECT_FLOAT_EQ(effect.x, liquids->GetLiquidInfoByType(LiquidType::Milk)->NormalMapEffect());
    EXPECT_FLOAT_EQ(effect.y, liquids->GetLiquidInfoByType(LiquidType::Chocolate)->NormalMapEffect());
    EXPECT_FLOAT_EQ(effect.z, 0.0f);
    EXPECT_TRUE(material->GetTexture("_NormalMap") == picture.normalMapTexture);
    EXPECT_EQ(material->GetInt("_F_specular"), 1);
    EXPECT_FLOAT_EQ(material->GetFloat("_SpecShininess"), Data::CoffeeSurface()->SpecShininess());
}

TEST_F(Previews, AStrengthOfASlotWithoutAMaskKeepsItsValueAndOnlyFourSlotsExist) {
    // Slots 2 and 3 are the z and w of the effect vector. Indices 4 and -1 must be ignored; if 4
    // were clamped to the last slot, w would read 9.0 instead of 0.2.
    Surface()->AddMaskedNormalMapEffect(2, 0.7f);
    Surface()->AddMaskedNormalMapEffect(3, 0.2f);
    Surface()->AddMaskedNormalMapEffect(4, 9.0f);
    Surface()->AddMaskedNormalMapEffect(-1, 9.0f);
    // Applied after the strengths on purpose: IceCream has two masks, so only x and y are
    // rewritten and the values set for z and w must survive.
    Surface()->SetPicture(Picture("IceCream"));
    const Engine::Vector4 effect = Surface()->MaskedNormalMapEffect();
    EXPECT_FLOAT_EQ(effect.z, 0.7f);
    EXPECT_FLOAT_EQ(effect.w, 0.2f);
}

TEST_F(Previews, ThePreviewSurfaceStandsRaisedToTheBorderOnThePreviewCupsAnchor) {
    auto surface = Surface();
    auto anchor = rig.coffee->CupPreview().PreviewCup()->SurfaceSpawnPoint();
    EXPECT_LT((surface->transform()->position() - anchor->position()).magnitude(), 1e-4f);
    // The surface has no parent, so it doesn't follow the anchor by itself and its world position
    // has to match.
    EXPECT_FALSE(surface->transform()->parent());
    const float border = Data::Cup()->BorderCoffee();
    // The inner surface is lifted by the cup's border height, and the material receives the same
    // height negated, so the two values must change together.
    EXPECT_NEAR(surface->Surface()->transform()->localPosition().y, border, 1e-5f);
    EXPECT_FLOAT_EQ(surface->SurfaceMaterial()->GetFloat("_PerimeterCoeff"), -border);
}

TEST_F(Previews, IceCreamsPictureIsA512SpriteOnTheThemesColour) {
    auto sprite = rig.coffee->CupPreview().CreateCupPicture(Picture("IceCream"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->width(), 512);
    EXPECT_EQ(sprite->texture()->height(), 512);
    // The pivot is given in pixels, so the centre of a 512 picture is 256, 256.
    EXPECT_EQ(sprite->pivot(), Engine::Vector2(256.0f, 256.0f));
    const Color cream = Data::Themes()->GetThemeInfoByType(ThemeType::First)->backgroundColor;
    // Pixel 5, 5 lies outside the cup and shows the plain background. The theme's colour goes
    // through the same byte conversion before the comparison, so rounding is equal on both sides.
    const Engine::Color32 corner = At(sprite, 0.01f, 0.01f);
    EXPECT_EQ(corner.r, Engine::Color32(cream).r);
    EXPECT_EQ(corner.b, Engine::Color32(cream).b);
    // The milk's scoop stands out pale at the top, the chocolate cone dark below it.
    const Engine::Color32 scoop = At(sprite, 0.5f, 0.62f);
    // Both samples lie on the vertical middle line, x 256, with the scoop at y 317 and the cone at
    // y 184; y grows upwards.
    const Engine::Color32 cone = At(sprite, 0.5f, 0.36f);
    EXPECT_GT(scoop.r, 200);
    EXPECT_LT(cone.r, 120);
    // The picture is also written out for viewing, and a failed write fails the test.
    const auto file = CupRig::PngFolder() / "ice_cream_preview.png";
    EXPECT_TRUE(sprite->texture()->WritePng(file.string()));
}

TEST_F(Previews, AThemeWithoutAnEntryLogsOneErrorAndShootsOnBlack) {
    // Built from the usual level with only its theme changed, so the missing theme entry is the
    // one difference from the test above.
    rig.UseLevels({[] {
        auto level = LevelOf("IceCream", {DrawTool()}, false);
        level["themeType"] = "None";
        return level;
    }()});
    // Capturing starts after the levels are swapped, so the single error expected comes from
    // taking the picture.
    LogCapture log;
    auto sprite = rig.coffee->CupPreview().CreateCupPicture(Picture("IceCream"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(log.Entries(LogType::Error).size(), 1u);
    EXPECT_NE(log.Entries(LogType::Error).front().message.find("None"), std::string::npos);
    const Engine::Color32 corner = At(sprite, 0.01f, 0.01f);
    // The bytes can't be negative, so a sum of 0 means that all three channels are black.
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
}

// This manager has never been given a cup, unlike the rig's own. The result is an empty sprite,
// not an exception.
TEST_F(Previews, WithoutAPreviewCupThereIsNoPicture) {
    CupPreviewManager manager;
    EXPECT_FALSE(manager.CreateCupPicture(Picture("IceCream")));
}

TEST_F(Previews, ANewPreviewCupReplacesTheOldAtOnceAndAPathThatLoadsNothingIsNamed) {
    auto old = rig.coffee->CupPreview().PreviewCup();
    rig.coffee->CupPreview().CreateCup(rig.previewRoot, CupType::Default);
    // No frame is stepped in between: the old reference must turn false as soon as CreateCup
    // returns, which means the cup was destroyed immediately and not at the end of a frame.
    EXPECT_FALSE(old);
    auto replaced = rig.coffee->CupPreview().PreviewCup();
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->CupType(), CupType::Default);
    // Confirms that the old cup has also left the root, where a delayed destroy would still show
    // two children.
    EXPECT_EQ(rig.previewRoot->childCount(), 1);
    // Caught by hand instead of with EXPECT_THROW because the message is checked too. If nothing
    // is thrown, the line after the call records the failure.
    try {
        rig.coffee->CupPreview().CreateCup(rig.previewRoot, CupType::None);
        ADD_FAILURE() << "a cup type without a template made a cup";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "No template at \"\".");
    }
}

}  // namespace
