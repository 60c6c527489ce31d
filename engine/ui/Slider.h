// A value between a minimum and a maximum, shown by a fill rectangle that grows from one end and a handle at
// the value, and set by pressing or dragging along the handle's (or fill's) container. With whole numbers the
// value is rounded. Setting a value outside the range clamps it; onValueChanged follows every change.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/events/ListenerEvent.h"

namespace Engine::UI {

class Slider : public Selectable,
               public EventSystems::IDragHandler,
               public EventSystems::IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = Events::ListenerEvent<float>;

    // 0 and 1 by default; changing a limit clamps the value again (raising onValueChanged when it moves).
    float minValue() const noexcept { return low; }
    void SetMinValue(float value);
    float maxValue() const noexcept { return high; }
    void SetMaxValue(float value);
    // False by default.
    bool wholeNumbers() const noexcept { return whole; }
    void SetWholeNumbers(bool value);

    float value() const noexcept { return current; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place in the range, 0..1 (0 when the limits are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    Direction direction() const noexcept { return towards; }
    void SetDirection(Direction value);
    Ref<RectTransform> fillRect() const { return fill; }
    void SetFillRect(Ref<RectTransform> value);
    Ref<RectTransform> handleRect() const { return handle; }
    void SetHandleRect(Ref<RectTransform> value);

    SliderEvent& onValueChanged() noexcept { return changed; }

    void OnPointerDown(EventSystems::PointerEventData& eventData) override;
    void OnDrag(EventSystems::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) override;

protected:
    void OnControlEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const EventSystems::PointerEventData& eventData);

    float low = 0.0f;
    float high = 1.0f;
    bool whole = false;
    float current = 0.0f;
    Direction towards = Direction::LeftToRight;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    Vector2 grabOffset;  // where the handle was grabbed, from its centre
    SliderEvent changed;
};

}  // namespace Engine::UI
