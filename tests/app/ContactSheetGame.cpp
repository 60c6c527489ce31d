// Starting the game the executable's way, and drawing a frame only when it is taken.
#include "tests/app/ContactSheetGame.h"

#include "app/Autoplay.h"
#include "app/GameRegistration.h"
#include "app/StartUpScene.h"
#include "engine/loop/Application.h"
#include "engine/loop/EngineRuntime.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/LaunchOptions.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/window/GameWindow.h"
#include "engine/window/ScreenFrame.h"

// Boots the engine with a fixed seed, opens the window and starts the real game under the scripted
// player, then lets a test step it and take pictures. Start must succeed before frames are stepped
// or captured. It records how far it got in two flags, so that the destructor closes only what was
// opened, the window before the runtime. Stepping runs the game and its layout, while a picture is
// drawn only on capture.
bool ContactSheetGame::Start(const std::string& dataDirectory, int levels, std::string& error) {
    std::optional<Engine::LaunchOptions> options =
        Engine::LaunchOptions::Parse({"--seed", "7", "--data-dir", dataDirectory}, error);
    if (!options || !Engine::EngineRuntime::Boot(*options, Engine::LaunchEnvironment::FromProcess(), error)) {
        return false;
    }
    started = true;
    if (!Engine::GameWindow::Open(error)) return false;
    windowOpen = true;
    // In place of the player's frame presenter, which would draw every frame: the game reads laid-out places.
    layoutHook = Engine::EngineHooks::AddRenderHook([] { Engine::Canvas::ForceUpdateCanvases(); });
    RegisterGame();
    SetAutoplayLevels(levels);
    Engine::FrameLoop::Start(kStartUpSceneName);
    return true;
}

ContactSheetGame::~ContactSheetGame() {
    Engine::EngineHooks::Remove(layoutHook);
    if (windowOpen) Engine::GameWindow::Close();
    if (started) Engine::EngineRuntime::Shutdown();
}

// Each step advances a fixed time, whatever the real clock says. A quit request ends the loop
// early, so fewer than count frames may run.
void ContactSheetGame::Frames(int count) {
    for (int i = 0; i < count && !HasQuit(); ++i) Engine::FrameLoop::Step(Engine::EngineRuntime::kHeadlessFrameSeconds);
}

// Tests the condition before each frame and once more after the last: a limit of 3 allows three
// frames and four checks, and a limit of 0 checks once without stepping. After a quit the result
// is false.
bool ContactSheetGame::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !HasQuit(); ++i) {
        if (done()) return true;
        Frames(1);
    }
    return !HasQuit() && done();
}

void ContactSheetGame::PauseScriptedPlayer(bool paused) {
    if (auto object = Engine::GameObject::Find("Autoplay")) {
        if (auto player = object->GetComponent<Autoplay>()) player->SetEnabled(!paused);
    }
}

bool ContactSheetGame::HasQuit() const { return Engine::Application::quitRequested(); }

const Engine::RenderTexture& ContactSheetGame::Capture() {
    Engine::Ref<Engine::RenderTexture> frame = Engine::ScreenFrame::Render();
    // The texture is kept between calls and replaced only when the frame size changes, so the next
    // capture can overwrite an earlier picture. Copy the first before taking a second to compare.
    if (!shown || shown->width() != frame->width() || shown->height() != frame->height()) {
        shown = Engine::Object::Create<Engine::RenderTexture>(frame->width(), frame->height(), 0);
    }
    if (!Engine::GameWindow::Present(*frame, shown.Get())) return *frame;
    return *shown;
}
