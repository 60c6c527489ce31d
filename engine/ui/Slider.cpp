// Slider values, their visuals and the pointer along the track.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/AxisDirection.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

// Keeps a value inside its limits and turns it into anchors for the fill and the handle, and turns
// pointer positions back into values. Changes to the value pass through Set, which clamps, redraws
// and then notifies. A press decides how the following drag behaves by leaving grabOffset for
// UpdateDrag, so OnPointerDown has to come before OnDrag.
void Slider::SetMinValue(float value) {
    if (low == value) return;
    low = value;
    Set(current, true);
    // Set does nothing when the value stays the same, yet its place in the range has moved: with
    // value 0.5 and maximum 1, lowering the minimum from 0 to -1 moves the handle from 0.5 to
    // 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (high == value) return;
    high = value;
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (whole == value) return;
    whole = value;
    Set(current, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // NaN is replaced by the minimum first, since it would pass through comparisons.
    float clamped = Mathf::Clamp(std::isnan(value) ? low : value, low, high);
    if (whole) clamped = Mathf::Round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float next = ClampValue(value);
    if (next == current) return;
    current = next;
    UpdateVisuals();
    // Raised last, so listeners find the new value and visuals in place.
    if (notify) changed.Invoke(current);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(low, high)) return 0.0f;
    return Mathf::InverseLerp(low, high, current);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(low, high, value)); }

void Slider::SetDirection(Direction value) {
    towards = value;
    UpdateVisuals();
}

void Slider::SetFillRect(Ref<RectTransform> value) {
    fill = std::move(value);
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> value) {
    handle = std::move(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Detail::AxisOf(towards);
    const bool reversed = Detail::IsReversed(towards);
    const float at = normalizedValue();
    // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, so it grows from the opposite
    // end.
    if (RectTransform* rect = fill.Get()) {
        Detail::SetAnchorsAlong(*rect, axis, reversed ? 1.0f - at : 0.0f, reversed ? 1.0f : at);
    }
    if (RectTransform* rect = handle.Get()) {
        const float place = reversed ? 1.0f - at : at;
        Detail::SetAnchorsAlong(*rect, axis, place, place);
    }
}

void Slider::UpdateDrag(const EventSystems::PointerEventData& eventData) {
    // The track is the rectangle the handle (else the fill) moves in.
    const RectTransform* moving = handle ? handle.Get() : fill.Get();
    if (!moving) return;
    const Ref<Transform> parent = moving->transform()->parent();
    const Ref<RectTransform> track = parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>();
    if (!track) return;
    const int axis = Detail::AxisOf(towards);
    const Rect area = track->rect();
    const float length = Detail::Along(area.size(), axis);
    if (length <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    // On a track 200 long, a pointer 150 from its start with a grab offset of 10 gives 140 / 200 =
    // 0.7; reversed, that is 0.3.
    const float along = Mathf::Clamp01(Detail::Along(local - area.position() - grabOffset, axis) / length);
    SetNormalizedValue(Detail::IsReversed(towards) ? 1.0f - along : along);
}

void Slider::OnPointerDown(EventSystems::PointerEventData& eventData) {
    if (!MayUse(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, or an earlier handle grab would shift a press on the track.
    grabOffset = Vector2::zero;
    // Grabbing the handle keeps it where it was grabbed; pressing the track jumps the value there.
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                     eventData.pressEventCamera(), local)) {
            grabOffset = local - handle->rect().center();
        }
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(EventSystems::PointerEventData& eventData) {
    if (MayUse(eventData)) UpdateDrag(eventData);
}

// Without the threshold the value follows the pointer from its first movement.
void Slider::OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace Engine::UI
