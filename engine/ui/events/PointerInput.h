// The event system's reading of the primary pointer, once per frame: press (down, the click candidate and the
// drag candidate), release (up, click when it ends on the element that took the press, end of drag), moves
// (exit and enter along the hierarchy), drags (begin after the threshold, then every movement) and the wheel.
// A finger enters on its press and exits when lifted; the mouse enters and exits as it moves.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine::EventSystems {
class EventSystem;
}

namespace Engine::EventSystems::Detail {

class PointerInput {
public:
    // The primary pointer as Input reports it this frame, and what it is over.
    struct Sample {
        bool present = false;
        bool touch = false;
        int pointerId = 0;
        Vector2 position;
        bool pressed = false;
        bool released = false;
        Vector2 scrollDelta;
        RaycastResult hit;
    };

    // This frame's sample, cast at the first call of the frame.
    const Sample& FrameSample();
    // Delivers this frame's events.
    void Process(EventSystem& system);
    // Ends a drag under way and exits everything entered (the event system is going away); a press under way
    // ends without its up.
    void Release();

    const PointerEventData* pointer() const { return data.get(); }

private:
    void TakeSample();
    void Press(EventSystem& system, PointerEventData& pointer, const Ref<GameObject>& over, bool touch);
    void Lift(PointerEventData& pointer, const Ref<GameObject>& over, bool touch);
    void Drag(EventSystem& system, PointerEventData& pointer);
    static void ExitAndEnter(PointerEventData& pointer, const Ref<GameObject>& newTarget);
    static void SetPress(PointerEventData& pointer, const Ref<GameObject>& pressed);

    Sample sample;
    int sampledFrame = -1;
    // Shared so that a handler releasing the pointer (disabling the event system) leaves the running delivery
    // its data; the delivery stops there.
    std::shared_ptr<PointerEventData> data;
    std::vector<RaycastResult> hits;
};

}  // namespace Engine::EventSystems::Detail
