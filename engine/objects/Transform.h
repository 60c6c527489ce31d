// A game object's place in the hierarchy and in space: local position, rotation and scale relative to its
// parent, with world values derived on every read (nothing is cached, so a read is always current).
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace Engine {

enum class Space { World = 0, Self = 1 };

class Transform final : public Component {
public:
    // A copied object gets a new Transform with the original's local values (see Instantiate).
    Transform(const Transform&) = delete;

    // Hierarchy. A root's sibling index is its place among its scene's root objects.
    Ref<Transform> parent() const;
    // Sets the parent keeping the world position, rotation and scale.
    void SetParent(Ref<Transform> newParent) { SetParent(std::move(newParent), true); }
    // A dead or empty parent makes this a root. A parent that is this transform or one of its descendants
    // throws ArgumentException("A transform cannot be its own ancestor.", "parent").
    void SetParent(Ref<Transform> newParent, bool worldPositionStays);
    Ref<Transform> root() const;
    int childCount() const noexcept { return static_cast<int>(children.size()); }
    // Throws ArgumentOutOfRangeException("index", "Transform child out of bounds") outside 0..childCount-1.
    Ref<Transform> GetChild(int index) const;
    std::vector<Ref<Transform>> GetChildren() const;
    // A direct child by name; "a/b" walks down by names. Inactive children count. None when not found.
    Ref<Transform> Find(std::string_view name) const;
    // True for the transform itself and for every ancestor.
    bool IsChildOf(const Ref<Transform>& ancestor) const;
    int GetSiblingIndex() const;
    // Clamped to 0..siblings-1.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Every child becomes a root, keeping its world placement.
    void DetachChildren();

    // Local values, relative to the parent.
    Vector3 localPosition() const noexcept { return localPos; }
    void SetLocalPosition(Vector3 value) noexcept { localPos = value; }
    Quaternion localRotation() const noexcept { return localRot; }
    void SetLocalRotation(Quaternion value) noexcept { localRot = value; }
    Vector3 localScale() const noexcept { return localScl; }
    void SetLocalScale(Vector3 value) noexcept { localScl = value; }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRot = Quaternion::Euler(degrees); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) noexcept {
        localPos = position;
        localRot = rotation;
    }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as far as a scale can say it: exact without shear (no non-uniform scale above a
    // rotated child).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 right() const { return rotation() * Vector3::right; }
    // Turns the transform so its +z points along the direction (+y as near world up as it can).
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::up, direction)); }
    void SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::right, direction)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Local point to world point (scale, rotation and position of this transform and its ancestors).
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(rotation()) * direction; }
    // Rotation and scale, no position.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    // Turns +z towards the point, with +y towards worldUp; a target at the own position changes nothing.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up);
    void LookAt(const Ref<Transform>& target, Vector3 worldUp = Vector3::up);
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    // Euler degrees: about z, then x, then y.
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angleDegrees);

private:
    friend class World;
    friend class GameObject;
    Transform() = default;

    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    Vector3 localPos = Vector3::zero;
    Quaternion localRot = Quaternion::identity;
    Vector3 localScl = Vector3::one;
};

}  // namespace Engine
