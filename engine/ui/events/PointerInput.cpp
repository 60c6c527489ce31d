// Pointer events in the order a frame delivers them: press or release, then move, then drag, then the wheel.
#include "engine/ui/events/PointerInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/CanvasRaycast.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine::EventSystems::Detail {

namespace {

// Counted from press to press in unscaled time, so a slowed or paused game does not stretch it.
constexpr float kDoubleClickSeconds = 0.3f;

// The nearest object that is both a or one of its ancestors and b or one of its ancestors.
Ref<GameObject> CommonRoot(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    // With no common object, ExitAndEnter climbs all the way to the root on both sides.
    if (!a || !b) return {};
    // Climbing from a and testing all of b's ancestors at each step makes the first match the
    // nearest. If a is itself an ancestor of b, the result is a.
    for (Transform* up = a->transform().Get(); up; up = up->parent().Get()) {
        for (Transform* other = b->transform().Get(); other; other = other->parent().Get()) {
            if (up == other) return up->gameObject();
        }
    }
    return {};
}

}  // namespace

void PointerInput::TakeSample() {
    sampledFrame = Time::frameCount();
    // Starting from defaults drops last frame's hit and its pressed and released flags, which hold
    // for one frame only.
    sample = Sample();
    // A touch hides the mouse completely, and its scrollDelta stays zero. A cancelled touch counts
    // as released, like a lifted one.
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        sample.present = true;
        sample.touch = true;
        sample.pointerId = touch.fingerId;
        sample.position = touch.position;
        sample.pressed = touch.phase == TouchPhase::Began;
        sample.released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    } else if (Input::mousePresent()) {
        const Vector3 mouse = Input::mousePosition();
        sample.present = true;
        sample.pointerId = -1;
        sample.position = Vector2(mouse.x, mouse.y);
        sample.pressed = Input::GetMouseButtonDown(0);
        sample.released = Input::GetMouseButtonUp(0);
        sample.scrollDelta = Input::mouseScrollDelta();
    }
    if (!sample.present) return;
    // The drawing lists say what lies on top; elements added or moved since the last drawing count too.
    Canvas::ForceUpdateCanvases();
    CanvasRaycast::RaycastAll(sample.position, hits);
    // The hits come topmost first, so the front one is what the pointer is over.
    if (!hits.empty()) sample.hit = hits.front();
}

const PointerInput::Sample& PointerInput::FrameSample() {
    if (sampledFrame != Time::frameCount()) TakeSample();
    return sample;
}

void PointerInput::Process(EventSystem& system) {
    FrameSample();  // the same ray an earlier question of this frame was answered with
    // A change of pointer, say from the mouse (-1) to finger 0, ends the old one's drag and hover
    // before data for the new one is made.
    if (data && (!sample.present || data->pointerId != sample.pointerId)) Release();
    if (!sample.present) return;
    if (!data) {
        data = std::make_shared<PointerEventData>(Ref<EventSystem>(&system));
        data->pointerId = sample.pointerId;
        // Starting at the sampled position makes the first delta zero instead of a jump from the
        // origin.
        data->position = sample.position;
    }
    const std::shared_ptr<PointerEventData> keep = data;
    PointerEventData& pointer = *keep;
    // Any handler below may disable the event system, which calls Release() and empties data. Each
    // step that ran handlers is followed by this test, and keep holds the object alive until then.
    const auto released = [&] { return data != keep; };
    pointer.Reset();
    // Must come before the position is overwritten: from (100, 50) to (104, 47) gives (4, -3).
    pointer.delta = sample.position - pointer.position;
    pointer.position = sample.position;
    pointer.scrollDelta = sample.scrollDelta;
    pointer.button = PointerEventData::InputButton::Left;
    pointer.pointerCurrentRaycast = sample.hit;
    const Ref<GameObject> over = sample.hit.gameObject;

    // Press comes before release, so a mouse button that goes down and up within one frame still
    // gives down, up and click.
    if (sample.pressed) Press(system, pointer, over, sample.touch);
    if (released()) return;
    if (sample.released) {
        Lift(pointer, over, sample.touch);
        if (sample.touch) {
            data.reset();  // a lifted finger is gone; the next press is a new pointer
            return;
        }
    }
    if (released()) return;
    // For a finger that has just pressed, Press has already entered this target, and the call
    // returns without events.
    ExitAndEnter(pointer, over);
    if (released()) return;
    Drag(system, pointer);
    if (released() || !pointer.IsScrolling()) return;
    const Ref<GameObject> target = ExecuteEvents::GetEventHandler<IScrollHandler>(over);
    ExecuteEvents::ExecuteHierarchy(target, pointer, ExecuteEvents::scrollHandler);
}

