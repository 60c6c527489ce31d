// Input state: injected events wait in a queue and are folded into a frame's state when the frame first looks.
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/errors/Exception.h"

namespace Engine {

namespace {

// Turns injected key, mouse, text and touch events into a state that lasts one frame. The Inject
// methods append to a locked queue; the first query of a frame, BeginFrame or EndFrame drains it
// into the shared state, and later queries in that frame read the same result. EndFrame then drops
// the edges, scroll, text and lifted touches. Events injected after the drain show in the next
// frame, as do touch events carried over because they would hide an earlier phase.
constexpr int MouseButtonCount = 3;
// Bits of one key's or button's flags. Held lasts from frame to frame, while Pressed and Released
// mark changes within a frame and are masked off by EndFrame.
constexpr uint8_t Held = 1, Pressed = 2, Released = 4;

struct InputEvent {
    enum class Kind { Key, MouseButton, MousePosition, MouseScroll, Text, Touch };
    explicit InputEvent(Kind kind) : kind(kind) {}

    Kind kind;
    int code = 0;  // key code, button or finger id
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector3 position;  // also the scroll delta
    std::string text;
};

struct TrackedTouch {
    Touch touch;
    Vector2 frameStart;  // position when the frame began, for deltaPosition
};

// The mutex covers the queue alone. Everything else is touched without a lock, so queries and
// settings belong to the main thread even though injection may come from another.
struct State {
    std::mutex queueMutex;
    std::vector<InputEvent> queue;  // guarded by queueMutex

