// Content bounds inside the viewport, the moves that keep them there, and the scrollbars that follow.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/AxisDirection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

namespace {

using Detail::Along;

// How far an elastic drag shows an overshoot of overStretching: less and less as it grows, never a viewport.
float RubberDelta(float overStretching, float viewSize) {
    // The shown overshoot flattens out as the drag grows. With a viewport 100 long, an overshoot
    // of 50 gives 50 * 0.55 / 100 = 0.275, and (1 - 1 / 1.275) * 100 is about 21.6. The sign of
    // the input is kept, so -50 gives about -21.6.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

// The subscribers in changed and the tokens in barListeners are left out on purpose of the list:
// the tokens belong to the original's subscriptions, and a copy holding them could remove
// listeners that are not its own.
ScrollRect::ScrollRect(const ScrollRect& original)
    : UIBehaviour(original),
      contentRect(original.contentRect),
      viewportRect(original.viewportRect),
      axes{original.axes[0], original.axes[1]},
      movement(original.movement),
      springTime(original.springTime),
      glides(original.glides),
      deceleration(original.deceleration),
      sensitivity(original.sensitivity),
      bars{original.bars[0], original.bars[1]},
      visibility{original.visibility[0], original.visibility[1]},
      spacing{original.spacing[0], original.spacing[1]} {}

// Every measurement and pointer conversion uses this rectangle, so they share one local space
// whether or not a viewport is set.
Ref<RectTransform> ScrollRect::viewRect() const { return viewportRect ? viewportRect : rectTransform(); }

void ScrollRect::SetScrollbar(int axis, Ref<Scrollbar> value) {
    // The old bar must lose the listener before bars[axis] is overwritten, or it would go on
    // moving this content.
    if (bars[axis] && barListeners[axis]) bars[axis]->onValueChanged().RemoveListener(barListeners[axis]);
    barListeners[axis] = {};
    bars[axis] = std::move(value);
    // While the component is inactive nothing is subscribed; OnEnable does it later for whatever
    // bar is set by then.
    if (isActiveAndEnabled()) ListenToScrollbar(axis);
}

void ScrollRect::ListenToScrollbar(int axis) {
    if (!bars[axis]) return;
    // The listener captures this, so its token has to be kept for OnDisable and SetScrollbar to
    // remove it. It calls the virtual form, which lets an override see moves made by the bar.
    barListeners[axis] =
        bars[axis]->onValueChanged().AddListener([this, axis](float value) { SetNormalizedPosition(value, axis); });
}

void ScrollRect::OnEnable() {
    // The layout may have changed while the component was disabled, so the next reader forces a
    // fresh one.
    layoutRebuilt = false;
    for (int axis = 0; axis < 2; ++axis) ListenToScrollbar(axis);
}

void ScrollRect::OnDisable() {
    for (int axis = 0; axis < 2; ++axis) {
        if (bars[axis] && barListeners[axis]) bars[axis]->onValueChanged().RemoveListener(barListeners[axis]);
        barListeners[axis] = {};
    }
    // With dragging cleared, further OnDrag calls do nothing until a new OnBeginDrag, and with
    // speed cleared no old glide resumes on enabling.
    dragging = false;
    scrolling = false;
    speed = Vector2::zero;
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
    // Sizes come from the canvas's layout; before the first one the content's size is not yet known.
    if (layoutRebuilt) return;
    // Set before the update, so that a call coming back here while the canvases rebuild returns at
    // once instead of starting another rebuild.
    layoutRebuilt = true;
    Canvas::ForceUpdateCanvases();
}

// Measures the viewport and the content in the viewport's local space and caches both. The cache
// does not follow later moves by itself, so code that moves the content calls this again before
// relying on it. With no view rectangle the previous bounds stay.
void ScrollRect::UpdateBounds() const {
    const Ref<RectTransform> view = viewRect();
    if (!view) return;
    const Rect viewArea = view->rect();
    viewBounds = {viewArea.min(), viewArea.max()};
    if (!contentRect) {
        contentBounds = {};
        return;
    }
    const Ref<Transform> viewSpace = view->transform();
    const auto corners = contentRect->GetWorldCorners();
    // Starting from the infinities lets the first corner replace both limits.
    Vector2 low(Mathf::Infinity, Mathf::Infinity);
    Vector2 high(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : corners) {
        // Going through world space takes in the content's own scale and rotation; the smallest
        // and largest corners then form an upright box around it.
        const Vector3 local = viewSpace->InverseTransformPoint(corner);
        low = Vector2::Min(low, Vector2(local.x, local.y));
        high = Vector2::Max(high, Vector2(local.x, local.y));
    }
    // Content shorter than the view counts as the view's length, placed as its pivot places it.
    const Vector2 pivot = contentRect->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float viewLength = Along(viewBounds.size(), axis);
        const float excess = viewLength - (Along(high, axis) - Along(low, axis));
        if (excess <= 0.0f) continue;
        // The padding leaves the side at the pivot where it is. Content at 60..100 in a view 100
        // long has an excess of 60: with pivot 1 the centre becomes 80 - 30 = 50 and the bounds
        // 0..100, with pivot 0 they become 60..160.
        const float centre = (Along(low, axis) + Along(high, axis)) * 0.5f - excess * (Along(pivot, axis) - 0.5f);
        Along(low, axis) = centre - viewLength * 0.5f;
        Along(high, axis) = centre + viewLength * 0.5f;
    }
    contentBounds = {low, high};
}

// Returns the correction that brings the content back over the viewport after a move by delta, or
// zero on an axis that needs none or is not allowed. With the view at 0..100 and the content at
// 10..210, a zero delta gives 0 - 10 = -10; content at -150..50 gives 100 - 50 = 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset = Vector2::zero;
    if (movement == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float minOffset = Along(viewBounds.min, axis) - (Along(contentBounds.min, axis) + Along(delta, axis));
        const float maxOffset = Along(viewBounds.max, axis) - (Along(contentBounds.max, axis) + Along(delta, axis));
        // Horizontally the content's left edge wins, vertically its top edge: lists read from there.
        if (axis == 0) {
            // The small tolerance keeps rounding errors from counting as an overshoot, which would
            // set the spring moving again.
            if (minOffset < -0.001f) {
                Along(offset, axis) = minOffset;
            } else if (maxOffset > 0.001f) {
                Along(offset, axis) = maxOffset;
            }
        } else if (maxOffset > 0.001f) {
            Along(offset, axis) = maxOffset;
        } else if (minOffset < -0.001f) {
            Along(offset, axis) = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!contentRect) return;
    const Vector2 now = contentRect->anchoredPosition();
    if (!axes[0]) position.x = now.x;
    if (!axes[1]) position.y = now.y;
    if (position == now) return;
    contentRect->SetAnchoredPosition(position);
    // Later steps of the same frame, such as the change test in LateUpdate, read the cached bounds
    // and need them at the new place.
    UpdateBounds();
}

float ScrollRect::NormalizedAlong(int axis) const {
    UpdateBounds();
    const float contentLength = Along(contentBounds.size(), axis);
    const float viewLength = Along(viewBounds.size(), axis);
    // Equal lengths leave nothing hidden, and the division below would be by zero or nearly so.
    if (contentLength <= viewLength || Mathf::Approximately(contentLength, viewLength)) {
        return Along(viewBounds.min, axis) > Along(contentBounds.min, axis) ? 1.0f : 0.0f;
    }
    // With the view at 0..100 and the content at -50..250, this is 50 / 200 = 0.25. It is not
    // clamped: content at 10..310 gives -0.05 during an overshoot.
    return (Along(viewBounds.min, axis) - Along(contentBounds.min, axis)) / (contentLength - viewLength);
}

float ScrollRect::horizontalNormalizedPosition() const {
    EnsureLayoutHasRebuilt();
    return NormalizedAlong(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    EnsureLayoutHasRebuilt();
    return NormalizedAlong(1);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!contentRect || axis < 0 || axis > 1) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hiddenLength = Along(contentBounds.size(), axis) - Along(viewBounds.size(), axis);
    // The content's lower edge lies value times the hidden length before the view's. For a view at
    // 0..100, content at -50..250 and a value of 0.5 that edge belongs at -100, so the anchored
    // position shifts by -100 - (-50) = -50.
    const float contentMin = Along(viewBounds.min, axis) - value * hiddenLength;
    Vector2 position = contentRect->anchoredPosition();
    const float target = Along(position, axis) + contentMin - Along(contentBounds.min, axis);
    // Setting a scrollbar from UpdateScrollbars raises its event and leads back here. When the bar
    // holds the value it was given, the content is already in place and the round trip normally
    // ends at this test.
    if (std::fabs(Along(position, axis) - target) <= 0.01f) return;
    Along(position, axis) = target;
    contentRect->SetAnchoredPosition(position);
    // A glide from before would otherwise carry the content away from the place just set.
    Along(speed, axis) = 0.0f;
    UpdateBounds();
}

bool ScrollRect::ScrollingNeeded(int axis) const {
    // Content shorter than the view was padded to the view's length by UpdateBounds, so it
    // compares as equal and needs no scrolling.
    return Along(contentBounds.size(), axis) > Along(viewBounds.size(), axis) + 0.01f;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis].Get();
        if (!bar) continue;
        const float contentLength = Along(contentBounds.size(), axis);
        // An overshoot shortens the handle: a view of 100 over content of 400 gives 0.25, but with
        // an offset of 20 it gives 80 / 400 = 0.2.
        const float visible = Along(viewBounds.size(), axis) - std::fabs(Along(offset, axis));
        bar->SetSize(contentLength > 0.0f ? Mathf::Clamp01(visible / contentLength) : 1.0f);
        bar->SetValue(NormalizedAlong(axis));
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis].Get();
        if (!bar) continue;
        const Ref<GameObject> object = bar->gameObject();
        const bool shown = visibility[axis] == ScrollbarVisibility::Permanent || ScrollingNeeded(axis);
        if (object->activeSelf() != shown) object->SetActive(shown);
        if (visibility[axis] != ScrollbarVisibility::AutoHideAndExpandViewport || !viewportRect) continue;
        // The viewport gives the bar its room only while the bar shows: the right edge, or the bottom edge.
        const Ref<RectTransform> barRect = bar->rectTransform();
        // The bar's thickness lies across its scrolling axis, hence 1 - axis. A vertical bar 20
        // wide with spacing -3 takes 17, so the viewport's right offset becomes -17.
        const float room = shown && barRect ? Along(barRect->rect().size(), 1 - axis) + spacing[axis] : 0.0f;
        if (axis == 1) {
            Vector2 edge = viewportRect->offsetMax();
            if (edge.x != -room) viewportRect->SetOffsetMax(Vector2(-room, edge.y));
        } else {
            Vector2 edge = viewportRect->offsetMin();
            if (edge.y != room) viewportRect->SetOffsetMin(Vector2(edge.x, room));
        }
    }
}

