// A scroll view: the content rectangle moves inside the viewport (the scroll rect's own rectangle when none is
// set) as the pointer drags it or the wheel turns, on the axes allowed. Clamped movement stops at the ends,
// elastic movement lets it overshoot and springs it back, and with inertia a released drag glides on. Scrollbars
// follow the position and set it when dragged; with auto-hide a scrollbar's object is active only while the
// content is longer than the viewport. Movement runs in LateUpdate on unscaled time.
//
// A subclass may override SetContentAnchoredPosition (every drag, wheel and glide moves through it) and
// SetNormalizedPosition (float, int) (the normalised setters and the scrollbars go through it); overriding the
// latter hides the Vector2 form unless the subclass says `using ScrollRect::SetNormalizedPosition;`.
#pragma once

#include "core/events/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/ListenerEvent.h"

namespace Engine::UI {

class ScrollRect : public UIBehaviour,
                   public EventSystems::IInitializePotentialDragHandler,
                   public EventSystems::IBeginDragHandler,
                   public EventSystems::IDragHandler,
                   public EventSystems::IEndDragHandler,
                   public EventSystems::IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    // AutoHideAndExpandViewport also widens (or heightens) the viewport over a hidden scrollbar's place.
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    using ScrollRectEvent = Events::ListenerEvent<Vector2>;

    ScrollRect() = default;
    // A copy starts at rest and listens to its own scrollbars once enabled.
    ScrollRect(const ScrollRect& original);

    Ref<RectTransform> content() const { return contentRect; }
    void SetContent(Ref<RectTransform> value) { contentRect = std::move(value); }
    Ref<RectTransform> viewport() const { return viewportRect; }
    void SetViewport(Ref<RectTransform> value) { viewportRect = std::move(value); }
    // Both true by default.
    bool horizontal() const noexcept { return axes[0]; }
    void SetHorizontal(bool value) noexcept { axes[0] = value; }
    bool vertical() const noexcept { return axes[1]; }
    void SetVertical(bool value) noexcept { axes[1] = value; }
    // Elastic by default, with elasticity 0.1 (seconds to spring back).
    MovementType movementType() const noexcept { return movement; }
    void SetMovementType(MovementType value) noexcept { movement = value; }
    float elasticity() const noexcept { return springTime; }
    void SetElasticity(float value) noexcept { springTime = value; }
    // On by default; the velocity keeps decelerationRate of itself per second (0.135 by default).
    bool inertia() const noexcept { return glides; }
    void SetInertia(bool value) noexcept { glides = value; }
    float decelerationRate() const noexcept { return deceleration; }
    void SetDecelerationRate(float value) noexcept { deceleration = value; }
    // Canvas units per wheel step; 1 by default.
    float scrollSensitivity() const noexcept { return sensitivity; }
    void SetScrollSensitivity(float value) noexcept { sensitivity = value; }

    Ref<Scrollbar> horizontalScrollbar() const { return bars[0]; }
    void SetHorizontalScrollbar(Ref<Scrollbar> value) { SetScrollbar(0, std::move(value)); }
    Ref<Scrollbar> verticalScrollbar() const { return bars[1]; }
    void SetVerticalScrollbar(Ref<Scrollbar> value) { SetScrollbar(1, std::move(value)); }
    ScrollbarVisibility horizontalScrollbarVisibility() const noexcept { return visibility[0]; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility value) noexcept { visibility[0] = value; }
    ScrollbarVisibility verticalScrollbarVisibility() const noexcept { return visibility[1]; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility value) noexcept { visibility[1] = value; }
    // The gap left beside an expanded viewport for a shown scrollbar; -3 by default.
    float horizontalScrollbarSpacing() const noexcept { return spacing[0]; }
    void SetHorizontalScrollbarSpacing(float value) noexcept { spacing[0] = value; }
    float verticalScrollbarSpacing() const noexcept { return spacing[1]; }
    void SetVerticalScrollbarSpacing(float value) noexcept { spacing[1] = value; }

    // Canvas units per second.
    Vector2 velocity() const noexcept { return speed; }
    void SetVelocity(Vector2 value) noexcept { speed = value; }
    void StopMovement() noexcept { speed = Vector2::zero; }

    // 0 at the left / bottom end, 1 at the right / top end. Content no longer than the viewport answers 1 when
    // it sits past the start, else 0.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Raised with normalizedPosition when the content, its size or the viewport changed since the last frame.
    ScrollRectEvent& onValueChanged() noexcept { return changed; }

    void OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) override;
    void OnBeginDrag(EventSystems::PointerEventData& eventData) override;
    void OnDrag(EventSystems::PointerEventData& eventData) override;
    void OnEndDrag(EventSystems::PointerEventData& eventData) override;
    void OnScroll(EventSystems::PointerEventData& eventData) override;

protected:
    // Every move of the content passes here: axes not allowed keep their place.
    virtual void SetContentAnchoredPosition(Vector2 position);
    // Places the content so that axis (0 horizontal, 1 vertical) sits at value along its hidden length.
    virtual void SetNormalizedPosition(float value, int axis);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Ref<RectTransform> viewRect() const;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    void SetScrollbar(int axis, Ref<Scrollbar> value);
    void ListenToScrollbar(int axis);
    void EnsureLayoutHasRebuilt() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();
    bool ScrollingNeeded(int axis) const;
    float NormalizedAlong(int axis) const;
    bool MayDrag(const EventSystems::PointerEventData& eventData) const;

    Ref<RectTransform> contentRect;
    Ref<RectTransform> viewportRect;
    bool axes[2] = {true, true};
    MovementType movement = MovementType::Elastic;
    float springTime = 0.1f;
    bool glides = true;
    float deceleration = 0.135f;
    float sensitivity = 1.0f;
    Ref<Scrollbar> bars[2];
    ScrollbarVisibility visibility[2] = {ScrollbarVisibility::Permanent, ScrollbarVisibility::Permanent};
    float spacing[2] = {-3.0f, -3.0f};
    ScrollRectEvent changed;

    Vector2 speed;
    bool dragging = false;
    bool scrolling = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    mutable Bounds viewBounds;
    mutable Bounds contentBounds;
    mutable bool layoutRebuilt = false;
    Bounds previousView;
    Bounds previousContent;
    Vector2 previousPosition;
    Core::SubscriptionToken barListeners[2];
};

}  // namespace Engine::UI