    // Main thread only.
    std::vector<InputEvent> batch, carried;
    std::vector<int> deferredFingers;  // fingers whose remaining events this frame wait for the next
    std::vector<int> ignoredFingers;   // landed while multi-touch was off and another finger was down
    std::vector<TrackedTouch> touches;
    std::array<uint8_t, KeyCodeCount> keys{};
    std::array<uint8_t, MouseButtonCount> buttons{};
    Vector3 mouse;
    Vector2 scroll;     // this frame's
    std::string typed;  // this frame's
    bool mouseSeen = false;
    bool multiTouch = true;
    bool simulateMouse = true;
    bool touchHoldsButton = false;  // button 0 is down because of the first touch
    bool suppressed = false;
    bool frameOpen = false;  // the queue has been folded in for this frame
};

State& TheState() {
    // Allocated once and never deleted, so it can still be used while other static objects are
    // destroyed at exit.
    static State* state = new State();
    return *state;
}

void CheckButton(int button) {
    if (button < 0 || button >= MouseButtonCount)
        throw Core::ArgumentOutOfRangeException("button", "Invalid mouse button index.");
}

void Enqueue(const InputEvent& event) {
    State& state = TheState();
    std::lock_guard lock(state.queueMutex);
    state.queue.push_back(event);
}

// Sets an edge only when the held state changes, so repeated downs or ups do nothing. A press and
// release within one frame goes from 0 to 3 to 6: both edges are reported, though the key is no
// longer held.
void ApplyPress(uint8_t& flags, bool down) {
    if (down && !(flags & Held)) flags = static_cast<uint8_t>(flags | Held | Pressed);
    if (!down && (flags & Held)) flags = static_cast<uint8_t>((flags & ~Held) | Released);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

TrackedTouch* FindTouch(State& state, int fingerId) {
    for (TrackedTouch& tracked : state.touches)
        if (tracked.touch.fingerId == fingerId) return &tracked;
    return nullptr;
}

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// False when the event must wait for the next frame.
bool ApplyTouch(State& state, const InputEvent& event) {
    int finger = event.code;
    Vector2 position(event.position.x, event.position.y);
    TrackedTouch* tracked = FindTouch(state, finger);
    bool ignored = Contains(state.ignoredFingers, finger);
    switch (event.phase) {
        case TouchPhase::Began:
            if (tracked) {
                // The earlier landing or lift has not had its own frame yet, so this landing waits
                // instead of overwriting it.
                if (tracked->touch.phase == TouchPhase::Began || HasEnded(tracked->touch)) return false;
                // A finger that lands again without having lifted starts over.
                tracked->touch = Touch{finger, position, Vector2(), TouchPhase::Began};
                return true;
            }
            // A new landing ends the finger's ignored state; the multi-touch check below then
            // decides afresh.
            if (ignored)
                state.ignoredFingers.erase(std::find(state.ignoredFingers.begin(), state.ignoredFingers.end(), finger));
            if (!state.multiTouch && !state.touches.empty()) {
                bool anyDown = std::any_of(state.touches.begin(), state.touches.end(),
                                           [](const TrackedTouch& t) { return !HasEnded(t.touch); });
                if (anyDown) {
                    // The finger is remembered so that its lift can be matched later. Its moves
                    // find no tracked touch and have no effect.
                    state.ignoredFingers.push_back(finger);
                    return true;
                }
                return false;  // the only finger lifts this frame; the new one shows from the next
            }
            state.touches.push_back(TrackedTouch{Touch{finger, position, Vector2(), TouchPhase::Began}, position});
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!tracked || HasEnded(tracked->touch)) return true;
            // Nothing to record: EndFrame already marks touches that stay down as stationary.
            if (event.phase == TouchPhase::Stationary) return true;
            tracked->touch.position = position;
            // A move in the landing frame updates the position but keeps the Began phase, so the
            // landing is still reported.
            if (tracked->touch.phase != TouchPhase::Began) {
                // Measured from the start of the frame, so several moves add up: from 10 to 12 to
                // 15 gives a delta of 5, not 3.
                tracked->touch.deltaPosition = position - tracked->frameStart;
                tracked->touch.phase = TouchPhase::Moved;
            }
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (ignored) {
                state.ignoredFingers.erase(std::find(state.ignoredFingers.begin(), state.ignoredFingers.end(), finger));
                return true;
            }
            if (!tracked || HasEnded(tracked->touch)) return true;
            if (tracked->touch.phase == TouchPhase::Began) return false;  // let the begin be seen first
            tracked->touch.position = position;
            tracked->touch.deltaPosition = position - tracked->frameStart;
            tracked->touch.phase = event.phase;
            return true;
    }
    return true;
}

void Apply(State& state, const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Key:
            // The index needs no check here, because InjectKey and InjectMouseButton turn bad
            // codes away before queueing.
            ApplyPress(state.keys[static_cast<size_t>(event.code)], event.down);
            break;
        case InputEvent::Kind::MouseButton:
            ApplyPress(state.buttons[static_cast<size_t>(event.code)], event.down);
            state.mouseSeen = true;
            break;
        case InputEvent::Kind::MousePosition:
            state.mouse = event.position;
            state.mouseSeen = true;
            break;
        case InputEvent::Kind::MouseScroll:
            state.scroll += Vector2(event.position.x, event.position.y);
            state.mouseSeen = true;
            break;
        case InputEvent::Kind::Text:
            state.typed += event.text;
            break;
        case InputEvent::Kind::Touch:
            // Once one event of a finger waits, its later ones must wait too, or they would
            // overtake it. Landing, lift and landing queued together take three frames: the first
            // shows Began, the second Ended, the third Began again. Other fingers are not held up.
            if (Contains(state.deferredFingers, event.code) || !ApplyTouch(state, event)) {
                if (!Contains(state.deferredFingers, event.code)) state.deferredFingers.push_back(event.code);
                state.carried.push_back(event);
            }
            break;
    }
}

// The first reported touch plays mouse button 0 and the pointer, as a phone's engine does.
void SimulateMouse(State& state) {
    if (!state.simulateMouse || state.touches.empty()) return;
    // Touches keep their landing order, so the front one is the oldest. When it is removed, the
    // next finger down takes over the pointer.
    const Touch& first = state.touches.front().touch;
    state.mouse = Vector3(first.position.x, first.position.y, 0.0f);
    // Only a landing presses the button. A second finger that moves to the front after the first
    // has lifted is past Began, so it moves the pointer without pressing.
    if (first.phase == TouchPhase::Began && !state.touchHoldsButton) {
        ApplyPress(state.buttons[0], true);
        state.touchHoldsButton = true;
    } else if (HasEnded(first) && state.touchHoldsButton) {
        ApplyPress(state.buttons[0], false);
        state.touchHoldsButton = false;
    }
}

// Folds the queued events into this frame's state, once per frame, at the frame's first look at input.
void OpenFrame(State& state) {
    if (state.frameOpen) return;
    // Set before the events are applied; until EndFrame clears it, further queries leave the queue
    // alone.
    state.frameOpen = true;
    {
        std::lock_guard lock(state.queueMutex);
        // The batch is empty at this point, so the swap empties the queue and holds the lock only
        // briefly. Applying the events then does not block injecting threads.
        state.batch.swap(state.queue);
    }
    state.deferredFingers.clear();
    state.carried.clear();
    for (const InputEvent& event : state.batch) Apply(state, event);
    state.batch.clear();
    // Runs after the whole batch, so a reported touch has the last word on the pointer position
    // over mouse events in the same frame.
    SimulateMouse(state);
    if (!state.carried.empty()) {
        std::lock_guard lock(state.queueMutex);
        // Carried events go in front because other threads may have queued newer ones meanwhile,
        // and a finger's events must stay in order.
        state.queue.insert(state.queue.begin(), state.carried.begin(), state.carried.end());
    }
}

State& OpenState() {
    State& state = TheState();
    OpenFrame(state);
    return state;
}

int ReportedTouchCount(const State& state) {
    if (state.suppressed) return 0;
    int count = static_cast<int>(state.touches.size());
    // With multi-touch off, fingers tracked from before the switch stay in the list, but only the
    // oldest is reported.
    return state.multiTouch ? count : std::min(count, 1);
}

uint8_t KeyFlags(KeyCode key) {
    State& state = OpenState();
    int code = static_cast<int>(key);
    // The frame is opened before this test, so even a query for an invalid key fixes the frame's
    // input.
    if (state.suppressed || code < 0 || code >= KeyCodeCount) return 0;
    return state.keys[static_cast<size_t>(code)];
}

uint8_t ButtonFlags(int button) {
    CheckButton(button);
    State& state = OpenState();
    return state.suppressed ? 0 : state.buttons[static_cast<size_t>(button)];
}

}  // namespace

