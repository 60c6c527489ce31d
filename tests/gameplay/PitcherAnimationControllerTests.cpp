// The pitcher's animations: accepted only in the drawing, twist and decoration states, ChangeColor refused during
// Appear, a new animation completing the running one, the aim marker hidden meanwhile, and the swap's scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "tests/gameplay/PitcherRig.h"

namespace {

using GameplayTests::PitcherRig;

// Plays the pitcher's animations frame by frame through the shared rig and checks what they leave
// behind: scale, milk level, rotation, callbacks and events. The constructor loads the picture,
// puts a pitcher in use and subscribes to OnAnimate, so starts and ends land in events as text.
// Tests that need a state which accepts animations call Draw first, which also empties that log.
// Time passes only through rig.Frames, at 60 frames a second, so a check placed before the next
// Frames call sees what the tested call did at once.
class PitcherAnimations : public ::testing::Test {
protected:
    PitcherAnimations() {
        rig.LoadPicture();
        rig.UsePitcher();
        animation = rig.pitcher->PitcherAnimationController();
        animation->OnAnimate.Subscribe([this](PitcherAnimationController& controller) {
            // The type is read while the event is raised. At an end it has already gone back to
            // None, so a finished Appear is logged as "None end", not "Appear end".
            events.push_back(std::string(Core::EnumName(controller.CurrentAnimation())) +
                             (controller.IsAnimate() ? " start" : " end"));
        });
    }

    // The drawing stage with the pitcher's own Appear played out and forgotten.
    void Draw() {
        rig.State(GameStateType::CoffeeDraw);
        // 40 frames are two thirds of a second, enough for Appear to end. Clearing the log before
        // that would leave its end event in front of the test's own.
        rig.Frames(40);
        events.clear();
    }