void PointerInput::Press(EventSystem& system, PointerEventData& pointer, const Ref<GameObject>& over, bool touch) {
    pointer.eligibleForClick = true;
    // With no movement, Drag returns at once, so a drag cannot begin in the frame of its press,
    // even with a threshold of 0.
    pointer.delta = Vector2::zero;
    pointer.dragging = false;
    // Restored before initializePotentialDrag is sent below, so a handler that waives the
    // threshold does so for this press only.
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;

    // A press anywhere but on the selection (or inside it) ends the selection: a tap beside a field closes it.
    const Ref<GameObject> selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // This only clears. Selecting the pressed object is left to its handlers. A press on a child
    // of the selection finds the selection as nearest select handler and leaves it alone.
    if (selectable != system.currentSelectedGameObject()) system.SetSelectedGameObject({}, pointer);
    // A finger has not hovered before it lands, so its enter is sent here to come ahead of the
    // down.
    if (touch) ExitAndEnter(pointer, over);

    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy(over, pointer, ExecuteEvents::pointerDownHandler);
    // An element that handles clicks but not downs must still become pointerPress, or Lift would
    // never click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    // Lift has moved the previous element into lastPress. Mouse presses on one element at 1.0, 1.2
    // and 1.4 seconds count 1, 2, 3, and another at 2.0 counts 1 again.
    if (pressed && pressed == pointer.lastPress) {
        pointer.clickCount = now - pointer.clickTime < kDoubleClickSeconds ? pointer.clickCount + 1 : 1;
    } else {
        pointer.clickCount = 1;
    }
    // Has to follow the count: pointerPress is normally empty here, and SetPress moves that empty
    // value into lastPress.
    SetPress(pointer, pressed);
    pointer.rawPointerPress = over;
    pointer.clickTime = now;

    // Looked up apart from the press, so a button inside a draggable area can be pressed while the
    // area is the drag candidate.
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (pointer.pointerDrag) {
        ExecuteEvents::Execute(pointer.pointerDrag, pointer, ExecuteEvents::initializePotentialDrag);
    }
}

void PointerInput::Lift(PointerEventData& pointer, const Ref<GameObject>& over, bool touch) {
    // The up goes to the element that took the press, wherever the pointer is now.
    ExecuteEvents::Execute(pointer.pointerPress, pointer, ExecuteEvents::pointerUpHandler);
    const Ref<GameObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to find the same object as its nearest click handler. Eligibility
    // is lost when a drag by a different object takes the press over.
    if (pointer.pointerPress && pointer.pointerPress == clickHandler && pointer.eligibleForClick) {
        ExecuteEvents::Execute(pointer.pointerPress, pointer, ExecuteEvents::pointerClickHandler);
    }
    pointer.eligibleForClick = false;
    // This also records the element in lastPress for the next press to compare with.
    SetPress(pointer, {});
    pointer.rawPointerPress = {};
    if (pointer.pointerDrag && pointer.dragging) {
        ExecuteEvents::Execute(pointer.pointerDrag, pointer, ExecuteEvents::endDragHandler);
    }
    pointer.dragging = false;
    pointer.pointerDrag = {};
    // The mouse keeps its hover after a release, but a lifted finger is over nothing.
    if (touch) ExitAndEnter(pointer, {});
}

