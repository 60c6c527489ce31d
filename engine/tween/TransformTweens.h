// Ready-made tweens of a transform: moves, jumps, scales, rotations, look-at and paths. Each takes the transform
// as its target (kill-by-target reaches it) and dies with it: once the transform is destroyed nothing touches it.
#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine {

class TransformTweens {
public:
    // Position, world or local, whole or one axis (the other axes stay free for other tweens).
    static Tweener<Vector3> Move(const Ref<Transform>& transform, Vector3 end, float duration);
    static Tweener<float> MoveX(const Ref<Transform>& transform, float end, float duration);
    static Tweener<float> MoveY(const Ref<Transform>& transform, float end, float duration);
    static Tweener<float> MoveZ(const Ref<Transform>& transform, float end, float duration);
    static Tweener<Vector3> LocalMove(const Ref<Transform>& transform, Vector3 end, float duration);
    static Tweener<float> LocalMoveX(const Ref<Transform>& transform, float end, float duration);
    static Tweener<float> LocalMoveY(const Ref<Transform>& transform, float end, float duration);
    static Tweener<float> LocalMoveZ(const Ref<Transform>& transform, float end, float duration);

    // Travels to end while hopping jumps times (at least 1), each arc jumpPower high at its top (negative: arcs
    // downwards). The ease shapes the travel and the arcs together.
    static Tween Jump(const Ref<Transform>& transform, Vector3 end, float jumpPower, int jumps, float duration);
    static Tween LocalJump(const Ref<Transform>& transform, Vector3 end, float jumpPower, int jumps, float duration);

    // Local scale, to the same value on every axis or to a vector.
    static Tweener<Vector3> Scale(const Ref<Transform>& transform, float end, float duration);
    static Tweener<Vector3> Scale(const Ref<Transform>& transform, Vector3 end, float duration);

    // To Euler angles (degrees), local or world. Fast: the shortest way; FastBeyond360: through the angles as
    // written (with SetRelative, by them), so full turns show; LocalAxisAdd: turns by the angles about the
    // object's own axes on top of its start rotation.
    static Tween LocalRotate(const Ref<Transform>& transform, Vector3 endAngles, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween Rotate(const Ref<Transform>& transform, Vector3 endAngles, float duration,
                        RotateMode mode = RotateMode::Fast);
    // The shortest way to a rotation.
    static Tweener<Quaternion> LocalRotateQuaternion(const Ref<Transform>& transform, Quaternion end, float duration);
    static Tweener<Quaternion> RotateQuaternion(const Ref<Transform>& transform, Quaternion end, float duration);

    // Turns +z towards a world point (the way is fixed when the tween starts). With rotateAbout set to one axis
    // only that world Euler angle changes (Y: it turns about the vertical only, keeping its tilt).
    static Tween LookAt(const Ref<Transform>& transform, Vector3 worldPoint, float duration,
                        AxisConstraint rotateAbout = AxisConstraint::None, Vector3 upwards = Vector3::up);

    // Along waypoints in world or in local (parent) space; the position when it starts is waypoint 0. With
    // SetLookAt the transform turns (world or local rotation to match) to face along the path.
    static PathTween Path(const Ref<Transform>& transform, std::vector<Vector3> waypoints, float duration,
                          PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
    static PathTween LocalPath(const Ref<Transform>& transform, std::vector<Vector3> waypoints, float duration,
                               PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
};

}  // namespace Engine
