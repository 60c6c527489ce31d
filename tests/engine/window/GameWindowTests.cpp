// The desktop window under a display (./brewdock test runs the suite under xvfb-run): it opens at scale 1 on a
// large enough display and shows the headless frame pixel for pixel; the mouse is the single touch, keys and text
// reach Input, losing focus pauses, and closing quits with the store saved.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/EngineRuntime.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/window/GameWindow.h"
#include "engine/window/ScreenFrame.h"
#include "tests/engine/window/ScreenScene.h"
#include "tests/support/TemporaryFolder.h"

using namespace Engine;

namespace {

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

#define REQUIRE_DISPLAY() \
    if (!HasDisplay()) GTEST_SKIP() << "no display; ./brewdock test runs this under xvfb-run"

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        Input::Reset();
        std::string error;
        ASSERT_TRUE(GameWindow::Open(error)) << error;
        // What the display says about the new window (the pointer entering it, focus) comes first and goes.
        for (int i = 0; i < 5; ++i) {
            GameWindow::PumpEvents();
            SDL_Delay(10);
        }
        Input::Reset();
    }
    void TearDown() override {
        GameWindow::Close();
        Input::Reset();
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event MouseButton(bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static void Frame() { FrameLoop::Step(1.0f / 60.0f); }
    // The window's events as the next frame's input; the frame's per-frame reset is EndFrame.
    static void Events() { GameWindow::PumpEvents(); }
    static void ExpectAt(Vector2 actual, float x, float y) {
        EXPECT_NEAR(actual.x, x, 1e-3f);
        EXPECT_NEAR(actual.y, y, 1e-3f);
    }

    TestWorld world;
};

TEST_F(GameWindowTest, AtScaleOneTheWindowShowsTheHeadlessFramePixelForPixel) {
    if (GameWindow::scale() < 1.0f) GTEST_SKIP() << "the display is smaller than 1080 x 1920";
    ScreenScene::Build();
    for (int i = 0; i < 3; ++i) Frame();
    Ref<RenderTexture> frame = ScreenFrame::Render();
    auto shown = Object::Create<RenderTexture>(frame->width(), frame->height(), 0);
    ASSERT_TRUE(GameWindow::Present(*frame, shown.Get()));

    const auto expected = frame->colorBuffer();
    const auto actual = shown->colorBuffer();
    ASSERT_EQ(expected.size(), actual.size());
    size_t differing = 0;
    for (size_t i = 0; i < expected.size(); i += 4) {
        if (expected[i] != actual[i] || expected[i + 1] != actual[i + 1] || expected[i + 2] != actual[i + 2]) {
            ++differing;
        }
    }
    EXPECT_EQ(differing, 0u);
}

TEST_F(GameWindowTest, TheMouseIsTheSingleTouchAndButtonZero) {
    if (GameWindow::scale() < 1.0f) GTEST_SKIP() << "the display is smaller than 1080 x 1920";
    Push(MouseButton(true, 100, 1919));
    Events();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    ExpectAt(Input::GetTouch(0).position, 100.5f, 0.5f);  // the bottom row of the window
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::EndFrame();

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 919;
    motion.motion.state = SDL_BUTTON_LMASK;
    Push(motion);
    Events();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    ExpectAt(Input::GetTouch(0).position, 300.5f, 1000.5f);
    ExpectAt(Vector2(Input::mousePosition().x, Input::mousePosition().y), 300.5f, 1000.5f);
    Input::EndFrame();

    Push(MouseButton(false, 300, 919));
    Events();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::EndFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(GameWindowTest, KeysAndTypedTextReachInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_o;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "caf\xc3\xa9", sizeof text.text.text);
    Push(text);
    SDL_Event backspace = key;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    Push(backspace);
    Events();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::O));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_EQ(Input::inputString(), "caf\xc3\xa9\b");
    Input::EndFrame();

    key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    Push(key);
    Events();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::O));
}

// Other tests' windows open on the same display while the suite runs in parallel and take the focus at any moment;
// only the events this test pushes (window 0) may reach the game here.
int KeepOnlyPushedWindowEvents(void*, SDL_Event* event) {
    return event->type != SDL_WINDOWEVENT || event->window.windowID == 0;
}

TEST_F(GameWindowTest, LosingFocusSendsFocusThenPauseAndComingBackUndoesThem) {
    SDL_SetEventFilter(KeepOnlyPushedWindowEvents, nullptr);
    struct ClearFilter {
        ~ClearFilter() { SDL_SetEventFilter(nullptr, nullptr); }
    } clearFilter;
    SDL_FlushEvent(SDL_WINDOWEVENT);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // The display may have taken the focus away already while the window opened: start from a window in front.
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(event);
    event.window.event = SDL_WINDOWEVENT_RESTORED;
    Push(event);
    Frame();
    std::vector<std::string> told;
    EngineHooks::AddFocusHook([&](bool focused) { told.push_back(focused ? "focus" : "unfocus"); });
    EngineHooks::AddPauseHook([&](bool paused) { told.push_back(paused ? "pause" : "resume"); });
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;  // already away: nothing more
    Push(event);
    Frame();
    EXPECT_EQ(told, (std::vector<std::string>{"unfocus", "pause"}));
    EXPECT_FALSE(Application::isFocused());

    event.window.event = SDL_WINDOWEVENT_RESTORED;
    Push(event);
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(event);
    Frame();
    EXPECT_EQ(told, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
}

// Sets a value in the store on its second frame, then closes the window as the player would.
class CloseAfterAWrite : public SceneComponent {
protected:
    void Update() override {
        if (++frames != 2) return;
        PlayerPrefs::SetString("order", "flat white");
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&close);
    }
    int frames = 0;
};

TEST(GameWindowRun, ClosingTheWindowQuitsAndTheStoreKeepsWhatWasSet) {
    REQUIRE_DISPLAY();
    World::ResetForTests();
    TestSupport::TemporaryFolder folder{"window"};
    const std::string save = (folder.path() / "save").string();
    std::ostringstream out;
    std::ostringstream err;
    int code = EngineRuntime::Main(
        {"--data-dir", save}, LaunchEnvironment{},
        [] {
            SceneManager::RegisterScene("Boot", [] { GameObject::Create("Closer")->AddComponent<CloseAfterAWrite>(); });
        },
        "Boot", out, err);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(err.str().find("cannot open the window"), std::string::npos) << err.str();
    EXPECT_NE(out.str().find("brewdock: ran 3 frames in the window ("), std::string::npos) << out.str();
    EXPECT_FALSE(GameWindow::isOpen());

    PlayerPrefs::Open(save);
    EXPECT_EQ(PlayerPrefs::GetString("order"), "flat white");
    PlayerPrefs::Close();
    World::ResetForTests();
}

}  // namespace