// Each frame measures first, then moves the content by spring or glide, then reports any change to
// the scrollbars and listeners. The offset is taken before the move, and UpdateScrollbars receives
// that same value.
void ScrollRect::LateUpdate() {
    if (!contentRect) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    // A zero time step would divide by zero where the drag speed is worked out; changes are still
    // reported below.
    if (deltaTime > 0.0f) {
        if (!dragging && (offset != Vector2::zero || speed != Vector2::zero)) {
            const Vector2 start = contentRect->anchoredPosition();
            Vector2 position = start;
            for (int axis = 0; axis < 2; ++axis) {
                if (movement == MovementType::Elastic && Along(offset, axis) != 0.0f) {
                    float axisSpeed = Along(speed, axis);
                    // A wheel turn since the last frame makes the spring three times slower, 0.3
                    // instead of 0.1 by default, so it pulls less against the wheel.
                    const float smoothTime = scrolling ? springTime * 3.0f : springTime;
                    Along(position, axis) =
                        Mathf::SmoothDamp(Along(start, axis), Along(start, axis) + Along(offset, axis), axisSpeed,
                                          smoothTime, Mathf::Infinity, deltaTime);
                    // SmoothDamp updates axisSpeed as it goes, and storing it carries the spring's
                    // motion into the next frame. Speeds below 1 are dropped so that the movement
                    // comes to an end.
                    Along(speed, axis) = std::fabs(axisSpeed) < 1.0f ? 0.0f : axisSpeed;
                } else if (glides) {
                    // The power makes the slowdown independent of the frame rate: at 0.135, a
                    // speed of 1000 falls to 135 after one second, whether that second is one step
                    // or many.
                    Along(speed, axis) *= std::pow(deceleration, deltaTime);
                    if (std::fabs(Along(speed, axis)) < 1.0f) Along(speed, axis) = 0.0f;
                    Along(position, axis) += Along(speed, axis) * deltaTime;
                } else {
                    Along(speed, axis) = 0.0f;
                }
            }
            // The bounds still describe the content at start, so the planned move is passed as the
            // delta. With the view at 0..100, content at -5..195 and a glide of 8, the correction
            // is -3 and the content stops after 5.
            if (movement == MovementType::Clamped) position += CalculateOffset(position - start);
            SetContentAnchoredPosition(position);
        }
        if (dragging && glides) {
            const Vector2 moved = (contentRect->anchoredPosition() - previousPosition) / deltaTime;
            // Blending smooths out single jerky frames: at 0.02 seconds the speed goes a fifth of
            // the way to the latest one. Holding the pointer still before release therefore lets
            // the speed die down.
            speed = Vector2::Lerp(speed, moved, deltaTime * 10.0f);
        }
    }
    if (!(viewBounds == previousView) || !(contentBounds == previousContent) ||
        contentRect->anchoredPosition() != previousPosition) {
        UpdateScrollbars(offset);
        changed.Invoke(normalizedPosition());
        // Recorded after the scrollbars and listeners have run, so a move they made through
        // SetNormalizedPosition is already counted and does not raise the event again next frame.
        previousView = viewBounds;
        previousContent = contentBounds;
        previousPosition = contentRect->anchoredPosition();
    }
    // Runs after the snapshot, so a viewport resized here is measured and reported in the next
    // LateUpdate.
    UpdateScrollbarVisibility();
    // The flag lasts for one LateUpdate; each wheel event has to set it again.
    scrolling = false;
}

