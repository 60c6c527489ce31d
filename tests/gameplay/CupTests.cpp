// The cup: idle hops while the menu shows, a hop to a place, the game state's switches, its destroy hook and the
// result animation of a finished drink.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/CupEffectsController.h"
#include "gameplay/CupSteamController.h"
#include "tests/gameplay/CupRig.h"

namespace {

using Engine::Vector3;
using GameplayTests::CupRig;

constexpr float kDt = 1.0f / 60.0f;

bool AtUnitScale(const Engine::Ref<Cup>& cup) {
    return (cup->transform()->localScale() - Vector3::one).magnitude() < 1e-4f;
}

bool AtHome(const CupRig& rig) {
    return rig.cup->transform()->parent() == rig.tray && rig.cup->transform()->localPosition().magnitude() < 1e-4f;
}

class Cups : public ::testing::Test {
protected:
    void SetUp() override {
        rig.cup->SetIsHidden(false);
        rig.State(GameStateType::Menu);
    }
    // Seconds from now at which each hop series begins (the cup leaves its unit scale), over `seconds`.
    std::vector<float> HopStarts(float seconds) {
        std::vector<float> starts;
        bool hopping = false;
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 1; i <= frames; ++i) {
            rig.Frames(1, kDt);
            const bool now = !AtUnitScale(rig.cup);
            if (now && !hopping) starts.push_back(static_cast<float>(i) * kDt);
            hopping = now;
        }
        return starts;
    }

    CupRig rig;
};

TEST_F(Cups, IdleHopsBegin2Point5SecondsAfterTheCountdownAndComeEvery4Point5Seconds) {
    EXPECT_TRUE(rig.cup->IsJumping());
    const std::vector<float> starts = HopStarts(12.0f);
    ASSERT_EQ(starts.size(), 3u);
    // The countdown runs out on the second frame; its sequence waits 2.5 s before the first squash.
    EXPECT_NEAR(starts[0], 2.5f + 2.0f * kDt, 1.5f * kDt);
    EXPECT_NEAR(starts[1] - starts[0], 4.5f + kDt, 1.5f * kDt);
    EXPECT_NEAR(starts[2] - starts[1], 4.5f + kDt, 1.5f * kDt);
}

TEST_F(Cups, AHiddenCupMakesNoNewHopsAndItsCountdownWaitsUntilItIsShown) {
    rig.Frames(60, kDt);
    const auto first = rig.cup->JumpingStateSequence().Core();
    ASSERT_TRUE(first);
    rig.cup->SetIsHidden(true);
    const float waiting = rig.cup->JumpTimeLeft();
    rig.Frames(600, kDt);
    EXPECT_FLOAT_EQ(rig.cup->JumpTimeLeft(), waiting);
    EXPECT_FALSE(rig.cup->JumpingStateSequence().IsActive());  // the one begun before hiding has ended
    rig.cup->SetIsHidden(false);
    rig.Frames(static_cast<int>(waiting / kDt) - 2, kDt);
    EXPECT_FALSE(rig.cup->JumpingStateSequence().IsActive());
    rig.Frames(4, kDt);
    ASSERT_TRUE(rig.cup->JumpingStateSequence().IsActive());
    EXPECT_NE(rig.cup->JumpingStateSequence().Core(), first);
}

TEST_F(Cups, SwitchingTheHopsOffDuringTheDelayLeavesTheCupHomeAtUnitScale) {
    rig.Frames(90, kDt);
    ASSERT_TRUE(rig.cup->JumpingStateSequence().IsActive());
    EXPECT_FALSE(rig.cup->transform()->parent());  // detached for its hops already
    rig.cup->SetJumpState(false);
    EXPECT_TRUE(AtHome(rig));
    EXPECT_TRUE(AtUnitScale(rig.cup));
    EXPECT_FALSE(rig.cup->JumpingStateSequence().IsActive());
    rig.Frames(600, kDt);
    EXPECT_TRUE(AtUnitScale(rig.cup));
}

TEST_F(Cups, TheGameStateSwitchesTheHops) {
    struct Case {
        GameStateType state;
        bool jumping;
    };
    const Case cases[] = {{GameStateType::LaunchLevel, false}, {GameStateType::Menu, true},
                          {GameStateType::Result, true},       {GameStateType::CoffeeDraw, false},
                          {GameStateType::CoffeeDecor, false}, {GameStateType::Menu, true}};
    for (const auto& c : cases) {
        // Long enough for a level start (the customer's greeting, then the camera's move) to reach the drawing.
        rig.Frames(120, kDt);
        rig.State(c.state);
        EXPECT_EQ(rig.cup->IsJumping(), c.jumping) << Core::EnumName(c.state);
        if (!c.jumping) {
            EXPECT_FALSE(rig.cup->JumpingStateSequence().IsActive()) << Core::EnumName(c.state);
            EXPECT_TRUE(AtHome(rig)) << Core::EnumName(c.state);
        }
    }
}

