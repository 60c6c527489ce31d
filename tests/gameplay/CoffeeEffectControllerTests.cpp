// The earlier painter: sub-points between contacts, the decaying history and what of it is sent, the paint and
// twist switches, the level, and the mask with its coverage meter.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/CoffeeEffectController.h"
#include "tests/gameplay/EarlierPipelineRig.h"

namespace {

using Engine::Vector2;
using GameplayTests::EarlierPipelineRig;

// The constructor runs one frame before any test body, so each test starts from a controller whose
// Start has already reset it.
class EffectController : public ::testing::Test {
protected:
    EffectController() { rig.Frame(); }  // Start: ResetAll

    EarlierPipelineRig rig;
    // An alias of the rig's own handle rather than a copy; rig is declared first because members
    // are initialised in declaration order.
    Engine::Ref<CoffeeEffectController>& controller = rig.controller;
};

}  // namespace

TEST_F(EffectController, SubPointsFallEveryThreeQuartersOfAHundredthOfTheStep) {
    struct Case {
        const char* label;
        float step;  // along u from (0.3, 0.5); negative: no old point
        size_t points;
        bool oldPointMoves;
    };
    // The count is the step divided by 0.0075 and rounded up: 0.02 / 0.0075 = 2.67 gives 3, and
    // 0.1 / 0.0075 = 13.3 gives 14. The last two rows stand on either side of the minimum step.
    const Case cases[] = {
        {"no old point", -1.0f, 1, true},
        {"0.02 gives three", 0.02f, 3, true},
        {"0.1 gives fourteen", 0.1f, 14, true},
        {"just above the minimum gives one", 0.00011f, 1, true},
        {"below the minimum: the point alone", 0.00005f, 1, false},
    };
    for (const Case& c : cases) {
        controller->ResetAll();
        rig.Frame();  // no contact: the old point is forgotten
        const Vector2 start(0.3f, 0.5f);
        // The first call plants the old point at start, and the second call measures from it. The
        // negative step skips this call, so its only call finds no old point.
        if (c.step >= 0.0f) controller->CalculateSubPoints(start);
        const Vector2 next = c.step >= 0.0f ? Vector2(0.3f + c.step, 0.5f) : start;
        EXPECT_FLOAT_EQ(controller->CalculateSubPoints(next), 0.81f) << c.label;
        const auto& points = controller->SubPoints();
        ASSERT_EQ(points.size(), c.points) << c.label;
        EXPECT_EQ(points.back(), next) << c.label;
        // The points are spread evenly over the step instead of lying exactly 0.0075 apart: 0.02
        // in three parts puts the first one 0.00667 past start. Start itself is not repeated.
        if (c.points > 1) EXPECT_NEAR(points[0].x - start.x, c.step / static_cast<float>(c.points), 1e-6f) << c.label;
        // A step below the minimum leaves the old point at start, so the next step is still
        // measured from there.
        EXPECT_EQ(*controller->OldPoint(), c.oldPointMoves ? next : start) << c.label;
    }
}

TEST_F(EffectController, AContactPointOfStrength0_001215IsSentFor27FramesAfterItsOwnAndDropsOutOnThe28th) {
    rig.Touch(Vector2(0.5f, 0.5f));
    rig.Frame();
    ASSERT_EQ(controller->SentCount(), 1);
    EXPECT_FLOAT_EQ(controller->SendingDistortion()[0].w, 0.001215f);
    EXPECT_FLOAT_EQ(controller->SendingDistortion()[0].z, 0.15f);
    // The touch is not repeated, so these frames only age the one point. It is sent in its own
    // frame and in 27 more.
    for (int frame = 1; frame <= 27; ++frame) {
        rig.Frame();
        ASSERT_EQ(controller->SentCount(), 1) << "frame " << frame;
    }
    rig.Frame();
    EXPECT_EQ(controller->SentCount(), 0);
    EXPECT_EQ(controller->RenderTextureMaterial->GetInt("_DistIndex"), 0);
}

TEST_F(EffectController, TheHistoryRingWrapsAtFiftyAndTheNewestPointIsSentFirst) {
    rig.Touch(Vector2(0.1f, 0.5f));
    rig.Frame();
    rig.Touch(Vector2(0.5f, 0.5f));  // 0.4 uv: ceil(53.3) = 54 points
    rig.Frame();
    // The first touch wrote one point and the second 54, so 55 writes into 50 slots leave the
    // index at 5. The five oldest points have been overwritten.
    EXPECT_EQ(controller->DistortionIndex(), (1 + 54) % 50);
    EXPECT_EQ(controller->SentCount(), 50);
    // The material gets the number of points sent, not the ring's write index, which is 5 here.
    EXPECT_EQ(controller->RenderTextureMaterial->GetInt("_DistIndex"), 50);
    const auto sent = controller->RenderTextureMaterial->GetVectorArray("_DistOut");
    ASSERT_EQ(sent.size(), 50u);
    EXPECT_NEAR(sent[0].x, 0.5f, 1e-6f);
    // The second entry lies one sub-step behind the newest, which shows the ring is read backwards
    // from the last write.
    EXPECT_NEAR(sent[1].x, 0.5f - 0.4f / 54.0f, 1e-6f);
    // The following of a point: its step from the one before, and the whole step x 100000 as its strength.
    const auto following = controller->RenderTextureMaterial->GetVectorArray("_Following");
    EXPECT_NEAR(following[0].x, 0.4f / 54.0f, 1e-6f);
    // The strength comes from the full 0.4 between the contacts, giving 40000, and not from the
    // sub-step of 0.0074. The wide tolerance allows for float rounding at that size.
    EXPECT_NEAR(following[0].z, 0.4f * 100000.0f, 1.0f);
}

