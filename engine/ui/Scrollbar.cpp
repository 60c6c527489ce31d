// Scrollbar values, the handle's anchors, and dragging the handle.
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/AxisDirection.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

namespace {

// The handle moves within its parent's rectangle. The result is empty when there is no handle or
// no parent, and UpdateDrag then does nothing.
Ref<RectTransform> ContainerOf(const Ref<RectTransform>& handle) {
    if (!handle) return {};
    const Ref<Transform> parent = handle->transform()->parent();
    return parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>();
}

}  // namespace

float Scrollbar::Stepped(float value) const {
    // NaN is turned into 0 first, because comparisons with it are false and clamping cannot be
    // relied on to remove it.
    float clamped = Mathf::Clamp01(std::isnan(value) ? 0.0f : value);
    // N steps have N - 1 gaps between them: with 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5.
    // Requiring more than one step also avoids dividing by zero.
    if (steps > 1) clamped = Mathf::Round(clamped * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
    return clamped;
}

void Scrollbar::Set(float value, bool notify) {
    const float next = Stepped(value);
    // The comparison comes after snapping, so dragging within one step raises no event. It also
    // ends the loop when a listener sets the same value again.
    if (next == current) return;
    current = next;
    UpdateVisuals();
    if (notify) changed.Invoke(current);
}

void Scrollbar::SetSize(float value) {
    share = Mathf::Clamp01(std::isnan(value) ? 0.0f : value);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    steps = value < 0 ? 0 : value;
    // Snaps the present value to the new steps and notifies only if that changes it.
    Set(current, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction value) {
    towards = value;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(Ref<RectTransform> value) {
    handle = std::move(value);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* rect = handle.Get();
    if (!rect) return;
    // The handle travels only the part it does not cover. With share 0.2, a value of 0.5 gives
    // anchors 0.4..0.6; in a reversed direction 0.25 gives 0.6..0.8.
    const float movement = Mathf::Clamp01(current) * (1.0f - share);
    const float start = Detail::IsReversed(towards) ? 1.0f - movement - share : movement;
    Detail::SetAnchorsAlong(*rect, Detail::AxisOf(towards), start, start + share);
}

void Scrollbar::OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(EventSystems::PointerEventData& eventData) {
    if (!MayUse(eventData) || !handle) return;
    // Stays zero when the press missed the handle, so the first drag brings the handle's centre to
    // the pointer.
    grabOffset = Vector2::zero;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pressPosition,
                                                           eventData.pressEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.pressPosition,
                                                                 eventData.pressEventCamera(), local)) {
        grabOffset = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(EventSystems::PointerEventData& eventData) {
    if (MayUse(eventData)) UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(const EventSystems::PointerEventData& eventData) {
    const Ref<RectTransform> container = ContainerOf(handle);
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    const Rect area = container->rect();
    const int axis = Detail::AxisOf(towards);
    const float length = Detail::Along(area.size(), axis);
    const float remaining = length * (1.0f - share);
    // A handle that fills its container has nowhere to go, and the division below needs a length
    // above zero.
    if (remaining <= 0.0f) return;
    // The handle's lower corner, from the container's, with the handle held where it was grabbed.
    const float corner = Detail::Along(local - grabOffset - area.position(), axis) - length * share * 0.5f;
    const float at = Mathf::Clamp01(corner / remaining);
    SetValue(Detail::IsReversed(towards) ? 1.0f - at : at);
}

}  // namespace Engine::UI
