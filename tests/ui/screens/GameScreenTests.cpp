// The in-level HUD over the first drawing: the liquid buttons and the done button's place, the done button's
// showing and pulse, the idle hint against the bottom buttons, the cross-promotion window's one-time hiding, and
// the reset and liquid buttons going on whatever the interstitial's answer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/scheduling/Scheduler.h"
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "tests/ui/screens/HudRig.h"

namespace {

using HudTests::HudRig;
using Modules::Advertising::AdActionResultType;

// The drawing level and the helpers come from HudRig; this class adds nothing but the suite name
// the tests run under.
class GameScreenHud : public HudRig {};

TEST_F(GameScreenHud, OneLiquidHasNoButtonsNoBackAndTheDoneButtonInTheCentre) {
    struct Case {
        std::vector<LiquidType> liquids;
        size_t buttons;
        bool back;
        bool centre;
    };
    const Case cases[] = {
        {{LiquidType::Milk}, 0, false, true},
        {{LiquidType::Milk, LiquidType::Coffee}, 2, true, false},
        {{LiquidType::Milk, LiquidType::Coffee, LiquidType::Chocolate}, 3, true, false},
    };
    for (const Case& c : cases) {
        // The same screen is set up again for every case, so the buttons of the case before have
        // to be cleared and the done button moved between its two roots.
        screen->Initialize(c.liquids, c.liquids.front());
        rig.Frames(1);  // the old buttons leave at the end of the frame
        EXPECT_EQ(screen->buttonsController->Buttons().size(), c.buttons) << c.buttons;
        EXPECT_EQ(screen->buttonsController->transform()->childCount(), static_cast<int>(c.buttons)) << c.buttons;
        EXPECT_EQ(Shown(screen->buttonsBack), c.back) << c.buttons;
        EXPECT_EQ(screen->doneButton->transform()->parent(), c.centre ? screen->centerRoot : screen->sideRoot)
            << c.buttons;
        // A new parent alone could leave the old offset in place; zero means the button sits
        // exactly on its root in both layouts.
        EXPECT_EQ(screen->doneButton->transform()->localPosition(), Engine::Vector3::zero);
    }
}

TEST_F(GameScreenHud, TheButtonsFollowTheLevelsLiquidsInOrderWithTheCurrentOneSelected) {
    // The service is set to the same liquid that is passed to Initialize, so the selection below
    // has one answer whichever of the two is read.
    Services::Coffee()->SetCurrentLiquidType(LiquidType::Coffee);
    screen->Initialize({LiquidType::Milk, LiquidType::Coffee}, LiquidType::Coffee);
    const auto& buttons = screen->buttonsController->Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->Type(), LiquidType::Milk);
    EXPECT_EQ(buttons[1]->Type(), LiquidType::Coffee);
    EXPECT_FALSE(Shown(buttons[0]->selectedImage));
    EXPECT_TRUE(Shown(buttons[1]->selectedImage));
    EXPECT_EQ(buttons[0]->CachedColor(), Data::Liquid()->GetLiquidInfoByType(LiquidType::Milk)->UiButtonColor());
}

TEST_F(GameScreenHud, EnoughProgressShowsTheDoneButtonWhichStaysWhenProgressDrops) {
    struct Case {
        const char* name;
        float progress;
        bool shown;
    };
    // The threshold is read from the rig, so the cases move with the level data. A shortfall of
    // 0.01 hides the button, while one of four parts in ten million still counts as equal.
    const float enough = Enough();
    const Case cases[] = {
        {"clearly below", enough - 0.01f, false},
        {"equal within the approximate comparison", enough * (1.0f - 4e-7f), true},
        {"exactly enough", enough, true},
        {"above", enough + 0.2f, true},
    };
    for (const Case& c : cases) {
        screen->ResetButton_OnClick();  // the only way back to hidden
        Progress(0.0f);
        ASSERT_FALSE(Shown(screen->doneButton)) << c.name;
        Progress(c.progress);
        EXPECT_EQ(Shown(screen->doneButton), c.shown) << c.name;
        EXPECT_EQ(screen->IsShownDoneButton(), c.shown) << c.name;
        // Progress far below the threshold must not take the button away again, nor bring it up in
        // the case that never reached it.
        Progress(0.05f);
        EXPECT_EQ(Shown(screen->doneButton), c.shown) << c.name << ": after the drop";
    }
}