TEST_F(EffectController, ResetAllStartsPaintingMilkAndSaysSo) {
    std::vector<bool> painting;
    // Subscribed after the constructor's frame, so the reset in Start is not in the list: false
    // comes from ChangePaint and true from ResetAll.
    controller->PaintingChanged.Subscribe([&](bool milk) { painting.push_back(milk); });
    controller->ChangePaint();  // coffee
    // The contact puts a point into the history, raises the level and runs a frame, so the reset
    // has something to undo.
    rig.Touch(Vector2(0.5f, 0.5f));
    rig.Frame();
    controller->ResetAll();
    EXPECT_EQ(painting, (std::vector<bool>{false, true}));
    EXPECT_TRUE(controller->IsPaintingMilk());
    EXPECT_FALSE(controller->IsTwisting());
    EXPECT_EQ(controller->WantedRenderTextureMaterial(), rig.milk);
    EXPECT_EQ(controller->UpdatesCounter(), 0);
    EXPECT_EQ(controller->currentHeight, controller->minHeight);
    // Cleared points are parked at -100, far outside the 0 to 1 range of the surface, with zero
    // strength.
    for (const auto& point : controller->DistortionParams())
        EXPECT_EQ(point, Engine::Vector4(-100.0f, -100.0f, 0.0f, 0.0f));
}

TEST_F(EffectController, PaintAndTwistSwitchTheMaterialAtTheNextContactFrame) {
    std::vector<bool> twists;
    controller->TwistChanged.Subscribe([&](bool twisting) { twists.push_back(twisting); });
    EXPECT_FALSE(controller->RenderTextureMaterial);  // nothing touched yet
    rig.Touch(Vector2(0.5f, 0.5f));
    rig.Frame();
    EXPECT_EQ(controller->RenderTextureMaterial, rig.milk);

    controller->ChangePaint();
    rig.Frame();
    EXPECT_EQ(controller->RenderTextureMaterial, rig.milk);  // no contact yet
    rig.Touch(Vector2(0.5f, 0.5f));
    rig.Frame();
    EXPECT_EQ(controller->RenderTextureMaterial, rig.coffee);
    // The first coffee contact after the switch asks for the cup to be filled.
    EXPECT_TRUE(controller->NeedFillCup());

    controller->SetTwisting();
    rig.Touch(Vector2(0.5f, 0.5f));
    rig.Frame();
    EXPECT_EQ(controller->RenderTextureMaterial, rig.twisting);
    EXPECT_FALSE(controller->NeedFillCup());

    controller->SetTwisting();  // out of the twist: back to the liquid it painted
    rig.Touch(Vector2(0.5f, 0.5f));
    rig.Frame();
    EXPECT_EQ(controller->RenderTextureMaterial, rig.coffee);
    // The twist dropped the request to fill, and coming back to the same coffee does not raise it
    // again.
    EXPECT_FALSE(controller->NeedFillCup());
    EXPECT_EQ(twists, (std::vector<bool>{true, false}));
}

TEST_F(EffectController, TheLevelRisesWhileLiquidTouchesAndStopsAtItsTop) {
    rig.Touch(Vector2(0.5f, 0.5f));
    rig.Frame();
    // One frame with a contact adds a sixtieth of 0.12, that is 0.002, so the level rises by 0.12
    // a second at this frame length.
    EXPECT_NEAR(controller->currentHeight, 0.12f / 60.0f, 1e-6f);
    EXPECT_NEAR(rig.surface->transform()->position().y, controller->currentHeight, 1e-6f);
    // Forced above the top by hand; the next frame brings it back to maxHeight although no new
    // contact is made.
    controller->currentHeight = 5.0f;
    rig.Frame();
    EXPECT_EQ(controller->currentHeight, controller->maxHeight);
}

TEST_F(EffectController, WithoutAMaskTheProgressIsFullAndAMaskBringsItsMeter) {
    EXPECT_EQ(controller->GetCurrentProgress(), 1.0f);
    // The left half of the mask is white, so the meter must count 64 columns of 128 rows, 8192
    // pixels.
    auto mask = GameplayTests::MaskOf(128, [](int x, int) -> uint8_t { return x < 64 ? 255 : 0; });
    controller->SetMask(mask, Engine::Color(0.2f, 0.3f, 0.4f, 1.0f), true);
    ASSERT_TRUE(controller->ProgressChecker());
    EXPECT_EQ(controller->ProgressChecker()->TotalWhitePixelsOnMask(), 64 * 128);
    // The mask has white pixels but nothing is painted yet, so progress falls from the full value
    // of the maskless state to zero.
    EXPECT_EQ(controller->GetCurrentProgress(), 0.0f);
    EXPECT_EQ(rig.milk->GetInt("_MilkCanBlowOut"), 1);
    EXPECT_EQ(rig.milk->GetTexture("_Mask"), mask);
    EXPECT_EQ(rig.coffee->GetTexture("_Mask"), mask);

    // An empty mask takes the meter away, so progress reads as full again, and the flag on the
    // milk material is cleared with it.
    controller->SetMask({}, Engine::Color(), false);
    EXPECT_FALSE(controller->ProgressChecker());
    EXPECT_EQ(controller->GetCurrentProgress(), 1.0f);
    EXPECT_EQ(rig.milk->GetInt("_MilkCanBlowOut"), 0);
}
