// The twist hint: its text by the stick control, and whether it comes back after the finger lifts.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/ui/screens/GesturesScreenRig.h"
#include "ui/screens/TextTutorial.h"

namespace {

using GesturesTests::TwistStage;

// The engine's end of frame closes each frame's input; these rigs step frames without it.
void Finger(bool down) {
    Engine::Input::EndFrame();
    Engine::Input::InjectMouseButton(0, down);
}

TEST(TextTutorial, DuringTheTwistTheHintFollowsTheStickControl) {
    struct Case {
        StickControlType control;
        const char* text;
        bool returns;
    };
    const Case cases[] = {{StickControlType::Gesture, "Swipe to twist", true},
                          {StickControlType::TapByOne, "Tap to twist", true},
                          {StickControlType::Tap, "Tap to twist", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::EnumName(c.control));
        TwistStage stage(c.control);
        auto hint = Services::Screen()->GetActiveScreen<TextTutorial>(ScreenType::TextTutorial);
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->label->text(), c.text);
        EXPECT_TRUE(hint->ShouldDisableSelf());
        auto shown = [&] { return hint->label->gameObject()->activeSelf(); };
        stage.Frames(2);
        EXPECT_TRUE(shown());
        Finger(true);
        stage.Frames(30);
        EXPECT_FALSE(shown());  // hidden while touched
        Finger(false);
        stage.Frames(290);  // 4.8 s after the lift
        EXPECT_FALSE(shown());
        stage.Frames(20);  // 5.2 s
        EXPECT_EQ(shown(), c.returns);
        Engine::Input::Reset();
    }
}

TEST(TextTutorial, WhileDecoratingTheHintStaysUnderTheFinger) {
    GameplayTests::CupRig rig;
    Engine::PlayerPrefs::SetString(PlayerDataService::UnlockedSprinklesKey, "[1]");  // one topping: no choice
    rig.UseLevels({GameplayTests::LevelOf("Heart", {GameplayTests::DrawTool()}, true),
                   GameplayTests::LevelOf("Tulip", {GameplayTests::DrawTool()}, true)});
    rig.PaintPicture();
    Services::Level()->NextLevelStage();
    auto hint = Services::Screen()->GetActiveScreen<TextTutorial>(ScreenType::TextTutorial);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->label->text(), "Tap to decorate");
    EXPECT_FALSE(hint->ShouldDisableSelf());
    Finger(true);  // the jar is still sliding in, so the touch decorates nothing yet
    rig.Frames(10);
    EXPECT_TRUE(hint->label->gameObject()->activeSelf());
    Engine::Input::Reset();
}

}  // namespace
