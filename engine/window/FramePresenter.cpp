// The render hook of a player run and the screenshot files it leaves.
#include "engine/window/FramePresenter.h"

#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/QuitSignals.h"
#include "engine/loop/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/window/GameWindow.h"
#include "engine/window/ScreenFrame.h"

namespace Engine {

namespace {

struct PresenterState {
    HookId hook = 0;
    std::string path;
    std::optional<int> every;
    Ref<RenderTexture> shot;  // the picture to save: the frame as shown, opaque
    bool shotIsLast = false;  // shot holds the last frame drawn
};

PresenterState& State() {
    static PresenterState state;
    return state;
}

// The state's shot texture at the frame's size.
RenderTexture& Shot(PresenterState& state, const RenderTexture& frame) {
    RenderTexture* shot = state.shot.Get();
    if (!shot || shot->width() != frame.width() || shot->height() != frame.height()) {
        state.shot = Object::Create<RenderTexture>(frame.width(), frame.height(), 0);
        state.shot->SetName("Screenshot");
        shot = state.shot.Get();
    }
    return *shot;
}

// The screen has no transparency: whatever alpha the cameras left, the player sees the colour.
void MakeOpaque(RenderTexture& shot) {
    std::span<uint8_t> pixels = shot.colorBuffer();
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
}

void CopyFrame(PresenterState& state, const RenderTexture& frame) {
    RenderTexture& shot = Shot(state, frame);
    std::span<uint8_t> pixels = shot.colorBuffer();
    std::memcpy(pixels.data(), frame.colorBuffer().data(), pixels.size());
    MakeOpaque(shot);
}

void OnRender() {
    PresenterState& state = State();
    // A headless run that saves no screenshot shows its frames to nobody: only the interface is laid out, as a
    // drawn frame's would be, since the game reads laid-out places.
    if (state.path.empty() && !GameWindow::isOpen()) {
        Canvas::ForceUpdateCanvases();
        return;
    }
    Ref<RenderTexture> frame = ScreenFrame::Render();
    const int number = Time::frameCount();
    const bool due = state.every && number % *state.every == 0;
    const bool last = Application::quitRequested() || QuitSignals::Received() != 0;
    const bool wanted = !state.path.empty() && (due || last);
    bool readBack = false;
    if (GameWindow::isOpen()) {
        readBack = GameWindow::Present(*frame, wanted ? &Shot(state, *frame) : nullptr) && wanted;
        if (readBack) MakeOpaque(*state.shot);
    }
    state.shotIsLast = wanted;
    if (!wanted) return;
    if (!readBack) CopyFrame(state, *frame);
    if (due) state.shot->WritePng(FramePresenter::NumberedPath(state.path, number));
}

}  // namespace

void FramePresenter::Install(std::string screenshotPath, std::optional<int> every) {
    PresenterState& state = State();
    EngineHooks::Remove(state.hook);
    state = PresenterState{};
    state.path = std::move(screenshotPath);
    state.every = every;
    state.hook = EngineHooks::AddRenderHook(&OnRender);
}

bool FramePresenter::Finish(std::string& error) {
    PresenterState& state = State();
    EngineHooks::Remove(state.hook);
    state.hook = 0;
    bool written = true;
    if (!state.path.empty()) {
        Ref<RenderTexture> frame = ScreenFrame::texture();
        if (!state.shotIsLast && frame) CopyFrame(state, *frame);
        if (state.shot && !state.shot->WritePng(state.path)) {
            error = "cannot write the screenshot '" + state.path + "'";
            written = false;
        }
    }
    state = PresenterState{};
    return written;
}

std::string FramePresenter::NumberedPath(const std::string& path, int frame) {
    const std::filesystem::path file(path);
    const std::string numbered = file.stem().string() + "-" + std::to_string(frame) + file.extension().string();
    return (file.parent_path() / numbered).string();
}

}  // namespace Engine
