// The mask blink: its delay in the drawing state, the curve it follows, strokes
// that hold it off and a liquid change that starts it at once.
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "game/flow/GameManager.h"
#include "gameplay/CoffeeMaskBlinkController.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;

// A quarter of a second is exact in binary, so the times add up without rounding: the 4 s delay is
// 16 frames and the 1 s blink is 4.
constexpr float Frame = 0.25f;

class MaskBlink : public ::testing::Test {
protected:
    void SetUp() override {
        // The blink is a tween, so the tween manager has to be on the frame loop for StepFrames to
        // move it.
        Engine::TweenManager::AttachToFrameLoop();
        Services::SetCoffee(coffee);
        manager->SetGameState(GameStateType::CoffeeDraw);
        auto surface = Engine::GameObject::Create("Surface");
        // The object stays inactive while its components are wired, so they are first enabled with
        // the controller, curve and duration already in place.
        surface->SetActive(false);
        controller = surface->AddComponent<CoffeeSurfaceController>();
        blink = surface->AddComponent<CoffeeMaskBlinkController>();
        blink->coffeeSurfaceController = controller;
        // A pulse: up to the blink's end value at half time and back.
        blink->blinkCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
        blink->animationTime = 1.0f;
        surface->SetActive(true);
        controller->ResultMaterial = Engine::Object::Create<Engine::Material>();
        // The resting intensity that a blink starts from and returns to.
        controller->SetMaskIntensity(0.5f);
    }
    static void Frames(int count) { Engine::FrameLoop::StepFrames(count, Frame); }
    float Intensity() const { return controller->MaskIntensity(); }

    GameplayTests::ContentWorld content;
    Ref<GameManager> manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    UaService ua;
    PlayerDataService player;
    CafeService cafe;
    // Declared after the three services because its constructor takes them.
    std::shared_ptr<CoffeeService> coffee = std::make_shared<CoffeeService>(ua, player, cafe);
    Ref<CoffeeSurfaceController> controller;
    Ref<CoffeeMaskBlinkController> blink;
};

TEST_F(MaskBlink, AfterTheRepeatDelayTheMaskPulsesAlongTheCurveThenWaitsAgain) {
    Frames(15);  // 3.75 s
    EXPECT_FALSE(blink->IsBlinking());
    EXPECT_FLOAT_EQ(blink->CurrentWaitingTime(), 3.75f);
    Frames(1);  // 4 s: the blink starts, and the tweens move it a frame on in the same frame
    EXPECT_TRUE(blink->IsBlinking());
    EXPECT_TRUE(blink->IsPaused());
    EXPECT_FLOAT_EQ(blink->CurrentWaitingTime(), 0.0f);

    Frames(1);  // half the blink: the curve's peak, 0.5 x 1.2
    EXPECT_NEAR(Intensity(), 0.6f, 1e-4f);
    // These two frames complete the 1 s blink. The curve ends at 0, which is the resting
    // intensity, and the timer runs again.
    Frames(2);
    EXPECT_NEAR(Intensity(), 0.5f, 1e-4f);
    EXPECT_FALSE(blink->IsBlinking());
    EXPECT_FALSE(blink->IsPaused());

    // The wait starts from zero once the blink is over, so it takes another full 16 frames.
    Frames(15);
    EXPECT_FALSE(blink->IsBlinking());
    Frames(1);
    EXPECT_TRUE(blink->IsBlinking());
}

TEST_F(MaskBlink, OnlyTheDrawingStateCountsTheWait) {
    manager->SetGameState(GameStateType::CoffeeTwist);
    // Ten seconds, well past the 4 s delay, yet nothing is counted outside the drawing state.
    Frames(40);
    EXPECT_FALSE(blink->IsBlinking());
    EXPECT_FLOAT_EQ(blink->CurrentWaitingTime(), 0.0f);
    EXPECT_FLOAT_EQ(Intensity(), 0.5f);
}

TEST_F(MaskBlink, NoBlinkWhileAStrokeLastsAndTheFirstComesTheDelayAfterIt) {
    // The blink starts on frame 16 and is at its peak of 0.6 on frame 17, so the stroke below
    // interrupts it away from rest.
    Frames(17);  // a blink is under way
    ASSERT_TRUE(blink->IsBlinking());
    controller->OnDrawingStarted.Raise();
    EXPECT_FALSE(blink->IsBlinking());
    EXPECT_NEAR(Intensity(), 0.5f, 1e-4f);  // completed: the curve's end value
    EXPECT_TRUE(blink->IsPaused());
    Frames(40);
    EXPECT_FALSE(blink->IsBlinking());

    // The end of the stroke releases the timer at zero, so the next blink needs the whole delay
    // again and is not owed for the time spent drawing.
    controller->OnDrawingEnded.Raise();
    Frames(15);
    EXPECT_FALSE(blink->IsBlinking());
    Frames(1);
    EXPECT_TRUE(blink->IsBlinking());
}

TEST_F(MaskBlink, ALiquidChangeInTheDrawingStateBlinksAtOnce) {
    // 1.5 s of waiting, which the blink started by the liquid change throws away.
    Frames(6);
    coffee->SetCurrentLiquidType(LiquidType::Coffee);
    EXPECT_TRUE(blink->IsBlinking());
    EXPECT_TRUE(blink->IsPaused());
    EXPECT_FLOAT_EQ(blink->CurrentWaitingTime(), 0.0f);
    // This blink starts between frames, so two frames of 0.25 s bring it to the peak; one started
    // by the timer has already moved once in its first frame.
    Frames(2);
    EXPECT_NEAR(Intensity(), 0.6f, 1e-4f);

    blink->ResetTimer();  // killed with completion
    EXPECT_FALSE(blink->IsBlinking());
    EXPECT_NEAR(Intensity(), 0.5f, 1e-4f);

    // Outside the drawing state a liquid change starts no blink, even though the liquid really
    // changes here.
    manager->SetGameState(GameStateType::CoffeeDecor);
    coffee->SetCurrentLiquidType(LiquidType::Milk);
    EXPECT_FALSE(blink->IsBlinking());
}

TEST_F(MaskBlink, ABlinkEndingDuringAStrokeLeavesTheTimerPausedUntilTheStrokeEnds) {
    controller->OnDrawingStarted.Raise();
    coffee->SetCurrentLiquidType(LiquidType::Coffee);
    // 1.25 s, longer than the 1 s blink, so it ends while the stroke is still going on. Its end
    // must not release a timer that the stroke holds.
    Frames(5);
    EXPECT_FALSE(blink->IsBlinking());
    EXPECT_TRUE(blink->IsPaused());
    Frames(40);
    EXPECT_FALSE(blink->IsBlinking());
    controller->OnDrawingEnded.Raise();
    EXPECT_FALSE(blink->IsPaused());
}

TEST_F(MaskBlink, DisabledItListensToNothing) {
    blink->SetEnabled(false);
    // Both subscriptions have to go when the component is disabled, or the liquid change below
    // would still start a blink.
    EXPECT_EQ(coffee->OnLiquidTypeChanged.Count(),
              1u);  // the service's own handler only
    EXPECT_TRUE(controller->OnDrawingStarted.IsEmpty());
    coffee->SetCurrentLiquidType(LiquidType::Coffee);
    Frames(40);
    EXPECT_FALSE(blink->IsBlinking());
}

}  // namespace
