// The take-away copy of the finished drink: a cup of its kind on its own stand at the counter's take roots,
// showing a copy of the drawing at the height the liquid stood, handed into the customer's hand while the stand
// slides away and the player's cup and tray come back.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/SoundService.h"
#include "game/audio/SoundsKeys.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "game/levels/LevelInfoExtensions.h"
#include "gameplay/CoffeeBackgroundController.h"
#include "gameplay/CoffeeDecorator.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/CoffeeSurfacePreviewController.h"
#include "gameplay/DecorationObjectSprinkle.h"
#include "tests/game/audio/SoundsTestSupport.h"
#include "tests/gameplay/CupRig.h"

namespace {

using Engine::Vector3;

// Finish plays the end of a level: it sets the liquid's height, hides the player's cup and has the
// helper build the copy. The tests then inspect the helper's cup, stand and texture, or hand the
// cup over and follow it frame by frame.
class TakeAwayCup : public ::testing::Test {
protected:
    CafeTakeCupHelper& Helper() const { return Services::Cafe()->TakeCupHelper(); }
    // The drink just finished, without toppings, as the level's finish leaves it.
    void Finish(float liquidHeight) {
        // Must be set before the copy is made, since the height is read from the controller at
        // that point.
        rig.controller->currentHeight = liquidHeight;
        Services::Cafe()->ActiveCafe()->SetVisibleCupAndTray(false);
        Helper().CreateTakeableCup(CupType::Default, ThemeType::First, *Services::Level()->CurrentLevelInfo(),
                                   rig.controller, {});
    }
    Engine::Ref<CoffeeSurfacePreviewController> Surface() const {
        // Searched from the current cup on each call, because a further Finish replaces the cup
        // and the surface inside it.
        return Helper().TakeCup()->GetComponentInChildren<CoffeeSurfacePreviewController>();
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

    GameplayTests::CupRig rig;
};

TEST_F(TakeAwayCup, ADrinkWithoutToppingsGetsItsCupAndStandAtTheTakeRoots) {
    rig.PaintPicture();
    Finish(-0.3f);
    auto cup = Helper().TakeCup();
    ASSERT_TRUE(cup);
    // The cup belongs to no parent, so it is compared by world position and can later be hung on a
    // hand.
    EXPECT_FALSE(cup->transform()->parent());
    EXPECT_LT(Distance(cup->transform()->position(), CafeRoots::TakeCupRoot()->position()), 0.001f);
    auto stand = Helper().TakeTray();
    ASSERT_TRUE(stand);
    EXPECT_LT(Distance(stand->transform()->position(), CafeRoots::TakeTrayRoot()->position()), 0.001f);
    // The copy's stand must not follow theme changes; it keeps the theme it was created with.
    EXPECT_FALSE(stand->GetComponent<CoffeeBackgroundController>()->IsCheckChangedTheme());

    auto surface = Surface();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->transform()->parent(), cup->GetComponent<Cup>()->SurfaceSpawnPoint());
    auto material = surface->SurfaceMaterial();
    // The expected picture is the one in the controller's result properties, which is what the
    // player's own cup shows.
    const auto drawing = rig.controller->ResultMaterialProperty()->GetTexture("_Texture");
    const auto copy = Helper().CachedLastCreatedTexture();
    ASSERT_TRUE(copy);
    EXPECT_EQ(material->GetTexture("_Texture"), Engine::Ref<Engine::Texture>(copy));
    EXPECT_NE(Engine::Ref<Engine::Texture>(copy), drawing);  // a copy: the next drawing leaves it as it is
    EXPECT_EQ(copy->width(), drawing->width());
    EXPECT_EQ(copy->format(), Engine::TextureFormat::ARGB32);
    // The three masks are black on the copy, while the liquid colour and the gloss below are still
    // carried over from the result.
    for (const char* mask : {"_MaskR", "_MaskG", "_MaskB"}) {
        EXPECT_EQ(material->GetTexture(mask), Engine::Ref<Engine::Texture>(Engine::Texture2D::blackTexture()));
    }
    const auto result = rig.controller->ResultMaterialProperty();
    EXPECT_EQ(material->GetColor("_LiquidColorR"), result->GetColor("_LiquidColorR"));
    EXPECT_EQ(material->GetFloat("_SpecIntensity"), result->GetFloat("_SpecIntensity"));
}

TEST_F(TakeAwayCup, TheLiquidStandsAsHighAsInThePlayersCupNeverAboveTheBorder) {
    struct Case {
        float height;
        float border;
        float perimeter;
        float below;  // how far the surface sits under its anchor
    };
    // The perimeter coefficient equals the depth below the anchor until it reaches 0.55: a depth
    // of 0.3 gives 0.3, but a depth of 1.0 gives 0.55. The surface itself still goes the full 1.0
    // down.
    for (const auto& c : {Case{-0.3f, 0.5f, 0.3f, 0.3f}, Case{-1.0f, 0.5f, 0.55f, 1.0f}}) {
        SCOPED_TRACE(c.height);
        const float height = CafeTakeCupHelper::SurfaceHeight(c.height, c.border);
        EXPECT_NEAR(height, -c.below, 1e-5f);
        EXPECT_NEAR(CafeTakeCupHelper::PerimeterCoeff(height), c.perimeter, 1e-5f);
    }
    // The shipped cup's border is above both, and caps a liquid standing higher.
    const float shippedBorder = Data::Cup()->BorderCoffee();
    // The cases below assume a border above the anchor; at zero or less, the capped case would no
    // longer put the surface above it.
    ASSERT_GT(shippedBorder, 0.0f);
    // In the third case the liquid at 0.9 is held at the border, so the depth is negative: the
    // surface sits that much above its anchor, and the coefficient is minus the border.
    for (const auto& c : {Case{-0.3f, shippedBorder, 0.3f, 0.3f}, Case{-1.0f, shippedBorder, 0.55f, 1.0f},
                          Case{0.9f, shippedBorder, -shippedBorder, -shippedBorder}}) {
        SCOPED_TRACE(c.height);
        // Builds a new cup for each case, so the surface has to be fetched again afterwards.
        Finish(c.height);
        auto surface = Surface();
        EXPECT_NEAR(surface->SurfaceMaterial()->GetFloat("_PerimeterCoeff"), c.perimeter, 1e-5f);
        const Vector3 anchor = surface->transform()->position();
        // Measured against the surface's own anchor, which leaves out where the cup stands: a
        // depth of 1.0 means one unit below it in world height.
        EXPECT_NEAR(surface->Surface()->transform()->position().y, anchor.y - c.below, 1e-4f);
    }
}

TEST_F(TakeAwayCup, TheToppingsMoveOntoTheCopy) {
    using GameplayTests::DrawTool;
    using GameplayTests::LevelOf;
    // With a single sprinkle unlocked, the first decoration object taken below is a known one.
    Engine::PlayerPrefs::SetString(PlayerDataService::UnlockedSprinklesKey, "[1]");  // cinnamon alone
    rig.UseLevels({LevelOf("Heart", {DrawTool()}, true), LevelOf("Tulip", {DrawTool()}, true)});
    rig.PaintPicture();
    // Moves on from drawing to the next stage of the level; the decorator is fetched after this
    // step, once that stage has it.
    Services::Level()->NextLevelStage();
    auto decorator = rig.coffee->CoffeeDecorator();
    ASSERT_TRUE(decorator);
    ASSERT_FALSE(decorator->DecorationObjects().empty());
    auto cinnamon = decorator->DecorationObjects()[0].As<DecorationObjectSprinkle>();
    ASSERT_TRUE(cinnamon);
    // Passing the decorator, where the other tests pass nothing, is what makes the toppings change
    // over to the new surface.
    Helper().CreateTakeableCup(CupType::Default, ThemeType::First, *Services::Level()->CurrentLevelInfo(),
                               rig.controller, decorator);
    // The specks now settle on the copy's liquid.
    EXPECT_EQ(cinnamon->decorParticleSystem->collision().GetPlane(0), Surface()->Surface()->transform());
}

TEST_F(TakeAwayCup, ANewCopyReplacesThePreviousCupAndPicture) {
    Finish(-0.3f);
    // These references are kept to the old objects themselves; the helper's own move on to the new
    // copy.
    const auto firstCup = Helper().TakeCup();
    const auto firstPicture = Helper().CachedLastCreatedTexture();
    Finish(-0.3f);
    // Lets the destruction of the old cup and texture take effect. Without their removal, each
    // finished drink would leave a cup and a picture behind.
    rig.Frames(1);
    EXPECT_FALSE(firstCup);
    EXPECT_FALSE(firstPicture);
    EXPECT_TRUE(Helper().TakeCup());
}

TEST_F(TakeAwayCup, TheHandOverPutsTheCupInTheHandAndBringsThePlayersCupAndTrayBack) {
    Finish(-0.3f);
    auto hand = Engine::GameObject::Create("Hand")->transform();
    hand->SetPosition(Vector3(0.0f, 40.0f, 60.0f));
    // The hand is moved and turned away from the origin, so a cup that kept its old world pose
    // could not pass the checks of its local pose.
    hand->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    auto cup = Helper().TakeCup();
    auto stand = Helper().TakeTray();
    Helper().MoveCupToHand(hand);
    rig.Frames(1);
    // Parent and rotation are already final after the first frame; the position is checked later,
    // when the cup has travelled into the hand.
    EXPECT_EQ(cup->transform()->parent(), hand);
    EXPECT_EQ(cup->transform()->localRotation(), Engine::Quaternion::identity);
    rig.Frames(18);  // 0.3 s
    EXPECT_LT(cup->transform()->localPosition().magnitude(), 0.001f);
    // After 19 frames the cup has arrived but the stand is still sliding, so the two movements do
    // not end together.
    EXPECT_TRUE(stand);
    rig.Frames(14);  // the stand arrives out of view
    // 33 frames in all, 0.55 seconds, and the stand has been destroyed at the end of its slide.
    EXPECT_FALSE(stand);
    auto cafe = Services::Cafe()->ActiveCafe();
    // Read after the stand has gone: the café's own return of cup and tray is running by now,
    // started by the hand-over and not by this test.
    const auto comingBack = cafe->CupAndStandSequence();  // the player's cup and tray
    EXPECT_TRUE(comingBack.IsActive());
    // The cast cuts off a part of a frame, so three more frames carry the run safely past the end.
    rig.Frames(static_cast<int>(comingBack.Duration() * 60.0f) + 3);
    EXPECT_FALSE(rig.cup->IsHidden());
    EXPECT_TRUE(cup);  // it leaves with its customer
    EXPECT_EQ(cup->transform()->parent(), hand);
}

TEST_F(TakeAwayCup, TheHandOverIsHeardAsTheCupLeavesTheStand) {
    const std::string key(SoundsKeys::CustomerCupPutUp);
    // The sound templates are registered before the service is created below, so that it is built
    // on this one configuration.
    SoundsTests::RegisterTemplates([key](SoundsManager& manager) {
        manager.soundConfigs = {{key, SoundsTests::Config(0.5f, false, true)}};
        manager.maxSoundsCount = 10;
    });
    // Replaces the sound service before the drink is finished, so that sounds from creating the
    // copy would be caught too.
    Services::SetSound(std::make_shared<SoundService>(*Services::PlayerData()));
    Finish(-0.3f);
    // The keys of the players heard now.
    const auto heard = [] {
        std::vector<Engine::AudioVoice> voices;
        Engine::AudioSource::CollectVoices(voices);
        std::vector<std::string> keys;
        for (const auto& voice : voices) {
            // Voices whose source has no wrapper carry no key and are passed over.
            if (auto player = voice.source->GetComponent<AudioSourceWrapper>()) keys.push_back(player->Key());
        }
        return keys;
    };
    // Making the copy is silent, so the sound found below belongs to the hand-over.
    EXPECT_TRUE(heard().empty());
    Helper().MoveCupToHand(Engine::GameObject::Create("Hand")->transform());
    rig.Frames(1);
    // Comparing the whole list also rules out a second player with the same key.
    EXPECT_EQ(heard(), std::vector<std::string>{key});
}

}  // namespace
