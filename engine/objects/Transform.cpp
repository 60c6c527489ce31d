// Hierarchy edits and the local/world conversions, computed by walking up the parents.
#include "engine/objects/Transform.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

// A zero scale component has no inverse; the engine maps that axis to 0 rather than to infinity.
Vector3 DivideByScale(Vector3 value, Vector3 scale) {
    // For example, (4, 3, 5) divided by scale (2, 0, 1) gives (2, 0, 5).
    return {scale.x != 0.0f ? value.x / scale.x : 0.0f, scale.y != 0.0f ? value.y / scale.y : 0.0f,
            scale.z != 0.0f ? value.z / scale.z : 0.0f};
}

template <class T>
int IndexOf(const std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The index is the item's place in the finished list. Moving B to 2 in [A, B, C, D] erases it,
// leaving [A, C, D], then inserts it to give [A, C, B, D]. An index of 99 clamps to 3, which after
// the erase is the end.
template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    int from = IndexOf(list, item);
    // Also covers an empty list, for which the clamp below would have an upper bound of -1.
    if (from < 0) return;
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, item);
}

}  // namespace

Ref<Transform> Transform::parent() const { return Ref<Transform>(parentTransform); }

void Transform::SetParent(Ref<Transform> newParentHandle, bool worldPositionStays) {
    Transform* newParent = newParentHandle.Get();
    // Walks up from the new parent; meeting this transform on the way means the link would close a
    // loop, and every upward walk in this file would then never end.
    for (Transform* at = newParent; at; at = at->parentTransform) {
        if (at == this) throw Core::ArgumentException("A transform cannot be its own ancestor.", "parent");
    }
    // Setting the current parent again changes nothing, so the sibling order stays as it was.
    if (newParent == parentTransform || beingDestroyed()) return;
    // World values are derived through parentTransform, so they must be read before the unlinking
    // and relinking below.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject& object = *owner;
    World::ChangeHierarchy(object, [&] {
        World::Unlink(object);
        if (newParent) {
            parentTransform = newParent;
            newParent->children.push_back(this);
            World::SetSceneOfTree(object, newParent->owner->sceneHandle);
        } else {
            // This branch does not clear parentTransform itself; the world setters below need it
            // null by now, which is left to the World calls.
            World::LinkAsRoot(object, object.sceneHandle);
        }
        if (worldPositionStays) {
            SetPosition(worldPosition);
            SetRotation(worldRotation);
            // Divides axis by axis: a world scale of 2 under a parent of world scale 4 becomes a
            // local scale of 0.5. When worldPositionStays is false, all local values are kept and
            // the object takes its place in the new parent's space.
            localScl = newParent ? DivideByScale(worldScale, newParent->lossyScale()) : worldScale;
        }
    });
}

Ref<Transform> Transform::root() const {
    const Transform* at = this;
    while (at->parentTransform) at = at->parentTransform;
    return Ref<Transform>(const_cast<Transform*>(at));
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Core::ArgumentOutOfRangeException("index", "Transform child out of bounds");
    }
    return Ref<Transform>(children[index]);
}

// The result is a separate list of handles, so a caller can reparent or reorder the children while
// looping over it.
std::vector<Ref<Transform>> Transform::GetChildren() const {
    std::vector<Ref<Transform>> result;
    result.reserve(children.size());
    for (Transform* child : children) result.emplace_back(child);
    return result;
}

Ref<Transform> Transform::Find(std::string_view name) const {
    const Transform* at = this;
    while (!name.empty()) {
        std::size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" both find what "a/b" finds.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : at->children) {
            if (child->name() == part) {
                next = child;
                // The first child with a matching name is taken and the search does not come back:
                // with two children named "a", "a/b" looks only under the first.
                break;
            }
        }
        if (!next) return {};
        at = next;
    }
    // No part was followed, as with an empty name or "/", and the transform does not count as its
    // own child.
    if (at == this) return {};
    return Ref<Transform>(const_cast<Transform*>(at));
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    const Transform* target = ancestor.Get();
    if (!target) return false;
    for (const Transform* at = this; at; at = at->parentTransform) {
        if (at == target) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parentTransform) return IndexOf(parentTransform->children, this);
    return IndexOf<GameObject>(Detail::SceneRoots(owner->sceneHandle), owner);
}

