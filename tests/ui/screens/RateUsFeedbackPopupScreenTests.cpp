// The rate-us popup as the player meets it: choosing stars, rating in the store and coming back, the feedback
// form and its field, the interstitial lock, and pictures of both states.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Debug.h"
#include "tests/ui/screens/RateUsPopupRig.h"

namespace {

using Engine::Ref;
using Modules::Advertising::AdModule;
using RateUsTests::Popup;
using RateUsTests::RateUsPopup;

// The first choice stops the bounce of all five stars, makes the rate button usable and hides its
// inactive look. A later choice replaces the earlier one and does not add to it: two stars and
// then four give four, not six.
TEST_F(RateUsPopup, StarTwoThenFourFillsFourAndTheStarsStopBouncingAtTheFirstChoice) {
    auto popup = Open();
    // Guards the indexing below, which reaches index 4.
    ASSERT_EQ(popup->starButtons.size(), 5u);
    for (const auto& star : popup->starButtons) {
        EXPECT_TRUE(star.bounceAnimator->enabled());
        EXPECT_FALSE(star.fillStar->activeSelf());
    }
    EXPECT_FALSE(popup->rateStateButton.IsUsable());
    EXPECT_TRUE(popup->rateStateButton.inactiveButton->activeSelf());

    Click(popup->starButtons[1].button);
    for (const auto& star : popup->starButtons) EXPECT_FALSE(star.bounceAnimator->enabled());
    EXPECT_EQ(popup->CurrentRateStars(), 2);
    EXPECT_TRUE(popup->rateStateButton.IsUsable());
    EXPECT_FALSE(popup->rateStateButton.inactiveButton->activeSelf());

    Click(popup->starButtons[3].button);
    EXPECT_EQ(popup->CurrentRateStars(), 4);
    // The stars fill up to the chosen one: for four, indexes 0 to 3 are lit and index 4 stays
    // dark.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->starButtons[i].fillStar->activeSelf(), i < 4) << i;
}

TEST_F(RateUsPopup, FourStarsAndRateOpenTheStorePageAndTheReturnFromTheStoreClosesThePopup) {
    auto popup = Open();
    Click(popup->starButtons[3].button);
    // Just the difference is checked, so store pages opened earlier do not matter.
    const auto before = StorePages();
    Click(popup->rateStateButton.activeButton);
    EXPECT_EQ(StorePages(), before + 1);
    EXPECT_EQ(Engine::Application::openedUrls().back(), Services::RateUs()->StoreAddress());
    EXPECT_TRUE(Services::RateUs()->WasRated());
    // Frames pass without leaving the game: going to the store does not close the popup by itself,
    // the return does.
    Frames(5);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(FormShown(popup));
    LeaveAndComeBack();
    EXPECT_FALSE(IsOpen());
}

TEST_F(RateUsPopup, ThreeStarsSwitchToTheFormFocusTheFieldHalfASecondLaterAndStayAfterTheReturn) {
    auto popup = Open();
    Click(popup->starButtons[2].button);
    const auto before = StorePages();
    Click(popup->rateStateButton.activeButton);
    EXPECT_EQ(StorePages(), before);
    Frames(27);  // 0.45 s: the form is in, the field not yet focused
    EXPECT_TRUE(FormShown(popup));
    EXPECT_FALSE(popup->starButtons[0].button->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->inputField->isFocused());
    // 27 + 6 = 33 frames are 0.55 s, just past the half second after which the field gets its
    // focus.
    Frames(6);
    EXPECT_TRUE(popup->inputField->isFocused());

    Frames(36);  // the body rises over 0.5 s while the keyboard is open
    EXPECT_EQ(popup->containerRoot->position(), popup->upContainerRoot->position());
    // The close button rises with the body, so it never lands on the field.
    const auto closeOffset = [&popup] {
        return popup->closePopupButton->transform()->position() - popup->containerRoot->position();
    };
    const auto raised = closeOffset();
    // Losing the focus stands for the keyboard closing, which sends the body back to the centre
    // within the next 36 frames, 0.6 s.
    popup->inputField->DeactivateInputField();
    Frames(36);
    EXPECT_EQ(popup->containerRoot->position(), popup->centerContainerRoot->position());
    // Compared with a tolerance, because both offsets are differences between positions that were
    // moved in floating point.
    EXPECT_LT(Engine::Vector3::Distance(closeOffset(), raised), 0.01f);

    LeaveAndComeBack();
    EXPECT_TRUE(IsOpen());
    // Choosing three stars does not count as rated while the form is unsent, and without a store
    // visit the return leaves the popup open.
    EXPECT_FALSE(Services::RateUs()->WasRated());
}

TEST_F(RateUsPopup, ClosingTwoTenthsAfterTheSwitchRunsNoLateActivation) {
    // Capturing starts before the popup opens, so messages from its whole life are included.
    Engine::LogCapture log;
    auto popup = Open();
    Click(popup->starButtons[0].button);
    Click(popup->rateStateButton.activeButton);
    // 12 frames are 0.2 s, so the focus due at 0.5 s is still waiting.
    Frames(12);
    // Kept apart from the popup, so the test can ask later whether the field itself is gone.
    auto field = popup->inputField;
    Click(popup->closePopupButton);
    EXPECT_FALSE(IsOpen());
    Frames(2);  // 0.3 s before the activation was due, it is already gone with the popup
    auto scheduler = std::dynamic_pointer_cast<Modules::General::Scheduler>(Modules::General::Scheduler::Instance());
    ASSERT_TRUE(scheduler);
    // Active and pending tasks are added up, so a task that has not been taken up yet is counted
    // too.
    EXPECT_EQ(scheduler->ActiveTaskCount() + scheduler->PendingTaskCount(), 0u);
    // One more second carries the test past the moment the focus was due; a late call would show
    // up in the log.
    Frames(60);
    EXPECT_FALSE(field);
    EXPECT_TRUE(log.Entries(Engine::LogType::Exception).empty());
    EXPECT_TRUE(log.Entries(Engine::LogType::Error).empty());
}

TEST_F(RateUsPopup, ARefusedCharacterLeavesTheFieldWithItsPreviousText) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    // The refused character is dropped and typing goes on: a second space in a row, a leading
    // space and a leading exclamation mark vanish, while a single trailing space stays. At 1001
    // letters the last one exceeds the limit of 1000.
    const Case cases[] = {
        {"ab cd", "ab cd"},
        {"ab  cd", "ab cd"},
        {"!a", "a"},
        {" a", "a"},
        {"a ", "a "},
        {"", ""},
        {std::string(1001, 'x'), std::string(1000, 'x')},
    };
    for (const auto& c : cases) {
        auto popup = Open();
        Click(popup->starButtons[1].button);
        Click(popup->rateStateButton.activeButton);
        // 0.55 s, enough for the field to have its focus before anything is typed.
        Frames(33);
        ASSERT_TRUE(popup->inputField->isFocused());
        EXPECT_FALSE(popup->sendFeedbackStateButton.IsUsable());
        EXPECT_TRUE(popup->caret->activeSelf());
        Type(c.typed);
        const std::string story = "typing \"" + c.typed.substr(0, 8) + "\" (" + std::to_string(c.typed.size()) + ")";
        // Compared inside EXPECT_TRUE so that a failure prints the first 8 characters and the
        // length, not a thousand letters.
        EXPECT_TRUE(popup->inputField->text() == c.kept)
            << story << " left \"" << popup->inputField->text().substr(0, 8) << "\" ("
            << popup->inputField->text().size() << ")";
        // Sending depends on the text that was kept, not on what was typed; an empty field cannot
        // be sent.
        EXPECT_EQ(popup->sendFeedbackStateButton.IsUsable(), !c.kept.empty()) << story;
        // The caret object shows while the field is empty and goes as soon as some text is kept.
        EXPECT_EQ(popup->caret->activeSelf(), c.kept.empty()) << story;
        // Closed here so that the next case opens the popup anew.
        Services::Screen()->HideScreen(ScreenType::RateUs);
    }
}

