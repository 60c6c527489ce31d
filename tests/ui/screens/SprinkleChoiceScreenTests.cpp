// The topping choice: the finger's early first showing and its saved flag, the buttons' turns and bounces, and
// the tapped topping handed over once.
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "tests/gameplay/CupRig.h"
#include "ui/screens/ScreenService.h"
#include "ui/screens/SprinkleChoiceScreen.h"

namespace {

// Steps the topping choice in fixed frames of a sixtieth of a second and measures when the finger
// and the buttons appear. Two timelines meet here: buttons take turns 0.7 s apart and then bounce,
// while the finger comes after 0.5 s or 2.5 s and ends the bouncing once faded in. The saved
// tutorial flag selects the finger's delay, so tests that need the long one set it before opening
// the screen. Times are compared within 2.5 frames, about 0.042 s, because they can only be seen
// at frame ends.
constexpr float kDt = 1.0f / 60.0f;

// Opens the screen through the real screen service, with a callback that appends each choice to a
// list, so a topping handed over twice would show up as two entries.
class ToppingChoice : public ::testing::Test {
protected:
    Engine::Ref<SprinkleChoiceScreen> Open(std::vector<SprinkleType> variants = {
                                               SprinkleType::Cinnamon, SprinkleType::Stars, SprinkleType::Oreo}) {
        auto screen = Services::Screen()->ShowScreen(ScreenType::SprinkleChoice).As<SprinkleChoiceScreen>();
        screen->Initialize([this](SprinkleType type) { chosen.push_back(type); }, std::move(variants));
        return screen;
    }
    // Seconds until the finger shows (at most limit).
    float UntilFinger(const Engine::Ref<SprinkleChoiceScreen>& screen, float limit = 5.0f) {
        // Returns 0 when the finger is already visible. If it never shows, the result is about the
        // limit, which fails the comparisons with 0.5 and 2.5.
        float clock = 0.0f;
        while (!screen->fingerRoot->activeSelf() && clock < limit) {
            rig.Frames(1, kDt);
            clock += kDt;
        }
        return clock;
    }

    GameplayTests::CupRig rig;
    std::vector<SprinkleType> chosen;
};

TEST_F(ToppingChoice, TheFirstChoiceEverShowsTheFingerAtHalfASecondAndLaterOnesAtTwoAndAHalf) {
    ASSERT_FALSE(Services::PlayerData()->WasSprinkleChoiceTutorialShown());
    auto first = Open();
    // The flag is saved on opening, before the finger is seen, yet this screen keeps its short
    // delay.
    EXPECT_TRUE(Services::PlayerData()->WasSprinkleChoiceTutorialShown());
    EXPECT_FLOAT_EQ(first->FingerShowDelay(), 0.5f);
    EXPECT_NEAR(UntilFinger(first), 0.5f, 2.5f * kDt);
    EXPECT_EQ(first->fingerRoot->transform()->position(), first->Buttons().front()->transform()->position());
    Services::Screen()->HideScreen(ScreenType::SprinkleChoice);
    auto next = Open();
    EXPECT_FLOAT_EQ(next->FingerShowDelay(), 2.5f);
    EXPECT_NEAR(UntilFinger(next), 2.5f, 2.5f * kDt);
}

TEST_F(ToppingChoice, ButtonsAppearSevenTenthsApartThenBounceUntilTheFingerHasFadedIn) {
    // With the late finger all three buttons, due at 0, 0.7 and 1.4 s, get their turn before the
    // bouncing is stopped.
    Services::PlayerData()->SetWasSprinkleChoiceTutorialShown(true);  // the finger at 2.5 s
    auto screen = Open();
    const auto& buttons = screen->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[1]->Type(), SprinkleType::Stars);
    // Minus one marks a button not seen yet; the first frame with a scale above zero replaces it,
    // and later frames leave it alone.
    std::vector<float> appeared(3, -1.0f);
    float clock = 0.0f;
    // Stops just short of the finger at 2.5 s, so the first button can still be caught bouncing.
    while (clock < 2.4f) {
        rig.Frames(1, kDt);
        clock += kDt;
        for (std::size_t i = 0; i < 3; ++i) {
            if (appeared[i] < 0.0f && buttons[i]->transform()->localScale().x > 0.0f) appeared[i] = clock;
        }
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(appeared[i], 0.7f * static_cast<float>(i), 2.5f * kDt) << i;
    EXPECT_TRUE(buttons[0]->IsBouncing());
    UntilFinger(screen);
    // Fifteen frames are 0.25 s, a little more than the fade.
    rig.Frames(15, kDt);  // the 0.2 s fade
    for (const auto& button : buttons) {
        EXPECT_TRUE(button->AreAnimationsTerminated());
        EXPECT_FALSE(button->IsBouncing());
    }
    // Two more seconds show that the scale rests at 1 and no bounce starts again.
    rig.Frames(120, kDt);
    for (const auto& button : buttons) EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
}

TEST_F(ToppingChoice, AButtonStillAppearingWhenTheFingerFadesInNeverBounces) {
    auto screen = Open({SprinkleType::Cinnamon, SprinkleType::Stars, SprinkleType::Oreo, SprinkleType::Donut});
    UntilFinger(screen);  // 0.5 s: the third and fourth are still waiting for their turn
    rig.Frames(15, kDt);
    // Three more seconds carry the clock to about 3.75 s, well past the fourth button's turn at
    // 0.7 * 3 = 2.1 s.
    rig.Frames(180, kDt);
    for (const auto& button : screen->Buttons()) {
        EXPECT_FALSE(button->IsBouncing());
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    }
}

TEST_F(ToppingChoice, TappingAButtonHandsItsToppingOverOnceAndStopsItsBounce) {
    Services::PlayerData()->SetWasSprinkleChoiceTutorialShown(true);
    auto screen = Open();
    // At 1.5 s the first button has appeared and bounces, and the finger is still a second away.
    rig.Frames(90, kDt);
    auto button = screen->Buttons()[0];
    ASSERT_TRUE(button->IsBouncing());
    button->ChoiceButton_OnClick();
    EXPECT_EQ(chosen, std::vector<SprinkleType>{SprinkleType::Cinnamon});
    EXPECT_FALSE(button->IsBouncing());
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
}

TEST_F(ToppingChoice, ClosingTheScreenRemovesItsButtons) {
    auto screen = Open();
    auto button = screen->Buttons()[0];
    Services::Screen()->HideScreen(ScreenType::SprinkleChoice);
    // The buttons are checked one frame after the hide, which allows for removal at the end of a
    // frame.
    rig.Frames(1, kDt);
    EXPECT_FALSE(button);
}

}  // namespace
