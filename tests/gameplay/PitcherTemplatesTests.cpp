// The pitcher and aim templates: what each carries, and the chocolate tube's squeeze following the tilt.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/LiquidStream.h"
#include "gameplay/PitcherChocolatePressingAnimationController.h"
#include "gameplay/PitcherMoveUpController.h"
#include "gameplay/SteamController.h"
#include "tests/gameplay/PitcherRig.h"

namespace {

using GameplayTests::PitcherRig;

// Instantiates the pitcher and aim templates by path and checks that their object references are
// set, then drives one chocolate tube through a press. The tests share no objects: each begins
// with its own PitcherRig, which resets the input and sets up the level, screen and camera. The
// first goes through both pitcher templates, the second plays frames and reads the blend shape
// weight, and the third inspects the aim marker's parts.
TEST(PitcherTemplates, EachPitcherCarriesItsControllersModelStreamSteamAndBubbles) {
    PitcherRig rig;
    const std::pair<const char*, bool> templates[] = {{PitcherTemplates::DefaultPath, false},
                                                      {PitcherTemplates::ChocolateTubePath, true}};
    for (const auto& [path, squeezes] : templates) {
        auto root = RequiredTemplate::Instantiate(path);
        auto pitcher = root->GetComponent<PitcherController>();
        ASSERT_TRUE(pitcher) << path;
        EXPECT_TRUE(root->GetComponent<PitcherMoveController>()) << path;
        EXPECT_TRUE(root->GetComponent<PitcherAnimationController>()) << path;
        EXPECT_TRUE(root->GetComponent<PitcherMoveUpController>()) << path;
        // Checked both ways: the tube must have the squeeze controller and the default pitcher
        // must not.
        EXPECT_EQ(static_cast<bool>(root->GetComponent<PitcherChocolatePressingAnimationController>()), squeezes)
            << path;
        ASSERT_TRUE(pitcher->_cupModel) << path;
        // 275 - (-40) = 315, which agrees with the tilt the restricted start test expects of a
        // pitcher that has not begun to pour.
        EXPECT_EQ(pitcher->_cupModel->PourAngle, 275.0f) << path;
        EXPECT_EQ(pitcher->_cupModel->AngleDelta, -40.0f) << path;
        EXPECT_TRUE(pitcher->_cupModel->PouringPoint && pitcher->_cupModel->PouringVisualRoot) << path;
        ASSERT_TRUE(pitcher->_stream) << path;
        EXPECT_EQ(pitcher->_stream->Radius(), 0.1f) << path;
        EXPECT_TRUE(pitcher->_steam && pitcher->_steam->_particle) << path;
        EXPECT_TRUE(pitcher->_bubbles && pitcher->_bubblesPS) << path;
        EXPECT_TRUE(pitcher->milkSurfaceRenderer && pitcher->_aim && pitcher->_cupRotationPoint) << path;
    }
}

TEST(PitcherTemplates, TheChocolateTubeIsSqueezedAsItTilts) {
    PitcherRig rig;
    Data::Pitchers()->SetPitcherSlopeTime(0.2f);
    Data::Pitchers()->SetPourHelp(PourHelpType::None);
    rig.LoadPicture();
    rig.UsePitcher(PitcherType::ChocolateTube);
    auto press = rig.pitcher->GetComponent<PitcherChocolatePressingAnimationController>();
    auto pack = press->skinnedMeshRenderer;
    ASSERT_TRUE(pack);
    // The weight is read at index 0 below, so the mesh must have this one shape and no other.
    EXPECT_EQ(pack->sharedMesh()->blendShapeCount(), 1);
    rig.State(GameStateType::CoffeeDraw);
    rig.Frames(2);
    EXPECT_EQ(pack->GetBlendShapeWeight(0), 0.0f);
    PitcherRig::Press(rig.PixelOf(rig.SurfaceCentre()));
    // Six frames of 1/60 s make 0.1 s, half of the 0.2 s slope time, so the squeeze is caught part
    // way. The wide bounds leave room for easing and for the frame in which the press is noticed.
    rig.Frames(6, 0.0166667f);
    const float half = pack->GetBlendShapeWeight(0);
    EXPECT_GT(half, 10.0f);
    EXPECT_LT(half, 90.0f);
    rig.Frames(20);
    EXPECT_FLOAT_EQ(pack->GetBlendShapeWeight(0), 100.0f);
}

TEST(PitcherTemplates, TheAimMarkerHasAPinACrossAndACircle) {
    PitcherRig rig;
    auto aim = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeAim)->GetComponent<CoffeeAim>();
    ASSERT_TRUE(aim);
    EXPECT_TRUE(aim->movePoint);
    for (const CoffeeAim::StateObj* part : {&aim->pinObj, &aim->crossObj, &aim->circleObj}) {
        EXPECT_TRUE(part->gameObj && part->material && part->animPoint);
    }
    EXPECT_TRUE(aim->crossObj.material->GetTexture("_MainTex"));
}

}  // namespace
