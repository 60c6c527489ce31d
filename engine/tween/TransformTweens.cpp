// Transform shortcuts built on the generic tweens; every getter and setter goes through the transform's handle,
// so a destroyed transform is never touched.
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tween/PropertyTween.h"

namespace Engine {

namespace {

// A tween of progress 0..1 whose start hook runs when the tween starts, for tweens whose shape (start rotation,
// start position) is only known then.
Tween ProgressTween(const Ref<Transform>& transform, std::function<void()> onStart, std::function<void(float)> apply,
                    float duration) {
    // The getter doubles as the start hook: reading the start value runs onStart, which fills the
    // state that apply shares, and the returned 0 makes the tweened value the progress itself.
    Tweener<float> tween = Tween::To<float>(
        [onStart = std::move(onStart)] {
            onStart();
            return 0.0f;
        },
        std::move(apply), 1.0f, duration);
    tween.SetTarget(transform);
    return tween;
}

// Tweens one component, with axis 0, 1 or 2 standing for x, y or z and local choosing the space
// for both reading and writing.
Tweener<float> AxisTween(const Ref<Transform>& transform, float end, float duration, bool local, int axis) {
    return Detail::PropertyTween<float>(
        transform, end, duration, 0.0f,
        [local, axis](Transform& t) { return (local ? t.localPosition() : t.position())[axis]; },
        [local, axis](Transform& t, float value) {
            // The position is read afresh on each write and only one component replaced, so an x
            // tween and a y tween can run together without undoing each other.
            Vector3 position = local ? t.localPosition() : t.position();
            position[axis] = value;
            if (local) {
                t.SetLocalPosition(position);
            } else {
                t.SetPosition(position);
            }
        });
}

Tween JumpTween(const Ref<Transform>& transform, Vector3 end, float jumpPower, int jumps, float duration, bool local) {
    // The start hook and the apply function are separate closures, so they share the start
    // position through this pointer; a plain captured copy would not see what the hook stores.
    auto start = std::make_shared<Vector3>();
    // At least one hop is needed: a count of 0 would give the clamp below an upper bound of -1,
    // under its lower bound of 0.
    int count = std::max(1, jumps);
    return ProgressTween(
        transform,
        [transform, start, local] {
            if (Transform* t = transform.Get()) *start = local ? t->localPosition() : t->position();
        },
        [transform, start, end, jumpPower, count, local](float progress) {
            Transform* t = transform.Get();
            if (!t) return;
            // Each hop is a parabola over its share of the progress; the last one extends past 1 when an ease
            // overshoots, dipping slightly below the end.
            float scaled = progress * static_cast<float>(count);
            // With 3 hops and progress 0.5, scaled is 1.5, so this is hop 1 at its middle. At
            // progress 1, scaled is 3 but the hop is held at 2, so within is 1 and the arc ends at
            // height 0, exactly on end.
            float hop = std::clamp(std::floor(scaled), 0.0f, static_cast<float>(count - 1));
            float within = scaled - hop;
            // The straight travel is unclamped, so an ease that overshoots carries the position
            // past end and back.
            Vector3 position = Vector3::LerpUnclamped(*start, end, progress);
            // The factor 4 * within * (1 - within) peaks at 1 halfway, which makes jumpPower the
            // height of the arc above the straight line. With jumpPower 2 and within 0.25 the lift
            // is 1.5.
            position.y += jumpPower * 4.0f * within * (1.0f - within);
            if (local) {
                t->SetLocalPosition(position);
            } else {
                t->SetPosition(position);
            }
        },
        duration);
}

// The mode decides what is interpolated: the angles as plain numbers, a growing turn on top of the
// start rotation, or the rotation itself. Those value types differ, which is why the result is a
// plain Tween.
Tween RotateTween(const Ref<Transform>& transform, Vector3 endAngles, float duration, RotateMode mode, bool local) {
    switch (mode) {
        case RotateMode::FastBeyond360:
            // Angles are interpolated as numbers, so going from 0 to 720 shows two full turns; as
            // quaternions both ends would be the same orientation and nothing would move.
            return Detail::PropertyTween<Vector3>(
                transform, endAngles, duration, Vector3::zero,
                [local](Transform& t) { return local ? t.localEulerAngles() : t.eulerAngles(); },
                [local](Transform& t, Vector3 angles) {
                    if (local) {
                        t.SetLocalEulerAngles(angles);
                    } else {
                        t.SetEulerAngles(angles);
                    }
                });
        case RotateMode::LocalAxisAdd: {
            auto start = std::make_shared<Quaternion>();
            return ProgressTween(
                transform,
                [transform, start, local] {
                    if (Transform* t = transform.Get()) *start = local ? t->localRotation() : t->rotation();
                },
                [transform, start, endAngles, local](float progress) {
                    Transform* t = transform.Get();
                    if (!t) return;
                    // The angles are scaled before they become a rotation, so 360 at progress 0.5
                    // is a real half turn. Multiplying on the right turns about the object's own
                    // axes, and starting from the stored rotation each time keeps rounding errors
                    // from building up.
                    Quaternion value = *start * Quaternion::Euler(endAngles * progress);
                    if (local) {
                        t->SetLocalRotation(value);
                    } else {
                        t->SetRotation(value);
                    }
                },
                duration);
        }
        // Any mode not handled above also lands here. The angles become one orientation, so whole
        // turns vanish: 450 degrees ends the same as 90.
        case RotateMode::Fast:
        default:
            return local ? Tween(TransformTweens::LocalRotateQuaternion(transform, Quaternion::Euler(endAngles),
                                                                        duration))
                         : Tween(TransformTweens::RotateQuaternion(transform, Quaternion::Euler(endAngles), duration));
    }
}

// Builds a path tween whose position reader, position writer and default rotation writer all use
// the same space, chosen by local. Mixing them would face the transform along a direction measured
// in another space.
PathTween PathAlong(const Ref<Transform>& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                    PathMode mode, int resolution, bool local) {
    PathTween tween = Tween::Path(
        [transform, local] {
            Transform* t = transform.Get();
            // A destroyed transform gives zero as the start; the writers below then do nothing.
            if (!t) return Vector3::zero;
            return local ? t->localPosition() : t->position();
        },
        [transform, local](Vector3 position) {
            Transform* t = transform.Get();
            if (!t) return;
            if (local) {
                t->SetLocalPosition(position);
            } else {
                t->SetPosition(position);
            }
        },
        std::move(waypoints), duration, type, mode, resolution);
    tween.SetTarget(transform);
    // The cast depends on Tween::Path creating a PathCore. SetLookAhead copies the default writer
    // at the moment it is called, so it has to be in place before the handle goes back to the
    // caller.
    static_cast<Detail::PathCore*>(tween.Core().get())->SetDefaultOrientation([transform, local](Quaternion value) {
        Transform* t = transform.Get();
        if (!t) return;
        if (local) {
            t->SetLocalRotation(value);
        } else {
            t->SetRotation(value);
        }
    });
    return tween;
}

}  // namespace

Tweener<Vector3> TransformTweens::Move(const Ref<Transform>& transform, Vector3 end, float duration) {
    // Zero is only the start value for a transform that is already gone; PropertyTween skips the
    // write in that case.
    return Detail::PropertyTween<Vector3>(
        transform, end, duration, Vector3::zero, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 value) { t.SetPosition(value); });
}

