// SDL2 window, renderer and event translation.
#include "engine/window/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "engine/window/SdlKeys.h"

namespace Engine {

namespace {

// Runs the desktop window through SDL, with all its state in one WindowState that lasts for the
// whole process. Open creates the window and renderer and registers a frame-start hook; the hook
// calls PumpEvents, which drains SDL's queue and passes each event on to Input, FrameLoop or
// Application. Present uploads a finished frame into a streaming texture and draws it letterboxed.
// Pointer positions and the picture use the same viewport, so a click lands on the pixel drawn
// under it. Close undoes Open and also cleans up after an Open that failed halfway.
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    // Written by Open and left alone by Close, so it still holds the last opening's value
    // afterwards.
    float scale = 1.0f;
    HookId pumpHook = 0;
    // Kept apart from window because video can start and window creation still fail; Close must
    // then shut video down all the same.
    bool videoStarted = false;
    bool focused = true;
    bool minimized = false;
    bool away = false;  // what the game was last told: focus lost and paused
    // True between a left press and its release; turns mouse motion into touch moves and filters
    // out unpaired button events.
    bool fingerDown = false;
};

WindowState& State() {
    static WindowState state;
    return state;
}

// Works in renderer pixels and is computed afresh on each call, so a resize needs no event
// handling. If the size query fails, the zeros are raised to one pixel by WindowFit::Viewport.
WindowRect CurrentViewport(const WindowState& state) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(state.renderer, &width, &height);
    return WindowFit::Viewport(width, height, Screen::width(), Screen::height());
}

Vector2 ScreenPoint(const WindowState& state, int x, int y) {
    // Events count in window coordinates, which differ from the renderer's pixels on a high-density display.
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(state.window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(state.renderer, &outputWidth, &outputHeight);
    // Ratio of renderer pixels to window units: a window 540 units wide with 1080 pixels of output
    // gives 2, so an event at x 100 becomes pixel 200. A zero window size falls back to 1 instead
    // of dividing by zero.
    const float sx = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1.0f;
    return WindowFit::ToScreen(static_cast<float>(x) * sx, static_cast<float>(y) * sy, CurrentViewport(state),
                               Screen::width(), Screen::height());
}

// Losing focus and minimising both mean the player has left the game: focus first, then pause, as on the
// phone; coming back undoes them in the other order.
void TellAway(WindowState& state) {
    const bool away = !state.focused || state.minimized;
    // Minimising may bring both a focus loss and a minimise event. The first one changes away and
    // notifies the game; the second finds it already set and sends nothing. The game returns only
    // when the window is both focused and not minimised.
    if (away == state.away) return;
    state.away = away;
    if (away) {
        FrameLoop::SendApplicationFocus(false);
        FrameLoop::SendApplicationPause(true);
    } else {
        FrameLoop::SendApplicationPause(false);
        FrameLoop::SendApplicationFocus(true);
    }
}

void OnWindowEvent(WindowState& state, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Application::Quit(0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            state.focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            state.focused = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            state.minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so this ends the minimised state as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
            state.minimized = false;
            break;
        default:
            break;
    }
    // Runs after every window event, including those that change neither flag; TellAway itself
    // drops the calls that change nothing.
    TellAway(state);
}

void OnMouseButton(WindowState& state, const SDL_MouseButtonEvent& event, bool down) {
    const Vector2 point = ScreenPoint(state, event.x, event.y);
    // The position goes in before the button, so the press is handled with the pointer already at
    // the clicked point.
    Input::InjectMousePosition(Vector3(point.x, point.y, 0.0f));
    if (event.button == SDL_BUTTON_LEFT) {
        // Keeps touch 0 strictly alternating between Began and Ended: a release whose press never
        // reached this window, or a second press in a row, is dropped.
        if (down == state.fingerDown) return;
        state.fingerDown = down;
        Input::InjectTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, point);
        // The touch already plays button 0 unless the game turned that off.
        if (!Input::simulateMouseWithTouches()) Input::InjectMouseButton(0, down);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        Input::InjectMouseButton(1, down);
    } else if (event.button == SDL_BUTTON_MIDDLE) {
        Input::InjectMouseButton(2, down);
    }
}

void OnKey(const SDL_KeyboardEvent& event, bool down) {
    const KeyCode key = SdlKeys::ToKeyCode(event.keysym.sym);
    // SDL sends no text event for Backspace or Return, so they are fed in as characters here. This
    // comes before the repeat check, so holding Backspace keeps deleting while InjectKey sees only
    // the first press.
    if (down && key == KeyCode::Backspace) Input::InjectText("\b");
    if (down && key == KeyCode::Return) Input::InjectText("\n");
    if (event.repeat || key == KeyCode::None) return;
    Input::InjectKey(key, down);
}

// Zeroing the size along with the pointer makes the next Present create a new texture.
void ReleaseTexture(WindowState& state) {
    if (state.texture) SDL_DestroyTexture(state.texture);
    state.texture = nullptr;
    state.textureWidth = 0;
    state.textureHeight = 0;
}

}  // namespace

