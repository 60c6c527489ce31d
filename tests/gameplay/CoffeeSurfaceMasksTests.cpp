// The surface's creation, picture loading, channel binding, material set-up, mask queries and reset.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "tests/gameplay/CoffeeSurfaceTestRig.h"

namespace {

using Engine::Color;
using Engine::Texture2D;
using Engine::Vector2;
using GameplayTests::MakeMask;
using GameplayTests::MaskInfo;
using GameplayTests::SurfaceRig;

// Black with full alpha is the paint colour of a liquid that has no channel: it adds nothing to
// red, green or blue.
constexpr Color kNoChannel{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

Engine::Ref<Texture2D> Everything() {
    return MakeMask([](int, int) { return uint8_t{255}; });
}
// Columns 0 to 255 of 512 are set, so the edge lies at u = 0.5 and the point (0.25, 0.5) is well
// inside.
Engine::Ref<Texture2D> LeftHalf() {
    return MakeMask([](int x, int) { return x < 256 ? uint8_t{255} : uint8_t{0}; });
}

TEST(CoffeeSurfaceController, CreationGivesTheSurfaceItsOwnResultMaterialAndLevels) {
    SurfaceRig rig;
    auto& c = *rig.controller;
    auto shared = Engine::Resources::Load<Engine::Material>("Materials/Coffee/SurfaceResult");
    ASSERT_TRUE(c.ResultMaterialProperty());
    // The surface must work on its own copy, because masks and colours are written into this
    // material and would otherwise show on every user of the shared one.
    EXPECT_NE(c.ResultMaterialProperty(), shared);
    EXPECT_EQ(c.CoffeeSurfaceMesh()->CoffeRenderer->sharedMaterial(), c.ResultMaterialProperty());

    auto cup = Data::Cup();
    // The sign of the cup's values does not matter: the top is the border's size above zero and
    // the bottom the offset's size below it. A border of -0.2 and an offset of 0.5 give levels
    // from -0.5 to 0.2.
    EXPECT_FLOAT_EQ(c.MaxHeight(), std::fabs(cup->BorderCoffee()));
    EXPECT_FLOAT_EQ(c.MinHeight(), -std::fabs(cup->SurfaceDownOffset()));
    EXPECT_FLOAT_EQ(c.CurrentHeight(), c.MinHeight());
    EXPECT_FLOAT_EQ(c.FillSpeed(), cup->SpeedFill());

    const DistortionSettings& settings = Data::CoffeeSurface()->CurrentDistortionSettings();
    EXPECT_EQ(c.MaterialMilk, settings.milkMaterial);
    // Before a picture is loaded the milk material is the one that paints.
    EXPECT_EQ(c.RenderTextureMaterial, c.MaterialMilk);
    EXPECT_FLOAT_EQ(c.ResultMaterialProperty()->GetFloat("_PixelColorMultiplier"), settings.resultPixelMultiplier);
    // A fatal check, since the next lines dereference both textures.
    ASSERT_TRUE(c.rt1 && c.rt2);
    EXPECT_EQ(c.rt1->width(), 512);
    EXPECT_EQ(c.rt2->height(), 512);
    // The mesh hangs below the rim at the starting level.
    EXPECT_NEAR(c.CoffeeSurfaceMesh()->transform()->position().y, rig.root->transform()->position().y + c.MinHeight(),
                1e-5f);
}

TEST(CoffeeSurfaceController, FourMasksBindTheFirstThreeLiquidsToRedGreenAndBlue) {
    SurfaceRig rig;
    // The liquid is chosen before the picture is loaded, so SetMask has to select the matching
    // material and colour by itself.
    rig.coffee->SetCurrentLiquidType(LiquidType::Coffee);
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, LeftHalf()), MaskInfo(LiquidType::Coffee, LeftHalf()),
                                         MaskInfo(LiquidType::Chocolate, LeftHalf()),
                                         MaskInfo(LiquidType::Honey, LeftHalf())},
                                        LeftHalf()));
    auto& c = *rig.controller;
    // Channels follow the order of the masks in the picture, not the liquid types. Three channels
    // carry paint, so the fourth mask gets None.
    EXPECT_EQ(c.ChannelOf(LiquidType::Milk), RGBChannelType::R);
    EXPECT_EQ(c.ChannelOf(LiquidType::Coffee), RGBChannelType::G);
    EXPECT_EQ(c.ChannelOf(LiquidType::Chocolate), RGBChannelType::B);
    EXPECT_EQ(c.ChannelOf(LiquidType::Honey), RGBChannelType::None);
    // One checker belongs to each bound channel; Honey, without a channel, has no progress to
    // measure.
    EXPECT_EQ(c.ProgressCheckers().size(), 3u);
    // Coffee paints with its own material, in green.
    EXPECT_EQ(c.RenderTextureMaterial, c.MaterialCoffee);
    EXPECT_EQ(c.RenderTextureMaterial->GetColor("_Color"), Color(0.0f, 1.0f, 0.0f, 1.0f));
    // The mask used for queries and the mask the paint shader clips with must be the same texture,
    // or a contact could count as inside where no paint appears.
    EXPECT_EQ(c.CurrentMaskTexture(), c.RenderTextureMaterial->GetTexture("_Mask"));

    // Honey is not in the picture: no mask, no colour, every bound mask hidden, never inside.
    rig.coffee->SetCurrentLiquidType(LiquidType::Honey);
    EXPECT_EQ(c.RenderTextureMaterial->GetColor("_Color"), kNoChannel);
    EXPECT_FALSE(c.RenderTextureMaterial->GetTexture("_Mask"));
    EXPECT_FALSE(c.CurrentMaskTexture());
    // A bound mask that is hidden becomes the black texture rather than null; null is kept for a
    // channel that no liquid is bound to.
    for (const char* name : {"_MaskR", "_MaskG", "_MaskB"}) {
        EXPECT_EQ(c.ResultMaterialProperty()->GetTexture(name), Texture2D::blackTexture()) << name;
    }
    EXPECT_FALSE(c.CalcIsInCurrentMask(Vector2(0.25f, 0.5f)));
}