Tweener<float> TransformTweens::MoveX(const Ref<Transform>& transform, float end, float duration) {
    return AxisTween(transform, end, duration, false, 0);
}

Tweener<float> TransformTweens::MoveY(const Ref<Transform>& transform, float end, float duration) {
    return AxisTween(transform, end, duration, false, 1);
}

Tweener<float> TransformTweens::MoveZ(const Ref<Transform>& transform, float end, float duration) {
    return AxisTween(transform, end, duration, false, 2);
}

Tweener<Vector3> TransformTweens::LocalMove(const Ref<Transform>& transform, Vector3 end, float duration) {
    // Reads and writes are relative to the parent, so the transform still follows a parent that
    // moves during the tween.
    return Detail::PropertyTween<Vector3>(
        transform, end, duration, Vector3::zero, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 value) { t.SetLocalPosition(value); });
}

Tweener<float> TransformTweens::LocalMoveX(const Ref<Transform>& transform, float end, float duration) {
    return AxisTween(transform, end, duration, true, 0);
}

Tweener<float> TransformTweens::LocalMoveY(const Ref<Transform>& transform, float end, float duration) {
    return AxisTween(transform, end, duration, true, 1);
}

Tweener<float> TransformTweens::LocalMoveZ(const Ref<Transform>& transform, float end, float duration) {
    return AxisTween(transform, end, duration, true, 2);
}

Tween TransformTweens::Jump(const Ref<Transform>& transform, Vector3 end, float jumpPower, int jumps, float duration) {
    return JumpTween(transform, end, jumpPower, jumps, duration, false);
}

Tween TransformTweens::LocalJump(const Ref<Transform>& transform, Vector3 end, float jumpPower, int jumps,
                                 float duration) {
    return JumpTween(transform, end, jumpPower, jumps, duration, true);
}

Tweener<Vector3> TransformTweens::Scale(const Ref<Transform>& transform, float end, float duration) {
    // The three axes share the end but keep their own starts: from (1, 2, 4) to 2, halfway without
    // easing is (1.5, 2, 3).
    return Scale(transform, Vector3(end, end, end), duration);
}