bool GameWindow::Open(std::string& error, float maxScale) {
    WindowState& state = State();
    // An open window is kept as it is; a different maxScale has no effect until it has been
    // closed.
    if (state.window) return true;
    // The engine's quit signals already close the game at a frame's end; SDL's own would turn them into a close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    state.videoStarted = true;
    // The Screen's own size is the last resort: if both display queries fail, the fit comes out at
    // 1 and only maxScale can reduce it.
    SDL_Rect usable{0, 0, Screen::width(), Screen::height()};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    state.scale = std::min(maxScale, WindowFit::Scale(usable.w, usable.h, Screen::width(), Screen::height()));
    // Adding 0.5 before the cast rounds to the nearest pixel. A 1080 by 1920 screen on a desktop
    // with 1040 usable rows gets scale 0.5417 and a 585 by 1040 window.
    const int width = std::max(1, static_cast<int>(static_cast<float>(Screen::width()) * state.scale + 0.5f));
    const int height = std::max(1, static_cast<int>(static_cast<float>(Screen::height()) * state.scale + 0.5f));
    state.window =
        SDL_CreateWindow(Application::productName().empty() ? "Brewdock" : Application::productName().c_str(),
                         SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (state.window) state.renderer = SDL_CreateRenderer(state.window, -1, 0);
    if (!state.window || !state.renderer) {
        // Copied before Close, whose own SDL calls could replace the message.
        error = SDL_GetError();
        Close();
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first Present.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_StartTextInput();
    // The state outlives a closed window, so flags left from an earlier one are reset before
    // events arrive.
    state.focused = true;
    state.minimized = false;
    state.away = false;
    state.fingerDown = false;
    state.pumpHook = EngineHooks::AddFrameStartHook([] { PumpEvents(); });
    return true;
}

void GameWindow::Close() {
    WindowState& state = State();
    EngineHooks::Remove(state.pumpHook);
    state.pumpHook = 0;
    // Texture, renderer, window, then video: each depends on the next. Destroying the renderer
    // first would free the texture and leave a dangling pointer here.
    ReleaseTexture(state);
    if (state.renderer) SDL_DestroyRenderer(state.renderer);
    state.renderer = nullptr;
    if (state.window) SDL_DestroyWindow(state.window);
    state.window = nullptr;
    // SDL counts subsystem starts, so this must match one successful init; the flag keeps a
    // repeated Close from stopping video that something else started.
    if (state.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.videoStarted = false;
}

bool GameWindow::isOpen() { return State().window != nullptr; }
float GameWindow::scale() { return State().scale; }

void GameWindow::PumpEvents() {
    WindowState& state = State();
    if (!state.window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Application::Quit(0);
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(state, event.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                OnMouseButton(state, event.button, event.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEMOTION: {
                const Vector2 point = ScreenPoint(state, event.motion.x, event.motion.y);
                Input::InjectMousePosition(Vector3(point.x, point.y, 0.0f));
                // Motion without the button held moves only the mouse position, since a finger has
                // no hover.
                if (state.fingerDown) Input::InjectTouch(0, TouchPhase::Moved, point);
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::InjectMouseScroll(Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                OnKey(event.key, event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::InjectText(event.text.text);
                break;
            default:
                break;
        }
    }
}

bool GameWindow::Present(const RenderTexture& frame, RenderTexture* presented) {
    WindowState& state = State();
    if (!state.renderer) return false;
    const int width = frame.width();
    const int height = frame.height();
    // The texture is reused from frame to frame and rebuilt only when the frame's size changes.
    if (!state.texture || state.textureWidth != width || state.textureHeight != height) {
        ReleaseTexture(state);
        state.texture =
            SDL_CreateTexture(state.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!state.texture) return false;
        // Without blending the frame's pixels replace the black background whatever their alpha.
        SDL_SetTextureBlendMode(state.texture, SDL_BLENDMODE_NONE);
        state.textureWidth = width;
        state.textureHeight = height;
    }
    std::span<const uint8_t> pixels = frame.colorBuffer();
    // SDL_UpdateTexture reads height rows of width * 4 bytes without knowing the buffer's length,
    // so a short buffer is refused first.
    if (pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
    SDL_UpdateTexture(state.texture, nullptr, pixels.data(), width * 4);
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    const WindowRect viewport = CurrentViewport(state);
    const SDL_Rect target{viewport.x, viewport.y, viewport.width, viewport.height};
    // The frame's row 0 is its bottom row; the window's is its top.
    SDL_RenderCopyEx(state.renderer, state.texture, nullptr, &target, 0.0, nullptr, SDL_FLIP_VERTICAL);
    // Stays true when no copy is requested, so a plain Present reports success once the picture is
    // drawn.
    bool readBack = true;
    if (presented) {
        readBack = false;
        // Only an unscaled picture matches the frame pixel for pixel; at any other size the copy
        // is skipped, though the window is still updated.
        if (viewport.width == width && viewport.height == height && presented->width() == width &&
            presented->height() == height) {
            std::span<uint8_t> out = presented->colorBuffer();
            const int pitch = width * 4;
            // Must come before SDL_RenderPresent, after which the back buffer's contents are
            // undefined.
            readBack = SDL_RenderReadPixels(state.renderer, &target, SDL_PIXELFORMAT_RGBA32, out.data(), pitch) == 0;
            if (readBack) {
                // Read top row first; the texture keeps its bottom row first.
                std::vector<uint8_t> row(static_cast<size_t>(pitch));
                // Swaps rows from both ends towards the middle. With height 5, rows 0 and 4 and
                // then 1 and 3 change places, and row 2 stays.
                for (int y = 0; y < height / 2; ++y) {
                    uint8_t* a = out.data() + static_cast<size_t>(y) * pitch;
                    uint8_t* b = out.data() + static_cast<size_t>(height - 1 - y) * pitch;
                    std::memcpy(row.data(), a, pitch);
                    std::memcpy(a, b, pitch);
                    std::memcpy(b, row.data(), pitch);
                }
            }
        }
    }
    SDL_RenderPresent(state.renderer);
    return readBack;
}

}  // namespace Engine
