// The rectangle of a user-interface element: anchors in its parent's rectangle, a pivot, the anchored position of
// the pivot and the size delta. It drives the x and y of its object's Transform local position, so elements have
// world positions like any object (an icon can fly from one parent to another).
//
// The Transform stays the source of truth for a position moved from outside: a Transform edit (a tween, a
// SetParent keeping the world position) is read back as the new anchored position at the next access, while a
// parent that changes size (or a SetParent that keeps local values) keeps the anchored position and moves the
// element. Every RectTransform read and write is current; a plain Transform read of an element whose parent was
// resized is current after any RectTransform access or Canvas::ForceUpdateCanvases().
#pragma once

#include <array>

#include "core/events/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace Engine {

class Canvas;
class GameObject;

namespace UI::Detail {
class CanvasTree;
class CanvasUpdate;
}  // namespace UI::Detail

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    // A copy (Instantiate) keeps the placement, so under a parent of another size it keeps its anchored position;
    // its size-change listeners are its own, and none at first.
    RectTransform(const RectTransform& original);

    // The object's rectangle transform, added when it has none; none for none.
    static Ref<RectTransform> Of(const Ref<GameObject>& object);

    // Normalised points of the parent's rectangle; (0.5, 0.5) both by default.
    Vector2 anchorMin() const { return minAnchor; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return maxAnchor; }
    void SetAnchorMax(Vector2 value);
    // Normalised point of the own rectangle that anchoredPosition places; (0.5, 0.5) by default. Setting it
    // keeps the anchored position, so the rectangle moves around the pivot.
    Vector2 pivot() const { return pivotPoint; }
    void SetPivot(Vector2 value);
    // The pivot relative to the anchors' reference point (the anchors lerped by the pivot).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // With the Transform's local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    // The size beyond the distance between the anchors; (100, 100) by default. A component that is not a number
    // is ArgumentException naming the value.
    Vector2 sizeDelta() const { return delta; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in the object's local space; the pivot is at (0, 0).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along the axis with the anchors as they are (sizeDelta = size - parent size x anchor span).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends of the axis to that parent edge and places the rectangle inset from it with that size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Brings the Transform's local position up to date now.
    void ForceUpdateRectTransforms() { Sync(); }

    // Raised when the rectangle's size differs from its size at the previous raise: at once for this element's
    // own edits, and by the canvas update for sizes that changed through a parent or a layout.
    Core::Event<>& sizeChanged() { return onSizeChanged; }

private:
    friend class Canvas;
    friend class UI::Detail::CanvasTree;
    friend class UI::Detail::CanvasUpdate;

    // Reads back a Transform moved from outside, then writes the position the anchors give; answers the parent's
    // rectangle it placed against.
    Rect Sync() const;
    void SyncInside(const Rect& parentRect) const;
    Rect ParentRect() const;
    Rect RectInside(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Raises sizeChanged when the size changed, and the UI behaviours' dimension notifications.
    void NotifyIfResized();

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 delta{100.0f, 100.0f};
    mutable Vector2 anchored;
    mutable Vector2 writtenLocal;  // the local x, y this component last wrote to the Transform
    mutable bool synced = false;
    // A new rectangle has point anchors, so its size is its size delta whatever its parent: the first resize
    // is measured from there.
    Vector2 notifiedSize{100.0f, 100.0f};
    bool notifying = false;
    Canvas* drivingCanvas = nullptr;  // the root canvas placing this rectangle, set by the canvas
    Core::Event<> onSizeChanged;
};

}  // namespace Engine