TEST_F(RateUsPopup, SendingTheFeedbackCountsAsRatedAndCloses) {
    auto popup = Open();
    Click(popup->starButtons[0].button);
    Click(popup->rateStateButton.activeButton);
    Frames(33);
    Type("more foam");
    Click(popup->sendFeedbackStateButton.activeButton);
    // The form sets the same rated flag as the way through the store, even with one star.
    EXPECT_TRUE(Services::RateUs()->WasRated());
    EXPECT_FALSE(IsOpen());
}

TEST_F(RateUsPopup, InterstitialsStayLockedWhileOpenAndTheLockIsReleasedBeforeHideScreenReturns) {
    const std::pair<AdModule, std::string> lock(AdModule::Interstitial, "RateUsFeedback");
    Open();
    EXPECT_EQ(ads->locks, (std::vector{lock}));
    EXPECT_TRUE(ads->unlocks.empty());
    Services::Screen()->HideScreen(ScreenType::RateUs);
    // The unlock has to carry the same module and name as the lock, and there is exactly one of
    // each.
    EXPECT_EQ(ads->unlocks, (std::vector{lock}));
}

TEST_F(RateUsPopup, WithoutTheRatingPartOnlyTheWayOnShowsAndItCloses) {
    auto popup = Open();
    // The close button goes away with the rating part, which leaves nextStateButton as the way
    // out.
    popup->SetRateState(false);
    EXPECT_FALSE(popup->containerRoot->gameObject()->activeSelf());
    EXPECT_FALSE(popup->closePopupButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->nextStateButton->gameObject()->activeSelf());
    Click(popup->nextStateButton);
    EXPECT_FALSE(IsOpen());
}

TEST_F(RateUsPopup, PicturesOfTheRatingAndTheFeedbackStates) {
    auto popup = Open();
    Click(popup->starButtons[3].button);
    Frames(2);
    // Brings the layout up to date with the last changes before the picture is taken.
    Engine::Canvas::ForceUpdateCanvases();
    ASSERT_TRUE(Render().WritePng((UiTests::PngFolder() / "rate_us_stars.png").string()));
    // Going down from four stars to three makes the rate button lead to the form and not to the
    // store.
    Click(popup->starButtons[2].button);
    Click(popup->rateStateButton.activeButton);
    // Covers the 0.5 s wait for the focus and the 0.5 s rise after it, 60 frames together, with
    // ten to spare.
    Frames(70);
    Type("More foam please");
    // Dropping the focus lets the body return to the centre during the next 40 frames, so the
    // picture shows it at rest.
    popup->inputField->DeactivateInputField();
    Frames(40);
    Engine::Canvas::ForceUpdateCanvases();
    ASSERT_TRUE(Render().WritePng((UiTests::PngFolder() / "rate_us_feedback.png").string()));
}

}  // namespace