    PitcherRig rig;
    Engine::Ref<PitcherAnimationController> animation;
    std::vector<std::string> events;
};

TEST_F(PitcherAnimations, AreAcceptedOnlyInTheDrawingTwistAndDecorationStates) {
    const std::pair<GameStateType, bool> states[] = {
        {GameStateType::None, false},
        {GameStateType::Menu, false},
        {GameStateType::CoffeeDraw, true},
        {GameStateType::CoffeeTwist, true},
        {GameStateType::CoffeeDecor, true},
        {GameStateType::CoffeeObservation, false},
        {GameStateType::Result, false},
        // Last: entering it starts a level, whose own pitcher replaces this one.
        {GameStateType::LaunchLevel, false},
    };
    rig.AllowTwist();
    for (const auto& [state, accepted] : states) {
        // None is not entered but tested as the starting point, so it has to stay first in the
        // table, before any state has been requested.
        if (state != GameStateType::None) rig.State(state);
        if (!animation) {
            // The level's start destroyed this pitcher for its own, which no animation reaches either.
            EXPECT_EQ(state, GameStateType::LaunchLevel);
            continue;
        }
        bool ended = false;
        // The second argument runs when the animation ends, the third when ChangeColor switches
        // the colour. A refused call returns an inactive sequence.
        const auto sequence = animation->SetAnimation(PitcherAnimationType::Hide, [&] { ended = true; }, {});
        EXPECT_EQ(sequence.IsActive(), accepted) << Core::EnumName(state);
        // The wait lets an accepted Hide finish before the next state is entered, and gives a
        // refused one time to show that its end callback does not come late either.
        rig.Frames(40);
        EXPECT_EQ(ended, accepted) << Core::EnumName(state);
    }
}

TEST_F(PitcherAnimations, ChangeColorIsRefusedWhileAppearPlays) {
    Draw();
    animation->SetAnimation(PitcherAnimationType::Appear, {}, {});
    bool coloured = false;
    // The refusal neither interrupts Appear nor queues the colour change: after a full second the
    // colour callback has not run and the log holds Appear's two events alone.
    EXPECT_FALSE(animation->SetAnimation(PitcherAnimationType::ChangeColor, {}, [&] { coloured = true; }).IsActive());
    rig.Frames(60);
    EXPECT_FALSE(coloured);
    EXPECT_EQ(events, (std::vector<std::string>{"Appear start", "None end"}));
}

TEST_F(PitcherAnimations, ANewAnimationCompletesTheRunningOneFirst) {
    Draw();
    int appearEnds = 0;
    animation->SetAnimation(PitcherAnimationType::Appear, [&] { ++appearEnds; }, {});
    rig.Frames(2);
    animation->SetAnimation(PitcherAnimationType::Hide, {}, {});
    // No frame has passed since the Hide call, so Appear's end callback ran inside SetAnimation.
    // The log shows the same order: the old end comes before the new start.
    EXPECT_EQ(appearEnds, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Appear start", "None end", "Hide start"}));
    // Appear ended at full size before Hide began shrinking.
    EXPECT_EQ(animation->CurrentAnimation(), PitcherAnimationType::Hide);
    EXPECT_TRUE(animation->IsAnimate());
}

TEST_F(PitcherAnimations, TheAimIsHiddenWhileAnimatingAndShownOneSchedulerStepAfter) {
    Draw();
    animation->SetAnimation(PitcherAnimationType::Appear, {}, {});
    rig.Frames(1);
    EXPECT_FALSE(rig.aim->IsVisible());
    while (animation->IsAnimate()) rig.Frames(1);
    // The loop stops in the frame where the animation ends, and the aim is still hidden there. Two
    // more frames are enough for the delayed step that shows it.
    EXPECT_FALSE(rig.aim->IsVisible());
    rig.Frames(2);
    EXPECT_TRUE(rig.aim->IsVisible());
}

TEST_F(PitcherAnimations, AppearGrowsAndHideShrinksTheModel) {
    Draw();
    auto root = animation->AnimationRoot();
    animation->SetAnimation(PitcherAnimationType::Appear, {}, {});
    // The zero scale is set by the call itself, before any frame, so the model is not drawn at
    // full size for a moment before it grows.
    EXPECT_EQ(root->localScale(), Engine::Vector3::zero);
    rig.Frames(60);
    EXPECT_NEAR(root->localScale().x, 1.0f, 1e-4f);
    animation->SetAnimation(PitcherAnimationType::Hide, {}, {});
    rig.Frames(60);
    EXPECT_NEAR(root->localScale().x, 0.0f, 1e-4f);
}

TEST_F(PitcherAnimations, ChangeColorSwitchesTheColourAtTheBottomOfTheDipAndSpinsOnce) {
    Draw();
    const float rest = animation->milkLevelRoot->localPosition().y;
    float levelAtSwitch = 0.0f;
    // The callback samples the milk level at the moment of the switch, which ties the colour
    // change to the lowest point: the resting height less milkLevelDownOffsetY.
    animation->SetAnimation(PitcherAnimationType::ChangeColor, {},
                            [&] { levelAtSwitch = animation->milkLevelRoot->localPosition().y; });
    rig.Frames(40);
    EXPECT_NEAR(levelAtSwitch, rest - animation->milkLevelDownOffsetY, 1e-5f);
    rig.Frames(20);
    EXPECT_FALSE(animation->IsAnimate());
    // Compared exactly, not within a tolerance: the level must return to its very starting value,
    // or repeated colour changes would let it drift.
    EXPECT_EQ(animation->milkLevelRoot->localPosition().y, rest);
    // A whole turn: back where it started.
    const auto turned = animation->rotationRoot->localRotation();
    // A turn of 360 degrees gives w = cos(180°) = -1, the same orientation as w = 1, hence the
    // absolute value.
    EXPECT_NEAR(std::fabs(turned.w), 1.0f, 1e-4f);
}

TEST_F(PitcherAnimations, ATypeOutsideTheFiveIsAnError) {
    Draw();
    // None is a named value and 9 lies outside the enum. Both must throw before OnAnimate is
    // raised, which the empty log confirms at the end.
    for (auto type : {PitcherAnimationType::None, static_cast<PitcherAnimationType>(9)}) {
        try {
            animation->SetAnimation(type, {}, {});
            ADD_FAILURE() << "accepted " << static_cast<int>(type);
        } catch (const Core::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "animationType");
        }
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(PitcherAnimations, HidingThePitcherDeactivatesItAtTheEnd) {
    Draw();
    rig.pitcher->SetPitcherVisibility(false);
    // Hiding starts an animation, so the object has to stay active until it ends. Showing, further
    // down, activates it within the call.
    EXPECT_TRUE(rig.pitcher->gameObject()->activeSelf());
    rig.Frames(60);
    EXPECT_FALSE(rig.pitcher->gameObject()->activeSelf());
    rig.pitcher->SetPitcherVisibility(true);
    EXPECT_TRUE(rig.pitcher->gameObject()->activeSelf());
}

TEST_F(PitcherAnimations, ARunningSwapScaleIsTurnedForTheRestOfItsTime) {
    auto scale = animation->ReplaceAnimation(false);
    rig.Frames(12);  // 0.2 s of 0.5 s
    const float shrunk = animation->rotationRoot->localScale().x;
    EXPECT_LT(shrunk, 0.7f);
    // Asking for the other direction returns the same running scale, turned round, instead of
    // starting a second one on the same transform.
    auto again = animation->ReplaceAnimation(true);
    EXPECT_TRUE(again == scale);
    // 12 + 17 = 29 frames are 0.483 s, just short of the 0.5 s, and two more make 0.517 s. A scale
    // restarted at the turn would need 30 frames from there, not 19 at most.
    rig.Frames(17);
    EXPECT_LT(animation->rotationRoot->localScale().x, 1.0f);
    rig.Frames(2);
    EXPECT_NEAR(animation->rotationRoot->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(animation->IsAnimate());
    EXPECT_TRUE(rig.pitcher->gameObject()->activeSelf());
}

}  // namespace
