// Camera moves on the "Camera" tag and the view geometry.
#include "game/presentation/CameraService.h"

#include <cmath>

#include "core/errors/Exception.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameRoots.h"

namespace {

// Looked up anew on each call, so no camera reference is kept between moves. Without a game camera
// the result is empty, and each caller tests for that.
Engine::Ref<Engine::Transform> CameraTransform() {
    auto camera = GameRoots::GameCamera();
    return camera ? camera->transform() : Engine::Ref<Engine::Transform>();
}

}  // namespace

CameraService::CameraService() : cameraSequence(std::make_shared<Engine::Sequence>()) {}

void CameraService::SetCameraPosition(const Engine::Ref<Engine::Transform>& cameraRoot, bool isUseOffset) {
    auto camera = CameraTransform();
    if (!camera || !cameraRoot) return;
    camera->SetPositionAndRotation(cameraRoot->position(), cameraRoot->rotation());
    // The offset is in world space, so the rotation just set does not turn it: a root at x = 2
    // leaves the camera at x = 10.
    if (isUseOffset) camera->SetPosition(camera->position() + OffsetDistanceCamera());
}

// Stores the sequence before the caller fills it, so CameraSequence already gives the move that is
// being built.
Engine::Sequence CameraService::StartMove() {
    // Kill by id reaches only moves that run on their own: a move placed in a caller's sequence is the caller's.
    Engine::TweenManager::KillById(CameraTag, false);
    auto sequence = Engine::Sequence::Create();
    sequence.SetId(CameraTag);
    // The callback holds the stored slot weakly and does not capture this, so a move that
    // completes after the service is gone finds nothing to clear.
    std::weak_ptr<Engine::Sequence> stored = cameraSequence;
    sequence.OnComplete([stored] {
        if (auto current = stored.lock()) *current = {};
    });
    *cameraSequence = sequence;
    return sequence;
}

Engine::Sequence CameraService::MoveToPosition(Engine::Vector3 position, Engine::Ease ease, float duration,
                                               std::optional<Engine::Vector3> eulerAngles) {
    auto sequence = StartMove();
    auto camera = CameraTransform();
    if (!camera) {
        // The wait has the move's length, so steps a caller appends after it start at the same
        // moment as with a camera.
        sequence.AppendInterval(duration);
        return sequence;
    }
    if (eulerAngles) {
        sequence.Append(Engine::TransformTweens::Rotate(camera, *eulerAngles, duration, Engine::RotateMode::Fast)
                            .SetEase(Engine::Ease::OutExpo));
        // Joined, so the move starts together with the turn; appended, it would wait for the turn
        // to end and the sequence would last twice the duration.
        sequence.Join(Engine::TransformTweens::Move(camera, position, duration).SetEase(ease));
    } else {
        sequence.Append(Engine::TransformTweens::Move(camera, position, duration).SetEase(ease));
    }
    return sequence;
}

Engine::Sequence CameraService::MoveToPosition(Engine::Vector3 position, std::optional<Engine::Vector3> eulerAngles) {
    return MoveToPosition(position, Engine::Ease::OutBack, CameraLookDuration, eulerAngles);
}

Engine::Sequence CameraService::MoveToCup(const Engine::Ref<Engine::Transform>& toCupLookRoot) {
    if (!toCupLookRoot) throw Core::ArgumentNullException("toCupLookRoot");
    // The root's position and angles are read here, once: the camera does not follow a root that
    // moves later.
    return MoveToPosition(toCupLookRoot->position(), Engine::Ease::OutQuart, 0.7f, toCupLookRoot->eulerAngles());
}

Engine::Sequence CameraService::MoveToRoot(const Engine::Ref<Engine::Transform>& lookRoot) {
    if (!lookRoot) throw Core::ArgumentNullException("lookRoot");
    return MoveToPosition(lookRoot->position(), Engine::Ease::OutBack, CameraLookDuration, lookRoot->eulerAngles());
}

void CameraService::SmoothMotionToRoot(const Engine::Ref<Engine::Transform>& toCameraRoot) {
    if (!toCameraRoot) throw Core::ArgumentNullException("toCameraRoot");
    // Comes before the camera test, so the running move is stopped even when there is no camera to
    // glide.
    auto sequence = StartMove();
    auto camera = CameraTransform();
    if (!camera) return;
    sequence.Append(Engine::TransformTweens::Move(camera, toCameraRoot->position(), OffsetMoveDuration)
                        .SetEase(Engine::Ease::OutSine));
}

float CameraService::GetRadianFOV(const Engine::Camera& camera, bool isHorizontal) {
    const float vertical = camera.fieldOfView() * DegreesToRadians;
    if (!isHorizontal) return vertical;
    // The aspect scales the tangent of the half angle, not the angle itself. With 60 degrees
    // vertical and aspect 2, tan 30 = 0.577 becomes 1.155, a half angle of about 49.1 and a
    // horizontal view of about 98.2 degrees.
    return 2.0f * std::atan(std::tan(vertical / 2.0f) * camera.aspect());
}

void CameraService::GetFrustumEdges(const Engine::Camera& camera, float zDepth, CameraEdges& edges) {
    const auto transform = camera.transform();
    const Engine::Vector3 forward = transform->forward();
    const Engine::Vector3 right = transform->right();
    const Engine::Vector3 up = transform->up();
    const float a = std::tan(GetRadianFOV(camera, true) / 2.0f);
    const float b = std::tan(GetRadianFOV(camera, false) / 2.0f);
    // zDepth is measured along the camera's forward, not as the distance to a corner. With a
    // vertical view of 90 degrees b is 1, so at depth 5 the up and down edges lie 5 units from the
    // centre.
    const Engine::Vector3 centre = transform->position() + forward * zDepth;
    edges.leftEdge = centre - right * (a * zDepth);
    edges.rightEdge = centre + right * (a * zDepth);
    edges.upEdge = centre + up * (b * zDepth);
    edges.downEdge = centre - up * (b * zDepth);
}

Engine::Vector3 CameraService::GetPointPositionOnPlaneByZDepth(const Engine::Camera& camera,
                                                               Engine::Vector2 viewportPoint, float zDepth) {
    CameraEdges edges;
    GetFrustumEdges(camera, zDepth, edges);
    const Engine::Vector3 vertical = edges.downEdge + (edges.upEdge - edges.downEdge) * viewportPoint.y;
    // Taking z alone from the side edges fits a camera looking along the world's x, whose right
    // runs along z. With left z = 4, right z = -4 and viewport x = 0.25, z is 2. Viewport values
    // are not limited, so those outside 0..1 give points beyond the edges.
    const float z = edges.leftEdge.z + viewportPoint.x * (edges.rightEdge.z - edges.leftEdge.z);
    return Engine::Vector3(vertical.x, vertical.y, z);
}