TEST_F(GameScreenHud, FullProgressPulsesTheDoneButtonToOnePointTwoInHalfASecondAndBack) {
    auto root = screen->doneAnimationRoot;
    Progress(1.0f);
    EXPECT_TRUE(screen->IsPulsingDoneButton());
    // The checks follow a swing of half a second each way: 1.1 halfway up, 1.2 at 0.5 s, back to
    // 1.0 at 1 s and 1.2 again at 1.5 s, which shows that it repeats.
    Seconds(0.25f);
    EXPECT_NEAR(root->localScale().x, 1.1f, 0.01f);
    Seconds(0.25f);
    EXPECT_NEAR(root->localScale().x, 1.2f, 0.01f);
    Seconds(0.5f);
    EXPECT_NEAR(root->localScale().x, 1.0f, 0.01f);
    Seconds(0.5f);
    EXPECT_NEAR(root->localScale().x, 1.2f, 0.01f);
    // Above full counts as full.
    Progress(1.3f);
    EXPECT_TRUE(screen->IsPulsingDoneButton());
    // The drop is made while the root is enlarged, so the exact scale of one right after it shows
    // that stopping also restores the size.
    Progress(0.99f);
    EXPECT_FALSE(screen->IsPulsingDoneButton());
    EXPECT_EQ(root->localScale(), Engine::Vector3::one);
    // A tween left running would change the scale again within this time.
    Seconds(0.3f);
    EXPECT_EQ(root->localScale(), Engine::Vector3::one);
}

TEST_F(GameScreenHud, AResetStopsThePulseOnlyThroughTheNextProgressEvent) {
    Progress(1.0f);
    ASSERT_TRUE(screen->IsPulsingDoneButton());
    // The reset's own work may or may not raise progress; whatever it raises decides.
    int events = 0;
    // The scoped subscription ends with the test, so the lambda's reference to the local counter
    // is not called after the counter is gone.
    auto counting = CoffeeSurfaceController::OnProgressChanged.SubscribeScoped(
        [&events](CoffeeSurfaceController&, float) { ++events; });
    screen->ResetButton_OnClick();
    EXPECT_FALSE(Shown(screen->doneButton));
    EXPECT_FALSE(screen->IsShownDoneButton());
    // The expectation depends on what was raised: without a progress event the pulse goes on even
    // though the button is hidden, and with one it has stopped.
    EXPECT_EQ(screen->IsPulsingDoneButton(), events == 0);
    const float after = Services::Coffee()->CoffeeSurfaceController()->AccumulatedProgress();
    EXPECT_LT(after, 1.0f);
    // This raises a progress event for certain, so the pulse has to end here even if the reset
    // raised none.
    Progress(after + 0.001f);
    EXPECT_FALSE(screen->IsPulsingDoneButton());
}

TEST_F(GameScreenHud, FifteenIdleSecondsShowTheHintAndHideTheBottomButtonsATouchSwapsThemBack) {
    // The level must offer bottom buttons at all, or their hiding and return below would prove
    // nothing.
    ASSERT_TRUE(screen->AreButtonsAvailableOnLevel());
    EXPECT_TRUE(Shown(screen->tutorialRoot));
    EXPECT_FALSE(Shown(screen->bottomButtonsRoot));
    Touch(true);
    rig.Frames(2);
    EXPECT_FALSE(Shown(screen->tutorialRoot));
    EXPECT_TRUE(Shown(screen->bottomButtonsRoot));
    Touch(false);
    // The waits stand on both sides of the limit: 14.5 s after the release nothing has changed,
    // and at 15.1 s the hint is back.
    Seconds(14.5f);
    EXPECT_FALSE(Shown(screen->tutorialRoot));
    EXPECT_TRUE(Shown(screen->bottomButtonsRoot));
    Seconds(0.6f);
    // The state is checked first, so the hint cannot be put down to the level having moved on
    // during the long wait.
    EXPECT_EQ(rig.State(), GameStateType::CoffeeDraw);
    EXPECT_GE(screen->IdleSeconds(), 15.0f);
    EXPECT_TRUE(Shown(screen->tutorialRoot));
    EXPECT_FALSE(Shown(screen->bottomButtonsRoot));
    Touch(true);
    rig.Frames(1);
    EXPECT_FALSE(Shown(screen->tutorialRoot));
    EXPECT_FLOAT_EQ(screen->IdleSeconds(), 0.0f);
}

TEST_F(GameScreenHud, TheFirstTouchHidesTheVideoWindowATenthOfASecondLaterAndLaterTouchesDoNothing) {
    auto window = screen->inGameVideoView->gameObject();
    ASSERT_TRUE(window->activeSelf());
    Touch(true);
    rig.Frames(1);
    // The flag is set as soon as the touch is seen, while the window stays up for the delay. It is
    // the flag that makes the hiding happen once.
    EXPECT_TRUE(screen->IsXpromoHidden());
    rig.Frames(3);  // 50 ms
    EXPECT_TRUE(window->activeSelf());
    rig.Frames(4);  // past 100 ms
    EXPECT_FALSE(window->activeSelf());
    // Shown again by someone else: the next touches leave it alone.
    window->SetActive(true);
    Touch(false);
    // Frames are run with the finger up so that the next touch is seen as a new one and not as the
    // first going on.
    rig.Frames(2);
    Touch(true);
    Seconds(0.5f);
    EXPECT_TRUE(window->activeSelf());
}

