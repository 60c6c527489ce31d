// Moves the game camera between the café's viewpoints with tweens and answers points of the camera's view at a
// given depth. Camera moves are tagged "Camera": a new move replaces a running one where it stands.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

class CameraService {
public:
    // The middles of the four sides of the camera's view rectangle at one depth.
    struct CameraEdges {
        Engine::Vector3 leftEdge;
        Engine::Vector3 rightEdge;
        Engine::Vector3 upEdge;
        Engine::Vector3 downEdge;
    };

    static constexpr float CameraLookDuration = 0.5f;  // seconds
    static constexpr float OffsetMoveDuration = 5.0f;  // seconds
    static constexpr float OffsetDistance = 8.0f;      // world units
    static constexpr const char* CameraTag = "Camera";
    // Radians per degree.
    static constexpr float DegreesToRadians = 0.017453292f;

    // Along the world's +x, the way the café's counter faces: the start view seen from 8 units further back.
    static Engine::Vector3 OffsetDistanceCamera() { return Engine::Vector3(1.0f, 0.0f, 0.0f) * OffsetDistance; }

    CameraService();
    CameraService(const CameraService&) = delete;
    CameraService& operator=(const CameraService&) = delete;

    // At once at the root's position and rotation (the game camera, GameRoots::GameCamera), then moved by
    // OffsetDistanceCamera with isUseOffset. Nothing without a camera or a root.
    void SetCameraPosition(const Engine::Ref<Engine::Transform>& cameraRoot, bool isUseOffset);

    // Kills the camera moves running on their own without completing them, then starts a sequence tagged "Camera"
    // that turns the camera to the angles (when given; the shortest way, OutExpo) while it moves to the position
    // with the ease, both over duration. The sequence is returned so callers can place it in theirs; without a
    // camera it only waits the duration.
    Engine::Sequence MoveToPosition(Engine::Vector3 position, Engine::Ease ease, float duration,
                                    std::optional<Engine::Vector3> eulerAngles = std::nullopt);
    // OutBack over CameraLookDuration.
    Engine::Sequence MoveToPosition(Engine::Vector3 position,
                                    std::optional<Engine::Vector3> eulerAngles = std::nullopt);
    // To the root's position and angles: OutQuart over 0.7 s. A missing root (here and below) is
    // ArgumentNullException naming it.
    Engine::Sequence MoveToCup(const Engine::Ref<Engine::Transform>& toCupLookRoot);
    // To the root's position and angles: OutBack over CameraLookDuration.
    Engine::Sequence MoveToRoot(const Engine::Ref<Engine::Transform>& lookRoot);
    // Replaces the running camera move with a glide of the position alone to the root's over OffsetMoveDuration
    // (OutSine); the rotation stays as it is.
    void SmoothMotionToRoot(const Engine::Ref<Engine::Transform>& toCameraRoot);

    // The running camera move; none once it has completed (or before any).
    Engine::Sequence CameraSequence() const { return *cameraSequence; }

    // The vertical field of view in radians, or the horizontal one: 2 atan(tan(vertical / 2) x aspect).
    static float GetRadianFOV(const Engine::Camera& camera, bool isHorizontal);
    static void GetFrustumEdges(const Engine::Camera& camera, float zDepth, CameraEdges& edges);
    // x and y from the view's bottom edge towards its top by the viewport y; z from its left edge towards its right
    // by the viewport x.
    static Engine::Vector3 GetPointPositionOnPlaneByZDepth(const Engine::Camera& camera, Engine::Vector2 viewportPoint,
                                                           float zDepth);

private:
    Engine::Sequence StartMove();

    // Shared with the moves' completion callbacks, which may outlive the service.
    std::shared_ptr<Engine::Sequence> cameraSequence;
};
