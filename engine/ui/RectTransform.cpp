// Anchored placement: the rectangle from the parent's rectangle, and the Transform kept in step with it.
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/ValueText.h"

namespace Engine {

namespace {

// Keeps the anchored position and the Transform's local x and y in agreement. SyncInside is where
// they meet: it first reads back a Transform that was moved elsewhere, then writes the place the
// anchors give. Setters that change the placement therefore sync, alter their fields and sync
// again, against one parent rectangle taken at the start. Finding that rectangle calls the
// parent's own rect(), so a read climbs the chain of parent rectangles. Edits that can alter the
// size end in NotifyIfResized, which tells the behaviours and then the listeners.
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

void RequireNumber(Vector2 size, const char* parameter) {
    if (std::isnan(size.x) || std::isnan(size.y)) {
        throw Core::ArgumentException("The size " + Detail::ValueText(size) + " is not a number.", parameter);
    }
}

void RequireNumber(float size, const char* parameter) {
    if (std::isnan(size)) {
        throw Core::ArgumentException("The size " + Core::FormatFloat(size) + " is not a number.", parameter);
    }
}

}  // namespace

// Carrying over synced and writtenLocal lets a copy whose Transform still holds the written place
// keep its anchored position at its first sync. The driving canvas, the notifying flag and the
// listeners stay at their defaults.
RectTransform::RectTransform(const RectTransform& original)
    : Component(original),
      minAnchor(original.minAnchor),
      maxAnchor(original.maxAnchor),
      pivotPoint(original.pivotPoint),
      delta(original.delta),
      anchored(original.anchored),
      writtenLocal(original.writtenLocal),
      synced(original.synced),
      notifiedSize(original.notifiedSize) {}

Ref<RectTransform> RectTransform::Of(const Ref<GameObject>& object) {
    GameObject* live = object.Get();
    if (!live) return {};
    if (auto found = live->GetComponent<RectTransform>()) return found;
    return live->AddComponent<RectTransform>();
}

// For a parent at (-200, -100) sized 400 by 200, anchors (0, 0) and (1, 1) and a centred pivot
// give the span point (0.5, 0.5) and so the reference (0, 0).
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 spanPoint = minAnchor + Vector2::Scale(maxAnchor - minAnchor, pivotPoint);
    return parentRect.position() + Vector2::Scale(parentRect.size(), spanPoint);
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a delta of 20, the width is 220; a pivot of
// 0.5 then starts the rectangle at x = -110.
Rect RectTransform::RectInside(const Rect& parentRect) const {
    const Vector2 size = Vector2::Scale(parentRect.size(), maxAnchor - minAnchor) + delta;
    return Rect(-Vector2::Scale(pivotPoint, size), size);
}

// Without a parent rectangle the answer is zero, which leaves the size delta as the whole size.
Rect RectTransform::ParentRect() const {
    auto own = transform();
    Transform* parent = own ? own->parent().Get() : nullptr;
    if (!parent) return Rect::zero;
    auto parentRect = parent->GetComponent<RectTransform>();
    return parentRect ? parentRect->rect() : Rect::zero;
}

Rect RectTransform::Sync() const {
    if (drivingCanvas && Detail::IsAlive(*drivingCanvas)) drivingCanvas->PlaceRoot(const_cast<RectTransform&>(*this));
    const Rect parent = ParentRect();
    SyncInside(parent);
    return parent;
}

void RectTransform::SyncInside(const Rect& parentRect) const {
    Transform* own = transform().Get();
    if (!own) return;
    const Vector3 local = own->localPosition();
    const Vector2 reference = AnchorReference(parentRect);
    // A local x or y other than the one last written means an outside move. With the reference at
    // 50 and 60 written, finding 75 makes the anchored position 25. If only the parent changed, 60
    // is still there, so the anchored 10 stays and the element follows the new reference.
    if (!synced || local.x != writtenLocal.x || local.y != writtenLocal.y) {
        anchored = Vector2(local.x, local.y) - reference;
        synced = true;
    }
    const Vector2 target = reference + anchored;
    if (target.x != local.x || target.y != local.y) own->SetLocalPosition(Vector3(target.x, target.y, local.z));
    writtenLocal = target;
}

Rect RectTransform::rect() const { return RectInside(Sync()); }

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Rect parent = ParentRect();
    // Needed before the assignment: otherwise a pending outside move, or a first sync, would make
    // the second call read the Transform back over the new value.
    SyncInside(parent);
    anchored = value;
    SyncInside(parent);
}

Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    Transform* own = transform().Get();
    return Vector3(anchored.x, anchored.y, own ? own->localPosition().z : 0.0f);
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SetAnchoredPosition(Vector2(value.x, value.y));
    if (Transform* own = transform().Get()) {
        const Vector3 local = own->localPosition();
        own->SetLocalPosition(Vector3(local.x, local.y, value.z));
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    const Rect parent = ParentRect();
    // A pending outside move has to be read against the old anchors, as the new ones would turn it
    // into a different anchored position.
    SyncInside(parent);
    minAnchor = value;
    SyncInside(parent);
    NotifyIfResized();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    const Rect parent = ParentRect();
    SyncInside(parent);
    maxAnchor = value;
    SyncInside(parent);
    NotifyIfResized();
}