TEST_F(GameScreenHud, ClosingTheScreenBeforeTheTenthOfASecondDropsTheStep) {
    // The task counts belong to the concrete scheduler, hence the cast from the shared instance;
    // the assertion stops the test if another kind is installed.
    auto scheduler = std::dynamic_pointer_cast<Modules::General::Scheduler>(Modules::General::Scheduler::Instance());
    ASSERT_TRUE(scheduler);
    rig.Frames(1);
    // Active and pending tasks are added together, so a task moving from one list to the other
    // does not change the number.
    const size_t before = scheduler->ActiveTaskCount() + scheduler->PendingTaskCount();
    Touch(true);
    rig.Frames(1);
    EXPECT_EQ(scheduler->ActiveTaskCount() + scheduler->PendingTaskCount(), before + 1);
    Services::Screen()->CloseAll();
    EXPECT_FALSE(screen);
    // The wait goes well past the tenth of a second. The count must be back at its old value, with
    // no delayed step touching the closed screen.
    Seconds(0.3f);
    EXPECT_EQ(scheduler->ActiveTaskCount() + scheduler->PendingTaskCount(), before);
}

TEST_F(GameScreenHud, ResetAndLiquidButtonsGoOnWhateverTheInterstitialAnswers) {
    const AdActionResultType answers[] = {AdActionResultType::Success, AdActionResultType::Skip,
                                          AdActionResultType::NotAvailable, AdActionResultType::NoInternet,
                                          AdActionResultType::Error};
    for (AdActionResultType answer : answers) {
        rig.ads->showResult = answer;
        rig.ads->shows.clear();
        // Each round starts on milk again; otherwise the coffee chosen in the round before would
        // make the switch look successful without a click.
        Services::Coffee()->SetCurrentLiquidType(LiquidType::Milk);
        screen->Initialize({LiquidType::Milk, LiquidType::Coffee}, LiquidType::Milk);
        screen->buttonsController->Buttons()[1]->Click();
        EXPECT_EQ(Services::Coffee()->CurrentLiquidType(), LiquidType::Coffee) << Core::EnumName(answer);
        EXPECT_TRUE(Shown(screen->buttonsController->Buttons()[1]->selectedImage)) << Core::EnumName(answer);
        Progress(Enough());
        // The done button has to be up before the reset, or its being hidden afterwards would say
        // nothing.
        ASSERT_TRUE(screen->IsShownDoneButton());
        screen->ResetButton_OnClick();
        EXPECT_FALSE(screen->IsShownDoneButton()) << Core::EnumName(answer);
        EXPECT_FALSE(Shown(screen->doneButton)) << Core::EnumName(answer);
        // Both presses ask for their ad once and in this order, whatever the answer. The list was
        // emptied at the start of the round, so it never holds more than these two.
        EXPECT_EQ(rig.Placements(), (std::vector<std::string>{"color_switch", "InGameRestart"}));
    }
}

TEST_F(GameScreenHud, TheDoneButtonMovesTheLevelOnAndTheProgressBarFollowsTheProgress) {
    const float start = screen->StartProgressImageRightMargine();
    const float target = screen->TargetProgressImageRightMargine();
    ASSERT_GT(target, 0.0f);
    // An empty bar does not start at zero but at a fifth of the full margin, so a little of the
    // fill shows from the beginning.
    EXPECT_FLOAT_EQ(start, target * 0.2f);
    EXPECT_FLOAT_EQ(screen->fillImage->offsetMax().x, start);
    const float multiplier = Data::CoffeeSurface()->ProgressMultiplier();
    Progress(0.5f);
    // The margin runs from start to target in step with the progress times the multiplier. With a
    // target of 100 and a multiplier of 1, half progress would give 20 + 80 * 0.5 = 60.
    EXPECT_NEAR(screen->fillImage->offsetMax().x, start + (target - start) * 0.5f * multiplier, 1e-3f);
    Progress(1.0f);
    // Full progress is expected exactly at the target, with no multiplier in the expected value.
    EXPECT_FLOAT_EQ(screen->fillImage->offsetMax().x, target);
    screen->DoneButton_OnClick();
    Seconds(3.0f);  // the pitcher leaves first
    EXPECT_NE(rig.State(), GameStateType::CoffeeDraw);
}

TEST_F(GameScreenHud, AFilledMaskShowsThePerfectMessage) {
    // Other messages may already be on screen, so the test counts the increase and not a total of
    // one.
    const size_t before = Services::FloatingMessage()->ActiveMessages().size();
    // The event is raised by hand, so the message is tested without drawing until a mask is really
    // full.
    CoffeeSurfaceFillMaskHandler::OnMaskFilled.Raise();
    EXPECT_EQ(Services::FloatingMessage()->ActiveMessages().size(), before + 1);
}

}  // namespace