void Transform::SetSiblingIndex(int index) {
    if (parentTransform) {
        MoveTo(parentTransform->children, this, index);
    } else {
        MoveTo(Detail::SceneRoots(owner->sceneHandle), owner, index);
    }
}

void Transform::SetAsLastSibling() {
    int count = parentTransform ? parentTransform->childCount()
                                : static_cast<int>(Detail::SceneRoots(owner->sceneHandle).size());
    SetSiblingIndex(count - 1);
}

void Transform::DetachChildren() {
    while (!children.empty()) children.front()->SetParent(nullptr, true);
}

Vector3 Transform::position() const { return parentTransform ? parentTransform->TransformPoint(localPos) : localPos; }

// The local position is a point in the parent's space, so the world value goes back through the
// parent's inverse. On an axis where the parent's scale is 0, the local coordinate becomes 0
// whatever the value.
void Transform::SetPosition(Vector3 value) {
    localPos = parentTransform ? parentTransform->InverseTransformPoint(value) : value;
}

Quaternion Transform::rotation() const { return parentTransform ? parentTransform->rotation() * localRot : localRot; }

void Transform::SetRotation(Quaternion value) {
    // Undoes the parent's rotation on the left, because rotation() multiplies it back on that
    // side: parent * (inverse parent * value) gives value.
    localRot = parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * value : value;
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vector3 Transform::lossyScale() const {
    // The world matrix with the world rotation taken back out leaves the scale on its diagonal (shear, when
    // there is any, lands off it and is dropped). Signs survive, so a mirrored object reads negative.
    Matrix4x4 unrotated = Matrix4x4::Rotate(Quaternion::Inverse(rotation())) * localToWorldMatrix();
    return {unrotated.m00, unrotated.m11, unrotated.m22};
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPos, localRot, localScl);
    // The parent's matrix stands on the left so that the local transform is applied to a point
    // first. Each read walks the whole chain to the root.
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale comes first, then rotation, then position. Unrotated, with scale 2 and position (1, 0,
    // 0), the point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vector3 inParent = localRot * Vector3::Scale(localScl, point) + localPos;
    return parentTransform ? parentTransform->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The recursion comes first, so the steps are undone from the root down; here position,
    // rotation and scale are then removed in the reverse order of TransformPoint. With the same
    // numbers, 7 becomes 6, then 3.
    Vector3 inParent = parentTransform ? parentTransform->InverseTransformPoint(point) : point;
    return DivideByScale(Quaternion::Inverse(localRot) * (inParent - localPos), localScl);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    Vector3 inParent = localRot * Vector3::Scale(localScl, vector);
    return parentTransform ? parentTransform->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Vector3 inParent = parentTransform ? parentTransform->InverseTransformVector(vector) : vector;
    return DivideByScale(Quaternion::Inverse(localRot) * inParent, localScl);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 direction = worldPoint - position();
    // Almost no distance means no direction to face, so the rotation is left alone.
    if (direction.sqrMagnitude() < Vector3::kEqualitySqrEpsilon) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Ref<Transform>& target, Vector3 worldUp) {
    if (Transform* live = target.Get()) LookAt(live->position(), worldUp);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // A Self translation is turned by the rotation but not scaled, so its length is in world units
    // even on a scaled object.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes and needs no parent; the
        // World case multiplies on the left of the world rotation to turn about world axes.
        localRot = localRot * turn;
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        localRot = localRot * turn;
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDegrees) {
    Quaternion turn = Quaternion::AngleAxis(angleDegrees, axis);
    // Turns the offset from the pivot, then adds the pivot back. Half a turn about y around (1, 0,
    // 0) takes (3, 0, 0) to (-1, 0, 0): the offset goes from 2 to -2. The same turn is then
    // applied to the rotation, so the object keeps the same side towards the pivot.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

}  // namespace Engine