void PointerInput::Drag(EventSystem& system, PointerEventData& pointer) {
    if (!pointer.IsPointerMoving() || !pointer.pointerDrag) return;
    if (!pointer.dragging) {
        const float threshold = static_cast<float>(system.pixelDragThreshold());
        // Squares are compared, measured from where the press began. With a threshold of 10, an
        // offset of (6, 8) gives 100 and starts the drag, while (6, 7) gives 85 and does not.
        const bool farEnough = (pointer.pressPosition - pointer.position).sqrMagnitude() >= threshold * threshold;
        if (!pointer.useDragThreshold || farEnough) {
            ExecuteEvents::Execute(pointer.pointerDrag, pointer, ExecuteEvents::beginDragHandler);
            // Set after the begin handlers, which therefore still read dragging as false. The same
            // frame goes on to send the first drag event.
            pointer.dragging = true;
        }
    }
    if (!pointer.dragging) return;
    // A drag takes the press over: the element pressed hears its up now and no click follows.
    if (pointer.pointerPress != pointer.pointerDrag) {
        // On later frames of the drag pointerPress is empty, so Execute sends nothing and the up
        // is not repeated.
        ExecuteEvents::Execute(pointer.pointerPress, pointer, ExecuteEvents::pointerUpHandler);
        pointer.eligibleForClick = false;
        SetPress(pointer, {});
        pointer.rawPointerPress = {};
    }
    ExecuteEvents::Execute(pointer.pointerDrag, pointer, ExecuteEvents::dragHandler);
}

void PointerInput::Release() {
    if (!data) return;
    // Data is emptied before any handler runs, so a nested Release() returns at once and a
    // Process() under way sees that it must stop.
    const std::shared_ptr<PointerEventData> keep = std::move(data);
    PointerEventData& pointer = *keep;
    if (pointer.pointerDrag && pointer.dragging) {
        ExecuteEvents::Execute(pointer.pointerDrag, pointer, ExecuteEvents::endDragHandler);
    }
    ExitAndEnter(pointer, {});
}

void PointerInput::ExitAndEnter(PointerEventData& pointer, const Ref<GameObject>& newTarget) {
    if (!newTarget || !pointer.pointerEnter) {
        // The list is moved out so that handlers changing hovered cannot disturb the loop. A
        // moved-from vector has no guaranteed content, hence the clear.
        const std::vector<Ref<GameObject>> left = std::move(pointer.hovered);
        pointer.hovered.clear();
        for (const Ref<GameObject>& object : left) {
            ExecuteEvents::Execute(object, pointer, ExecuteEvents::pointerExitHandler);
        }
        if (!newTarget) {
            pointer.pointerEnter = {};
            return;
        }
    }
    if (pointer.pointerEnter == newTarget) return;
    // Shared ancestors get neither exit nor enter. Going from C to D, both children of B, exits C
    // and enters D. Going from C to B itself exits C and enters nothing.
    const Ref<GameObject> common = CommonRoot(pointer.pointerEnter, newTarget);
    if (pointer.pointerEnter) {
        for (Transform* up = pointer.pointerEnter->transform().Get(); up; up = up->parent().Get()) {
            const Ref<GameObject> object = up->gameObject();
            if (object == common) break;
            ExecuteEvents::Execute(object, pointer, ExecuteEvents::pointerExitHandler);
            auto& hovered = pointer.hovered;
            hovered.erase(std::remove(hovered.begin(), hovered.end(), object), hovered.end());
        }
    }
    // Changed between the two loops: exit handlers still see the old element, enter handlers the
    // new one.
    pointer.pointerEnter = newTarget;
    for (Transform* up = newTarget->transform().Get(); up; up = up->parent().Get()) {
        const Ref<GameObject> object = up->gameObject();
        if (object == common) break;
        ExecuteEvents::Execute(object, pointer, ExecuteEvents::pointerEnterHandler);
        pointer.hovered.push_back(object);
    }
}

void PointerInput::SetPress(PointerEventData& pointer, const Ref<GameObject>& pressed) {
    // Setting the same element again must return here, or lastPress would be overwritten with the
    // current press.
    if (pointer.pointerPress == pressed) return;
    pointer.lastPress = pointer.pointerPress;
    pointer.pointerPress = pressed;
}

}  // namespace Engine::EventSystems::Detail
