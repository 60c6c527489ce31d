// A camera component: perspective or orthographic projection from its object's transform, the conversions
// between world, viewport (0..1 over the camera's rect) and screen (pixels of its target) points, and Render(),
// which draws the visible renderers into its target texture with the software rasterizer. Cameras draw only
// when Render() is called: there is no screen to present to, so a camera without a target texture draws
// nothing (its conversions then use the Screen size).
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

// Skybox clears like SolidColor (there is no sky here); Depth clears only depth; Nothing keeps both.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Behaviour {
public:
    Camera();
    // Every setting, the target texture shared; the copy joins the cameras that render.
    Camera(const Camera& original);
    ~Camera() override;

    // The first camera (in creation order) that is enabled, on an active object and tagged "MainCamera".
    static Ref<Camera> main();
    // The camera whose Render() is running; none otherwise.
    static Ref<Camera> current();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Ref<Camera>> allCameras();
    static int allCamerasCount();

    // Vertical field of view in degrees; 60 by default.
    float fieldOfView() const noexcept { return fov; }
    void SetFieldOfView(float value) noexcept { fov = value; }
    // 0.3 and 1000 by default: distances along the camera's forward axis.
    float nearClipPlane() const noexcept { return nearPlane; }
    void SetNearClipPlane(float value) noexcept { nearPlane = value; }
    float farClipPlane() const noexcept { return farPlane; }
    void SetFarClipPlane(float value) noexcept { farPlane = value; }
    bool orthographic() const noexcept { return ortho; }
    void SetOrthographic(bool value) noexcept { ortho = value; }
    // Half the view's height in world units when orthographic; 5 by default.
    float orthographicSize() const noexcept { return orthoSize; }
    void SetOrthographicSize(float value) noexcept { orthoSize = value; }
    // Width / height: pixelWidth / pixelHeight unless set; ResetAspect returns to that.
    float aspect() const;
    void SetAspect(float value) noexcept;
    void ResetAspect() noexcept { aspectSet = false; }

    // Bit i draws renderers on layer i; everything (-1) by default.
    int cullingMask() const noexcept { return mask; }
    void SetCullingMask(int value) noexcept { mask = value; }
    CameraClearFlags clearFlags() const noexcept { return clear; }
    void SetClearFlags(CameraClearFlags value) noexcept { clear = value; }
    // (49, 77, 121, 5) / 255 by default.
    Color backgroundColor() const noexcept { return background; }
    void SetBackgroundColor(Color value) noexcept { background = value; }
    // Kept for ordering by the code that needs it; 0 by default.
    float depth() const noexcept { return drawDepth; }
    void SetDepth(float value) noexcept { drawDepth = value; }

    // What Render() draws into; none by default.
    Ref<RenderTexture> targetTexture() const { return target; }
    void SetTargetTexture(Ref<RenderTexture> value) { target = std::move(value); }

    // The part of the target drawn into, in viewport units (each edge clamped to 0..1); (0, 0, 1, 1) by default.
    Rect rect() const noexcept { return viewportRect; }
    void SetRect(Rect value) noexcept { viewportRect = value; }
    // rect() in pixels of the target texture, or of the Screen without one.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // World to the camera's view space: right-handed, looking down -z (the transform's scale is ignored).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    // OpenGL-style clip matrix from the settings above, unless set explicitly (until ResetProjectionMatrix).
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& value) noexcept;
    void ResetProjectionMatrix() noexcept { projectionSet = false; }

    // Screen points are pixels of pixelRect's space (x right, y up, (0, 0) the bottom-left of the target);
    // viewport points 0..1 over rect. z is the distance in world units along the camera's forward axis.
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point (z ignored): away from the camera's position in perspective,
    // along its forward axis when orthographic.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    // Clears the target's rect by clearFlags, then draws every enabled renderer on an active object whose
    // layer is in cullingMask, each material slot with every pass of its shader, in this order: opaque
    // renderers (first material opaque) before blended ones; within each, by sorting layer id, then sorting
    // order (both ascending); then by distance along the view (opaque near to far, blended far to near); then
    // by creation. Uses the target's depth buffer when it has one, else a buffer of its own cleared per render.
    // Without a target nothing is drawn. Not re-entrant: a Render() inside another is
    // InvalidOperationException.
    void Render();

private:
    float fov = 60.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    bool ortho = false;
    float orthoSize = 5.0f;
    float aspectValue = 1.0f;
    bool aspectSet = false;
    int mask = -1;
    CameraClearFlags clear = CameraClearFlags::Skybox;
    Color background{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};
    float drawDepth = 0.0f;
    Ref<RenderTexture> target;
    Rect viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    Matrix4x4 customProjection;
    bool projectionSet = false;
};

}  // namespace Engine
