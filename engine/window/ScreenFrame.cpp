// Screen cameras borrow the screen texture as their target for their render, as on the device.
#include "engine/window/ScreenFrame.h"

#include <algorithm>
#include <vector>

#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasRendering.h"

namespace Engine {

namespace {

struct FrameState {
    Ref<RenderTexture> texture;
    std::vector<Ref<Camera>> cameras;
};

FrameState& State() {
    static FrameState state;
    return state;
}

}  // namespace

Ref<RenderTexture> ScreenFrame::Render() {
    FrameState& state = State();
    RenderTexture* screen = state.texture.Get();
    if (!screen || screen->width() != Screen::width() || screen->height() != Screen::height()) {
        state.texture = Object::Create<RenderTexture>(Screen::width(), Screen::height(), 24);
        state.texture->SetName("Screen");
        screen = state.texture.Get();
    }
    screen->Clear(true, true, Color(0.0f, 0.0f, 0.0f, 1.0f));

    state.cameras = Camera::allCameras();
    std::stable_sort(state.cameras.begin(), state.cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth() < b->depth(); });
    for (const Ref<Camera>& camera : state.cameras) {
        if (!camera || camera->targetTexture()) continue;
        camera->SetTargetTexture(state.texture);
        camera->Render();
        // A camera destroyed by its own render has nothing left to restore.
        if (camera) camera->SetTargetTexture({});
    }
    state.cameras.clear();
    UI::CanvasRendering::DrawOverlays(state.texture);
    return state.texture;
}

Ref<RenderTexture> ScreenFrame::texture() { return State().texture; }

}  // namespace Engine