Tweener<Vector3> TransformTweens::Scale(const Ref<Transform>& transform, Vector3 end, float duration) {
    return Detail::PropertyTween<Vector3>(
        transform, end, duration, Vector3::one, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 value) { t.SetLocalScale(value); });
}

Tween TransformTweens::LocalRotate(const Ref<Transform>& transform, Vector3 endAngles, float duration,
                                   RotateMode mode) {
    return RotateTween(transform, endAngles, duration, mode, true);
}

Tween TransformTweens::Rotate(const Ref<Transform>& transform, Vector3 endAngles, float duration, RotateMode mode) {
    return RotateTween(transform, endAngles, duration, mode, false);
}

// Also carries out the Fast mode of LocalRotate, after the Euler angles have been turned into a
// quaternion.
Tweener<Quaternion> TransformTweens::LocalRotateQuaternion(const Ref<Transform>& transform, Quaternion end,
                                                           float duration) {
    return Detail::PropertyTween<Quaternion>(
        transform, end, duration, Quaternion::identity, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, Quaternion value) { t.SetLocalRotation(value); });
}

Tweener<Quaternion> TransformTweens::RotateQuaternion(const Ref<Transform>& transform, Quaternion end, float duration) {
    return Detail::PropertyTween<Quaternion>(
        transform, end, duration, Quaternion::identity, [](Transform& t) { return t.rotation(); },
        [](Transform& t, Quaternion value) { t.SetRotation(value); });
}

Tween TransformTweens::LookAt(const Ref<Transform>& transform, Vector3 worldPoint, float duration,
                              AxisConstraint rotateAbout, Vector3 upwards) {
    // Both ends of the turn are worked out once by the start hook and then only read, so later
    // movement of the transform does not change the way it turns.
    struct Turn {
        Quaternion from;
        Quaternion to;
    };
    auto turn = std::make_shared<Turn>();
    return ProgressTween(
        transform,
        [transform, turn, worldPoint, rotateAbout, upwards] {
            Transform* t = transform.Get();
            if (!t) return;
            turn->from = t->rotation();
            // Start and end are equal until a facing is found, so the early return below leaves a
            // tween that holds the current rotation.
            turn->to = turn->from;
            Vector3 direction = worldPoint - t->position();
            // A point closer than about a millionth of a unit gives no usable direction.
            if (direction.sqrMagnitude() < 1e-12f) return;
            Quaternion facing = Quaternion::LookRotation(direction, upwards);
            if (rotateAbout == AxisConstraint::None) {
                turn->to = facing;
                return;
            }
            // Keep the start's angles on the axes that may not turn.
            Vector3 startAngles = turn->from.eulerAngles();
            Vector3 faceAngles = facing.eulerAngles();
            // The mix is done on world Euler angles: with only X allowed, x comes from the facing
            // while y and z stay at their start values.
            Vector3 angles(HasAxis(rotateAbout, AxisConstraint::X) ? faceAngles.x : startAngles.x,
                           HasAxis(rotateAbout, AxisConstraint::Y) ? faceAngles.y : startAngles.y,
                           HasAxis(rotateAbout, AxisConstraint::Z) ? faceAngles.z : startAngles.z);
            // For Y alone the heading comes straight from the horizontal part of the direction, so
            // neither height nor upwards affects it: (1, 5, 1) gives 45 degrees. Y combined with
            // other axes keeps the facing's own angle.
            if (rotateAbout == AxisConstraint::Y) {
                angles.y = std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
            }
            turn->to = Quaternion::Euler(angles);
        },
        [transform, turn](float progress) {
            // Each step goes from the stored start rather than the current rotation, and is
            // unclamped so an overshooting ease can swing past the target and return.
            if (Transform* t = transform.Get())
                t->SetRotation(Quaternion::SlerpUnclamped(turn->from, turn->to, progress));
        },
        duration);
}

PathTween TransformTweens::Path(const Ref<Transform>& transform, std::vector<Vector3> waypoints, float duration,
                                PathType type, PathMode mode, int resolution) {
    // False selects world space for the waypoints, the start position and the default look-ahead
    // rotation alike.
    return PathAlong(transform, std::move(waypoints), duration, type, mode, resolution, false);
}

PathTween TransformTweens::LocalPath(const Ref<Transform>& transform, std::vector<Vector3> waypoints, float duration,
                                     PathType type, PathMode mode, int resolution) {
    // Here the waypoints are relative to the parent, and the look-ahead turn writes the local
    // rotation to match.
    return PathAlong(transform, std::move(waypoints), duration, type, mode, resolution, true);
}

}  // namespace Engine
