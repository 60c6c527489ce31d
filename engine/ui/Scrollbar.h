// The bar beside a scroll view: a handle whose length is the visible share of the content (size) and whose
// place is the scroll position (value, 0..1), dragged along its container. With steps the value snaps to them.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/events/ListenerEvent.h"

namespace Engine::UI {

class Scrollbar : public Selectable,
                  public EventSystems::IBeginDragHandler,
                  public EventSystems::IDragHandler,
                  public EventSystems::IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = Events::ListenerEvent<float>;

    // 0..1 (clamped); raises onValueChanged when it changes.
    float value() const noexcept { return current; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The handle's share of the container, 0..1 (clamped); 0.2 by default.
    float size() const noexcept { return share; }
    void SetSize(float value);
    // 0 (the default) or 1 lets the value move freely; more snaps it to that many evenly spaced values.
    int numberOfSteps() const noexcept { return steps; }
    void SetNumberOfSteps(int value);
    Direction direction() const noexcept { return towards; }
    void SetDirection(Direction value);
    Ref<RectTransform> handleRect() const { return handle; }
    void SetHandleRect(Ref<RectTransform> value);

    ScrollEvent& onValueChanged() noexcept { return changed; }

    void OnBeginDrag(EventSystems::PointerEventData& eventData) override;
    void OnDrag(EventSystems::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) override;

protected:
    void OnControlEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Stepped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const EventSystems::PointerEventData& eventData);

    float current = 0.0f;
    float share = 0.2f;
    int steps = 0;
    Direction towards = Direction::LeftToRight;
    Ref<RectTransform> handle;
    Vector2 grabOffset;  // where the handle was grabbed, from its centre
    ScrollEvent changed;
};

}  // namespace Engine::UI