bool ScrollRect::MayDrag(const EventSystems::PointerEventData& eventData) const {
    return eventData.button == EventSystems::PointerEventData::InputButton::Left && isActiveAndEnabled() && contentRect;
}

void ScrollRect::OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) {
    // Pressing stops a glide at once, before any drag has begun.
    if (eventData.button == EventSystems::PointerEventData::InputButton::Left) speed = Vector2::zero;
}

void ScrollRect::OnBeginDrag(EventSystems::PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateBounds();
    pointerStartLocal = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                             eventData.pressEventCamera(), pointerStartLocal);
    // OnDrag works from this pair of starting points rather than from step to step, so corrections
    // made along the way do not add up.
    contentStartPosition = contentRect->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(EventSystems::PointerEventData& eventData) {
    if (!dragging || !MayDrag(eventData)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    // The cached bounds belong to the content's present position, so the delta is counted from
    // there and not from the start of the drag.
    const Vector2 offset = CalculateOffset(position - contentRect->anchoredPosition());
    position += offset;
    if (movement == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has already pulled the content back to the edge; elastic movement returns
            // part of it. Dragged 50 past the start in a view of 100, the offset is -50 and the
            // content shows about 21.6 past the edge.
            if (Along(offset, axis) != 0.0f)
                Along(position, axis) -= RubberDelta(Along(offset, axis), Along(viewBounds.size(), axis));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(EventSystems::PointerEventData& eventData) {
    // The speed gathered during the drag is left alone, and LateUpdate glides on with it when
    // inertia is on.
    if (eventData.button == EventSystems::PointerEventData::InputButton::Left) dragging = false;
}

void ScrollRect::OnScroll(EventSystems::PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !contentRect) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // The wheel turned away moves the view up the list, which is the content moving down.
    Vector2 delta = eventData.scrollDelta;
    delta.y = -delta.y;
    if (axes[1] && !axes[0]) {
        // With a single axis allowed, the stronger wheel direction drives it, so a sideways wheel
        // can still move a vertical list: (3, 1) becomes (3, -1) above and then (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (axes[0] && !axes[1]) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling()) scrolling = true;
    Vector2 position = contentRect->anchoredPosition() + delta * sensitivity;
    // Clamped movement is cut off at the end here, while elastic movement may overshoot and is
    // sprung back by LateUpdate.
    if (movement == MovementType::Clamped) position += CalculateOffset(position - contentRect->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

}  // namespace Engine::UI