TEST(CoffeeSurfaceController, APictureOfOneLiquidShowsOnlyTheRedMask) {
    SurfaceRig rig;
    auto ua = Services::Ua();
    // Both switches are on here. The next test turns only the first one off and expects the mask
    // to disappear.
    ua->SetShouldShowMask(true);
    ua->SetCustomMaskShowEnabled(true);
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    // Updates are stored as pairs, so the texture and the liquid it was announced for are checked
    // together.
    std::vector<std::pair<Engine::Ref<Texture2D>, LiquidType>> updates;
    rig.controller->OnMaskUpdated.Subscribe(
        [&](Engine::Ref<Texture2D> mask, LiquidType liquid) { updates.emplace_back(mask, liquid); });
    auto mask = LeftHalf();
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, mask)}, mask));

    auto result = rig.controller->ResultMaterialProperty();
    EXPECT_EQ(result->GetTexture("_MaskR"), mask);
    // Green and blue were never bound by this picture, so they hold null and not the black texture
    // of a hidden mask.
    EXPECT_FALSE(result->GetTexture("_MaskG"));
    EXPECT_FALSE(result->GetTexture("_MaskB"));
    // Loading may announce a mask more than once; only the last announcement is fixed by this
    // test.
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back().first, mask);
    EXPECT_EQ(updates.back().second, LiquidType::Milk);
    EXPECT_EQ(result->GetColor("_LiquidColorR"), Data::Liquid()->GetLiquidInfoByType(LiquidType::Milk)->ResultColor());
}

TEST(CoffeeSurfaceController, HiddenMasksAreNeverAnnounced) {
    SurfaceRig rig;
    auto ua = Services::Ua();
    ua->SetShouldShowMask(false);
    ua->SetCustomMaskShowEnabled(true);
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    int updates = 0;
    rig.controller->OnMaskUpdated.Subscribe([&](Engine::Ref<Texture2D>, LiquidType) { ++updates; });
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, LeftHalf())}, LeftHalf()));
    // Leaving Milk and coming back gives the controller two more chances to announce a mask after
    // the loading itself.
    rig.coffee->SetCurrentLiquidType(LiquidType::Coffee);
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(rig.controller->ResultMaterialProperty()->GetTexture("_MaskR"), Texture2D::blackTexture());
}