// The size does not depend on the pivot, so there is no resize to announce.
void RectTransform::SetPivot(Vector2 value) {
    const Rect parent = ParentRect();
    SyncInside(parent);
    pivotPoint = value;
    SyncInside(parent);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    RequireNumber(value, "value");
    const Rect parent = ParentRect();
    SyncInside(parent);
    delta = value;
    SyncInside(parent);
    NotifyIfResized();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(delta, pivotPoint); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(delta, Vector2::one - pivotPoint);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // offsetMin() syncs, so anchored is current on the next line, and the position is worked out
    // before delta changes. With delta 100, anchored 0 and pivot 0.5, moving the minimum from -50
    // to -30 gives delta 80 and position 10, which leaves the maximum at 50.
    const Vector2 offset = value - offsetMin();
    const Vector2 position = anchored + Vector2::Scale(offset, Vector2::one - pivotPoint);
    SetSizeDelta(delta - offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    // The pivot weight is the mirror of the one in SetOffsetMin, which holds the opposite corner
    // still: raising the maximum from 50 to 70 gives delta 120 and position 10, and the minimum
    // stays at -50.
    const Vector2 position = anchored + Vector2::Scale(offset, pivotPoint);
    SetSizeDelta(delta + offset);
    SetAnchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    if (Transform* own = transform().Get()) {
        const Matrix4x4 toWorld = own->localToWorldMatrix();
        for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RequireNumber(size, "size");
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRect().size();
    Vector2 next = delta;
    // A parent 400 wide with an anchor span of 0.5 already supplies 200, so a size of 250 needs a
    // delta of 50. The other axis keeps its delta.
    On(next, i) = size - On(parentSize, i) * (On(maxAnchor, i) - On(minAnchor, i));
    SetSizeDelta(next);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    RequireNumber(size, "size");
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const Rect parent = ParentRect();
    SyncInside(parent);
    const float anchor = fromEnd ? 1.0f : 0.0f;
    On(minAnchor, i) = anchor;
    On(maxAnchor, i) = anchor;
    On(delta, i) = size;
    const float pivotOnAxis = On(pivotPoint, i);
    // Measured from the far edge the pivot lies in the negative direction: inset 10, size 100 and
    // pivot 0.5 give -60, so the rectangle covers -110 to -10. From the near edge the same numbers
    // give 60.
    On(anchored, i) = fromEnd ? -inset - size * (1.0f - pivotOnAxis) : inset + size * pivotOnAxis;
    SyncInside(parent);
    NotifyIfResized();
}

void RectTransform::NotifyIfResized() {
    // A handler may resize this same rectangle. The nested call returns here without touching
    // notifiedSize, so the difference remains for a later call to find.
    if (notifying || !Detail::IsAlive(*this)) return;
    const Vector2 size = rect().size();
    if (size.x == notifiedSize.x && size.y == notifiedSize.y) return;
    notifiedSize = size;
    notifying = true;
    // Clearing the flag in a destructor also covers a handler that throws, which would otherwise
    // silence later notifications.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{notifying};
    for (const auto& behaviour : GetComponents<UI::UIBehaviour>()) {
        // An earlier handler may have disabled or destroyed this one, so the test is made right
        // before the call.
        if (UI::UIBehaviour* live = behaviour.Get(); live && live->isActiveAndEnabled()) {
            live->OnRectTransformDimensionsChange();
        }
    }
    onSizeChanged.Raise();
}

}  // namespace Engine