void Input::BeginFrame() { OpenFrame(TheState()); }

void Input::EndFrame() {
    State& state = TheState();
    // A frame nobody looked at still takes its events, so an edge never outlives the frame it belongs to.
    OpenFrame(state);
    // The next query or BeginFrame will drain the queue again. This must follow the OpenFrame
    // above, which would otherwise set the flag once more.
    state.frameOpen = false;
    state.suppressed = false;
    // Keeps keys that are still down and clears their Pressed and Released edges, so each edge is
    // seen in one frame only.
    for (uint8_t& flags : state.keys) flags &= Held;
    for (uint8_t& flags : state.buttons) flags &= Held;
    state.scroll = Vector2();
    state.typed.clear();
    // Lifted touches stay listed through the frame that reports their end and go here, which frees
    // the finger id for a new landing.
    state.touches.erase(std::remove_if(state.touches.begin(), state.touches.end(),
                                       [](const TrackedTouch& t) { return HasEnded(t.touch); }),
                        state.touches.end());
    for (TrackedTouch& tracked : state.touches) {
        // The next frame's deltas start from here. A finger with no move in that frame then
        // reports Stationary with a zero delta.
        tracked.frameStart = tracked.touch.position;
        tracked.touch.deltaPosition = Vector2();
        tracked.touch.phase = TouchPhase::Stationary;
    }
}

void Input::Reset() {
    State& state = TheState();
    {
        // Only the queue needs the lock. An event injected by another thread after this block
        // survives the reset and shows in the next frame opened.
        std::lock_guard lock(state.queueMutex);
        state.queue.clear();
    }
    state.batch.clear();
    state.carried.clear();
    state.deferredFingers.clear();
    state.ignoredFingers.clear();
    state.touches.clear();
    state.keys.fill(0);
    state.buttons.fill(0);
    state.mouse = Vector3();
    state.scroll = Vector2();
    state.typed.clear();
    state.mouseSeen = false;
    state.multiTouch = true;
    state.simulateMouse = true;
    state.touchHoldsButton = false;
    state.suppressed = false;
    state.frameOpen = false;
}

