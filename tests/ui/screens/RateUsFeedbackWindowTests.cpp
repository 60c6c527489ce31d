// The rate-us feedback field in the desktop window (./brewdock test runs the suite under xvfb-run): text typed into
// the window reaches the focused field through the frame loop, a refused character leaves the text as it was, and
// the backspace key takes the last character away.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/window/GameWindow.h"
#include "tests/ui/screens/RateUsPopupRig.h"

namespace {

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// Other tests' windows open on the same display while the suite runs in parallel and take the focus at any moment;
// a lost focus would pause the game, so no window event reaches it here.
int DropWindowEvents(void*, SDL_Event* event) { return event->type != SDL_WINDOWEVENT; }

class RateUsFeedbackInTheWindow : public RateUsTests::RateUsPopup {
protected:
    void SetUp() override {
        if (!HasDisplay()) GTEST_SKIP() << "no display; ./brewdock test runs this under xvfb-run";
        RateUsPopup::SetUp();
        std::string error;
        ASSERT_TRUE(Engine::GameWindow::Open(error)) << error;
        SDL_SetEventFilter(DropWindowEvents, nullptr);
        // What the display says about the new window comes first and goes.
        for (int i = 0; i < 5; ++i) {
            Engine::GameWindow::PumpEvents();
            SDL_Delay(10);
        }
        Engine::Input::EndFrame();
    }
    void TearDown() override {
        SDL_SetEventFilter(nullptr, nullptr);
        Engine::GameWindow::Close();
        RateUsPopup::TearDown();
    }

    static void PushText(const std::string& text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text.c_str(), sizeof event.text.text);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void PushBackspace() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = SDLK_BACKSPACE;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
};

TEST_F(RateUsFeedbackInTheWindow, TypedTextReachesTheFocusedFieldAndARefusedCharacterLeavesItsText) {
    auto popup = Open();
    Click(popup->starButtons[2].button);
    Click(popup->rateStateButton.activeButton);
    Frames(33);
    ASSERT_TRUE(popup->inputField->isFocused());

    PushText("ab");
    Frames(1);  // the frame's start pumps the window's events into the input
    EXPECT_EQ(popup->inputField->text(), "ab");
    EXPECT_TRUE(popup->sendFeedbackStateButton.IsUsable());

    PushText("  c");  // the second space is refused, the rest goes on
    Frames(1);
    EXPECT_EQ(popup->inputField->text(), "ab c");

    PushText("!");
    Frames(1);
    EXPECT_EQ(popup->inputField->text(), "ab c");  // refused: the previous text stays

    PushBackspace();
    Frames(1);
    EXPECT_EQ(popup->inputField->text(), "ab ");
}

}  // namespace