TEST(CoffeeSurfaceController, ClearMasksPutsEveryChannelBackToWhiteAndNone) {
    SurfaceRig rig;
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, LeftHalf())}, LeftHalf()));
    // The normal map is set separately from the picture, so clearing has to remove it as well.
    rig.controller->SetNormalMap(Everything());
    rig.controller->ClearMasks();
    auto result = rig.controller->ResultMaterialProperty();
    EXPECT_EQ(result->GetColor("_MaskColor"), kWhite);
    // None has material properties of its own, _LiquidColorNone and _MaskNone, and they are reset
    // along with the three real channels.
    for (const char* channel : {"None", "R", "G", "B"}) {
        EXPECT_EQ(result->GetColor(std::string("_LiquidColor") + channel), kWhite) << channel;
        EXPECT_FALSE(result->GetTexture(std::string("_Mask") + channel)) << channel;
    }
    EXPECT_FALSE(result->GetTexture("_NormalMap"));
    EXPECT_TRUE(rig.controller->ProgressCheckers().empty());
    // The same point lay inside the left-half mask before the clearing, so the answer changes only
    // because the mask is gone.
    EXPECT_FALSE(rig.controller->CalcIsInCurrentMask(Vector2(0.25f, 0.5f)));
}

TEST(CoffeeSurfaceController, TheInMaskTestIsStrictlyAboveTheThreshold) {
    struct Case {
        uint8_t value;
        bool inside;
    };
    // 242 / 255 is about 0.949 and 243 / 255 about 0.953, so the cut-off lies between these two
    // neighbouring byte values. Each value gets a fresh rig, so no earlier mask can answer for it.
    for (Case c : {Case{241, false}, Case{242, false}, Case{243, true}, Case{255, true}}) {
        SurfaceRig rig;
        rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
        auto mask = MakeMask([&](int, int) { return c.value; });
        rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, mask)}, mask));
        EXPECT_EQ(rig.controller->CalcIsInCurrentMask(Vector2(0.3f, 0.7f)), c.inside) << int(c.value);
    }
}

TEST(CoffeeSurfaceController, AnUnreadableMaskIsLoggedAndCountsAsOutside) {
    SurfaceRig rig;
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    auto mask = Everything();
    mask->SetName("Locked");
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, mask)}, mask));
    // The mask is locked only after SetMask, because loading a picture counts the mask's pixels
    // and has to read them.
    mask->Apply(false, true);
    // The capture starts after the set-up, so the single error expected below belongs to the one
    // query.
    Engine::LogCapture log;
    EXPECT_FALSE(rig.controller->CalcIsInCurrentMask(Vector2(0.5f, 0.5f)));
    ASSERT_EQ(log.Entries(Engine::LogType::Error).size(), 1u);
    // rfind with position 0 tests for a prefix: the texture's name is fixed, while the text after
    // the colon is left open.
    EXPECT_EQ(log.Entries(Engine::LogType::Error)[0].message.rfind("QueryCurrentMask \"Locked\" error: ", 0), 0u);
}