// Opens the frame first, so events already queued are folded in and hidden with the rest. Hiding
// lasts until EndFrame and leaves the stored state as it was: a key still held then reads as held
// in the next frame, but a press made in this one is lost. The pointer position and mousePresent
// are not hidden.
void Input::ResetInputAxes() { OpenState().suppressed = true; }

int Input::touchCount() { return ReportedTouchCount(OpenState()); }

Touch Input::GetTouch(int index) {
    // The index is checked against the reported count, not the list size, so hidden touches cannot
    // be fetched. Indexes shift as earlier touches lift; fingerId is what identifies a finger
    // between frames.
    const State& state = OpenState();
    if (index < 0 || index >= ReportedTouchCount(state))
        throw Core::ArgumentOutOfRangeException("index", "Index out of bounds.");
    return state.touches[static_cast<size_t>(index)].touch;
}

bool Input::multiTouchEnabled() { return TheState().multiTouch; }
// Acts at once on the reported count. For landings it applies when the queue is drained, so it
// also governs events that were injected earlier but not yet folded in.
void Input::SetMultiTouchEnabled(bool enabled) { TheState().multiTouch = enabled; }
bool Input::simulateMouseWithTouches() { return TheState().simulateMouse; }
// Switching this off while a touch holds button 0 leaves the button down, since the release is
// also made by the simulation.
void Input::SetSimulateMouseWithTouches(bool enabled) { TheState().simulateMouse = enabled; }

bool Input::GetMouseButtonDown(int button) { return ButtonFlags(button) & Pressed; }
bool Input::GetMouseButton(int button) { return ButtonFlags(button) & Held; }
bool Input::GetMouseButtonUp(int button) { return ButtonFlags(button) & Released; }
// Still reported after ResetInputAxes, unlike scroll, keys, buttons and touches.
Vector3 Input::mousePosition() { return OpenState().mouse; }

Vector2 Input::mouseScrollDelta() {
    const State& state = OpenState();
    return state.suppressed ? Vector2() : state.scroll;
}

bool Input::mousePresent() { return OpenState().mouseSeen; }

std::string Input::inputString() {
    const State& state = OpenState();
    return state.suppressed ? std::string() : state.typed;
}

bool Input::GetKeyDown(KeyCode key) { return KeyFlags(key) & Pressed; }
bool Input::GetKey(KeyCode key) { return KeyFlags(key) & Held; }
bool Input::GetKeyUp(KeyCode key) { return KeyFlags(key) & Released; }

void Input::InjectKey(KeyCode key, bool down) {
    int code = static_cast<int>(key);
    if (code <= 0 || code >= KeyCodeCount) return;  // KeyCode::None and codes outside the table press nothing
    InputEvent event(InputEvent::Kind::Key);
    event.code = code;
    event.down = down;
    Enqueue(event);
}

void Input::InjectMouseButton(int button, bool down) {
    // A bad button throws here, in the injecting call, rather than later when the queue is
    // drained.
    CheckButton(button);
    InputEvent event(InputEvent::Kind::MouseButton);
    event.code = button;
    event.down = down;
    Enqueue(event);
}

void Input::InjectMousePosition(Vector3 position) {
    InputEvent event(InputEvent::Kind::MousePosition);
    // The pointer has no depth, so z is dropped whatever the caller passes.
    event.position = Vector3(position.x, position.y, 0.0f);
    Enqueue(event);
}

void Input::InjectMouseScroll(Vector2 delta) {
    InputEvent event(InputEvent::Kind::MouseScroll);
    event.position = Vector3(delta.x, delta.y, 0.0f);
    Enqueue(event);
}

void Input::InjectText(std::string_view utf8) {
    // Empty text would add nothing to the frame's string, so it takes no place in the queue.
    if (utf8.empty()) return;
    InputEvent event(InputEvent::Kind::Text);
    event.text = std::string(utf8);
    Enqueue(event);
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    InputEvent event(InputEvent::Kind::Touch);
    // The finger id and phase are queued unchecked; whether they fit the tracked touches is
    // settled when the event is applied.
    event.code = fingerId;
    event.phase = phase;
    event.position = Vector3(position.x, position.y, 0.0f);
    Enqueue(event);
}

}  // namespace Engine