TEST_F(Cups, AHopToAPlaceTravelsAlongForwardOnlyThenTheCupReturnsUnderItsParent) {
    rig.State(GameStateType::CoffeeDraw);
    rig.tray->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    // 3 hops of 0.4 s: each a 0.05 s squash, the hop, a 0.2 s squash; then 0.2 s back to unit scale.
    auto sequence = rig.cup->JumpCupToPosition(Vector3(7.0f, 9.0f, 9.0f), 3, 1.2f, 12.0f, true);
    EXPECT_EQ(sequence.Id(), "Jump_cup");
    EXPECT_FALSE(rig.cup->transform()->parent());
    float highest = 0.0f;
    for (int i = 0; i < 123; ++i) {  // into the last scale
        rig.Frames(1, kDt);
        highest = std::max(highest, rig.cup->transform()->position().y);
    }
    const Vector3 landed = rig.cup->transform()->position();
    EXPECT_NEAR(landed.x, 1.0f, 1e-4f);
    EXPECT_NEAR(landed.y, 2.0f, 1e-3f);
    EXPECT_NEAR(landed.z, 9.0f, 1e-3f);
    EXPECT_GT(highest, 12.0f);
    rig.Frames(20, kDt);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(AtHome(rig));
    EXPECT_TRUE(AtUnitScale(rig.cup));
    EXPECT_LT(Engine::Quaternion::Angle(rig.cup->transform()->rotation(), Engine::Quaternion::identity), 0.01f);
}

TEST_F(Cups, ANewHopCompletesTheOneRunning) {
    rig.State(GameStateType::CoffeeDraw);
    auto first = rig.cup->JumpCupToPosition(Vector3(0.0f, 0.0f, 5.0f), 2, 1.0f, 4.0f, false);
    rig.Frames(20, kDt);
    auto second = rig.cup->JumpCupToPosition(Vector3(0.0f, 0.0f, -5.0f), 2, 1.0f, 4.0f, false);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(rig.cup->transform()->parent());
    rig.Frames(120, kDt);
    EXPECT_TRUE(AtHome(rig));
}

TEST_F(Cups, DestroyingACupCompletesTheCafesCupAndTrayReturnAndLeavesTheGameState) {
    bool returned = false;
    Engine::Tween::DelayedCall(5.0f, [&returned] { returned = true; }).SetId("cup_tray_animation");
    auto other = RequiredTemplate::Instantiate(CupTemplate::DefaultPath)->GetComponent<Cup>();
    const auto listeners = rig.manager->OnGameStateChanged.Count();
    Engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_TRUE(returned);
    EXPECT_EQ(rig.manager->OnGameStateChanged.Count(), listeners - 1);
}

TEST_F(Cups, TheSteamIsMadeUnderItsRootAndSwitchesWithTheCup) {
    auto steam = rig.cup->GetComponent<CupSteamController>();
    ASSERT_TRUE(steam && steam->Steam());
    EXPECT_TRUE(steam->Steam()->transform()->IsChildOf(steam->steamRoot));
    rig.cup->SetSteamState(false);
    EXPECT_FALSE(steam->Steam()->isEmitting());
    rig.cup->SetSteamState(true);
    EXPECT_TRUE(steam->Steam()->isEmitting());
    // The preview cup's steam is off.
    auto preview = rig.coffee->CupPreview().PreviewCup()->GetComponent<CupSteamController>();
    EXPECT_FALSE(preview->Steam()->isEmitting());
}

// Steps whole frames until the real time since start-up has just passed into a second of that parity.
void StepIntoSecond(CupRig& rig, bool even) {
    for (int i = 0; i < 400; ++i) {
        const double now = Engine::Time::realtimeSinceStartupAsDouble();
        const auto second = static_cast<long long>(std::floor(now));
        if ((second % 2 == 0) == even && now - static_cast<double>(second) < 0.5) return;
        rig.Frames(1, 0.05f);
    }
}

TEST_F(Cups, TheResultAnimationJumpsOnEvenSecondsAndTurnsOnOddOnes) {
    rig.State(GameStateType::CoffeeObservation);
    auto effectRoot = Engine::GameObject::Create("CupEffectRoot")->transform();
    auto effects = rig.cup->CupEffectsController();
    ASSERT_TRUE(effects && effects->controller);
    for (bool even : {true, false, true}) {
        StepIntoSecond(rig, even);
        auto sequence = effects->PlayResultAnimation(effectRoot);
        EXPECT_EQ(effects->LastTrigger(), even ? "CupResultJump" : "CupResultRotation");
        ASSERT_EQ(effectRoot->childCount(), 1);  // the shine
        rig.Frames(2, kDt);
        EXPECT_TRUE(effects->controller->GetCurrentAnimatorStateInfo(0).IsName(even ? "Jump" : "Rotation"));
        // The animation asks for haptics on its way; the sequence's end stops them and removes the shine.
        bool vibrated = false;
        for (int i = 0; i < 140; ++i) {
            rig.Frames(1, kDt);
            vibrated = vibrated || effects->ShouldPlayVibration();
        }
        EXPECT_TRUE(vibrated);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_FALSE(effects->ShouldPlayVibration());
        EXPECT_EQ(effectRoot->childCount(), 0);
    }
}

}  // namespace