TEST(CoffeeSurfaceController, MaskQueriesMapBetweenWorldPointsAndSurfaceUv) {
    SurfaceRig rig;
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    // Like every picture, the mask leaves the texture's corners empty.
    auto mask = MakeMask([](int x, int y) { return x >= 64 && x < 256 && y >= 64 && y < 448 ? uint8_t{255} : uint8_t{0}; });
    // In uv the mask spans 0.125 to 0.5 across and 0.125 to 0.875 down, so the right half is empty
    // and each search below has only the edge at u = 0.5 nearby.
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, mask)}, mask));
    auto& c = *rig.controller;

    const Engine::Vector3 centre = c.CoffeeSurfaceMesh()->transform()->position();
    // The disc's centre maps to the middle of the texture; the tolerance allows for the ray
    // hitting a triangle and its uv being interpolated.
    const Vector2 atCentre = c.CalcCurrentMaskUV(centre);
    EXPECT_NEAR(atCentre.x, 0.5f, 1e-3f);
    EXPECT_NEAR(atCentre.y, 0.5f, 1e-3f);
    // A round trip from uv to world and back must return to the start, within about one pixel of
    // the 512 (1 / 512 is about 0.00195).
    const Engine::Vector3 left = c.CalcPositionFromSurfaceUV(Vector2(0.25f, 0.5f));
    const Vector2 back = c.CalcCurrentMaskUV(left);
    EXPECT_NEAR(back.x, 0.25f, 2e-3f);
    EXPECT_NEAR(back.y, 0.5f, 2e-3f);
    EXPECT_TRUE(c.CalcIsInCurrentMask(left));
    EXPECT_FALSE(c.CalcIsInCurrentMask(c.CalcPositionFromSurfaceUV(Vector2(0.75f, 0.5f))));
    // Far beside the cup nothing is hit: the corner uv, outside every picture.
    const Vector2 miss = c.CalcCurrentMaskUV(centre + Engine::Vector3(100.0f, 0.0f, 0.0f));
    // A miss has a fixed value outside the 0 to 1 range, so callers can tell it from a real hit.
    EXPECT_EQ(miss, Vector2(-1.0f, -1.0f));
    EXPECT_FALSE(c.CalcIsInCurrentMask(centre + Engine::Vector3(100.0f, 0.0f, 0.0f)));

    Vector2 found;
    // The start is 0.05 inside the edge and the radius is 0.1, so an empty pixel is within reach
    // at u = 0.5 or beyond.
    EXPECT_TRUE(c.FindEmptyPixelInMask(Vector2(0.45f, 0.5f), 0.1f, found));
    EXPECT_GE(found.x, 0.5f);
    // The search the other way: from 0.02 outside the edge it has to come back to a masked pixel
    // on the left.
    EXPECT_TRUE(c.CalcCurrentMaskNearestUV(Vector2(0.52f, 0.5f), 0.1f, found));
    EXPECT_LT(found.x, 0.5f);

    // With a liquid that has no mask, both searches fail. The out value still holds the last hit
    // at this point, so the checks also show that a failed search overwrites it with the miss
    // value.
    rig.coffee->SetCurrentLiquidType(LiquidType::Honey);
    EXPECT_FALSE(c.FindEmptyPixelInMask(Vector2(0.45f, 0.5f), 0.1f, found));
    EXPECT_EQ(found, Vector2(-1.0f, -1.0f));
    EXPECT_FALSE(c.CalcCurrentMaskNearestUV(Vector2(0.52f, 0.5f), 0.1f, found));
    EXPECT_EQ(found, Vector2(-1.0f, -1.0f));
}

TEST(CoffeeSurfaceController, LoadingAPictureCountsItsMaskPixelsOnACleanSurface) {
    SurfaceRig rig;
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    // Red is Milk's channel. If this paint survived the loading, Milk's checker would measure it
    // and the total progress below would not be 0.
    GameplayTests::Paint(*rig.controller->rt1, 0, [](int, int) { return true; });
    auto quarter = MakeMask([](int x, int y) { return x < 256 && y < 256 ? uint8_t{255} : uint8_t{0}; });
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, LeftHalf()), MaskInfo(LiquidType::Coffee, quarter)},
                                        LeftHalf()));
    // Pixels are summed per liquid, not over the union: the quarter lies wholly inside the left
    // half and is still counted, giving 131072 + 65536 = 196608.
    EXPECT_EQ(rig.controller->FullMaskPixels(), 256 * 512 + 256 * 256);
    // The checkers measured the cleared paint: nothing is painted yet.
    EXPECT_FLOAT_EQ(rig.controller->GetTotalProgress(), 0.0f);
}

TEST(CoffeeSurfaceController, ResetAllClearsTheFirstTextureAndShowsIt) {
    SurfaceRig rig;
    auto& c = *rig.controller;
    GameplayTests::Paint(*c.rt1, 1, [](int, int) { return true; });
    // The progress is moved off 0 before the subscription, so the reset makes a real change and
    // this call's own event is not counted.
    c.SetAccumulatedProgress(0.5f);
    int progressEvents = 0;
    // Only events carrying exactly 0 are counted. The event is static, so the token must be used
    // to unsubscribe before the local counter goes out of scope.
    auto token = CoffeeSurfaceController::OnProgressChanged.Subscribe(
        [&](CoffeeSurfaceController&, float value) { progressEvents += value == 0.0f; });
    c.ResetAll();
    CoffeeSurfaceController::OnProgressChanged.Unsubscribe(token);
    // A fatal check stops at the first wrong byte instead of reporting the same failure for every
    // byte of the texture.
    for (uint8_t byte : c.rt1->colorBuffer()) ASSERT_EQ(byte, 0);
    EXPECT_EQ(c.ResultMaterialProperty()->GetTexture("_Texture"), c.rt1);
    // The counter restarts at 1 with rt1 on show, so the next painted frame goes to rt2.
    EXPECT_EQ(c.UpdatesCounter(), 1);
    EXPECT_EQ(c.AccumulatedProgress(), 0.0f);
    EXPECT_EQ(progressEvents, 1);
    // The idle stroke lies far outside the uv square, so no pixel of the surface is near it.
    EXPECT_EQ(c.DistOut0(), Engine::Vector4(-100.0f, -100.0f, 0.0f, 0.0f));
    EXPECT_EQ(c.FollowingOut(), Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    for (const auto& wave : c.WaveArray()) EXPECT_EQ(wave.z, 0.0f);
    EXPECT_EQ(c.RenderTextureMaterial->GetColor("_Color"), kWhite);
}

// The test sets neither a cup type nor a multiplier, so it rests on the cup and the data that the
// rig provides.
TEST(CoffeeSurfaceController, ACupOfItsOwnWithMultiplierOneGetsTheDefaultWaves) {
    SurfaceRig rig;
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, LeftHalf())}, LeftHalf()));
    EXPECT_EQ(rig.controller->WavesParams(), Data::CoffeeSurface()->WavesSettings());
    EXPECT_FLOAT_EQ(rig.controller->BumpPower(), Data::CoffeeSurface()->SurfaceBumpPower());
}

TEST(CoffeeSurfaceController, TheUaOverridesWinOverTheLiquidValues) {
    SurfaceRig rig;
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, LeftHalf())}, LeftHalf()));
    // The material is fetched once and checked before and after, so the overrides have to reach
    // the instance already in use, without loading the picture again.
    auto milk = rig.controller->MaterialMilk;
    auto info = Data::Liquid()->GetLiquidInfoByType(LiquidType::Milk);
    EXPECT_FLOAT_EQ(milk->GetFloat("_BrushScale"), info->BrushScale());
    EXPECT_FLOAT_EQ(rig.controller->Distortion(), info->DistortionInner());
    EXPECT_FLOAT_EQ(milk->GetFloat("_TimeScale"), Data::CoffeeSurface()->DistortionTimeScale());

    auto ua = Services::Ua();
    // The values are stored while their switches are still off; turning the switches on is what
    // puts them in force.
    ua->SetSurfaceParameter(UaService::SurfaceParameter::BrushScale, 0.75f);
    ua->SetSurfaceParameter(UaService::SurfaceParameter::DistortionInner, 0.5f);
    ua->SetSurfaceParameterEnabled(UaService::SurfaceParameter::BrushScale, true);
    ua->SetSurfaceParameterEnabled(UaService::SurfaceParameter::DistortionInner, true);
    EXPECT_FLOAT_EQ(milk->GetFloat("_BrushScale"), 0.75f);
    // The twisting material gets the override too, although Milk is the liquid being painted;
    // otherwise the brush would change size with the tool.
    EXPECT_FLOAT_EQ(rig.controller->MaterialTwisting->GetFloat("_BrushScale"), 0.75f);
    EXPECT_FLOAT_EQ(rig.controller->Distortion(), 0.5f);
    // Parameters whose switch stays off keep the liquid's value.
    EXPECT_FLOAT_EQ(milk->GetFloat("_DistortionSpeed"), info->DistortionSpeed());
}

}  // namespace
