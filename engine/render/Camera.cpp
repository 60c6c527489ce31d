// Camera settings, the camera registry and the point conversions; Render() lives in CameraRender.cpp.
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/loop/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraRegistry.h"

namespace Engine {

namespace {

// Never destroyed: cameras freed during process exit still unregister safely.
std::vector<Camera*>& Registry() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// Keeps a viewport edge inside the target, so pixelRect() never reaches past the texture or
// screen.
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

namespace Detail {
// Hands out the live list rather than a copy: creating or destroying a camera while walking it
// changes the vector and can invalidate the caller's iterators.
const std::vector<Camera*>& AllCameras() { return Registry(); }
}  // namespace Detail

// Appending keeps the list in creation order, which main() and allCameras() return without
// sorting.
Camera::Camera() { Registry().push_back(this); }

// The fields are copied by hand, so a new one has to be added here too or a copy silently starts
// with its default. The body registers the new object's own address, because registration does not
// come across with the settings.
Camera::Camera(const Camera& original)
    : Behaviour(original),
      fov(original.fov),
      nearPlane(original.nearPlane),
      farPlane(original.farPlane),
      ortho(original.ortho),
      orthoSize(original.orthoSize),
      aspectValue(original.aspectValue),
      aspectSet(original.aspectSet),
      mask(original.mask),
      clear(original.clear),
      background(original.background),
      drawDepth(original.drawDepth),
      target(original.target),
      viewportRect(original.viewportRect),
      customProjection(original.customProjection),
      projectionSet(original.projectionSet) {
    Registry().push_back(this);
}

// remove() closes the gap without reordering the others, so creation order survives a camera's
// destruction.
Camera::~Camera() {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The list also holds destroyed cameras that are still waiting to be freed, so IsAlive is tested
// before the camera is asked anything else. Without a match the result is an empty Ref.
Ref<Camera> Camera::main() {
    for (Camera* camera : Registry()) {
        if (Detail::IsAlive(*camera) && camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) {
            return Ref<Camera>(camera);
        }
    }
    return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> found;
    for (Camera* camera : Registry()) {
        if (Detail::IsAlive(*camera) && camera->isActiveAndEnabled()) found.emplace_back(camera);
    }
    return found;
}

// Builds the whole list just to count it, so a caller that also needs the cameras does better to
// call allCameras() once.
int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

// A value from SetAspect wins, otherwise the ratio follows the current pixel rect: 200 by 100
// pixels gives 2. An empty height gives 1 instead of a division by zero.
float Camera::aspect() const {
    if (aspectSet) return aspectValue;
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float value) noexcept {
    aspectValue = value;
    aspectSet = true;
}

Rect Camera::pixelRect() const {
    const RenderTexture* texture = target.Get();
    const float width = static_cast<float>(texture ? texture->width() : Screen::width());
    const float height = static_cast<float>(texture ? texture->height() : Screen::height());
    const float x0 = Clamp01(viewportRect.xMin());
    const float y0 = Clamp01(viewportRect.yMin());
    const float x1 = Clamp01(viewportRect.xMax());
    const float y1 = Clamp01(viewportRect.yMax());
    // The size comes from the clamped edges, not from the rect's own width. With edges at 0.5 and
    // 1.5 on a target 200 wide, x1 becomes 1, so the result starts at 100 and is 100 wide. max()
    // turns a rect with reversed edges into an empty one.
    return Rect(x0 * width, y0 * height, std::max(0.0f, x1 - x0) * width, std::max(0.0f, y1 - y0) * height);
}

// Adding 0.5 before the cast rounds to the nearest pixel, which works because pixelRect() gives no
// negative width: 99.6 becomes 100.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }

int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    auto own = transform();
    const Matrix4x4 placement =
        own ? Matrix4x4::TRS(own->position(), own->rotation(), Vector3::one) : Matrix4x4::identity;
    // The inverse places a point relative to the object, where forward is +z; the scale then flips
    // z. A point 5 units ahead ends up at z = -5, the convention the projection and the point
    // conversions count on.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * placement.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projectionSet) return customProjection;
    const float ratio = aspect();
    if (ortho) {
        // orthoSize is half the height, so the half width is that times the ratio: size 5 with
        // ratio 2 shows -10..10 across and -5..5 up.
        return Matrix4x4::Ortho(-orthoSize * ratio, orthoSize * ratio, -orthoSize, orthoSize, nearPlane, farPlane);
    }
    return Matrix4x4::Perspective(fov, ratio, nearPlane, farPlane);
}

void Camera::SetProjectionMatrix(const Matrix4x4& value) noexcept {
    customProjection = value;
    projectionSet = true;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // A w of 0 has no finite projection; dividing by 1 instead keeps infinities and NaN out of the
    // result.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Maps -1..1 to 0..1, so 0.5 after the divide becomes 0.75. z is the view distance, not the
    // clip depth, and is negative for points behind the camera, so callers need to check it before
    // using x and y.
    return Vector3((clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, -view.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    // The two clip-space planes under the point, back in view space; the answer lies between them at the asked
    // distance (a line through the eye in perspective, parallel to the view axis when orthographic).
    const Matrix4x4 clipToView = projectionMatrix().inverse();
    const float x = position.x * 2.0f - 1.0f;
    const float y = position.y * 2.0f - 1.0f;
    const Vector3 nearPoint = clipToView.MultiplyPoint(Vector3(x, y, -1.0f));
    const Vector3 farPoint = clipToView.MultiplyPoint(Vector3(x, y, 1.0f));
    const float span = nearPoint.z - farPoint.z;
    // Solves for the point whose view z is -position.z. With the near point at z = -1, the far
    // point at -11 and a distance of 6, span is 10 and t is (6 - 1) / 10 = 0.5, which lands on z =
    // -6. Distances outside the planes extrapolate along the same line.
    const float t = span != 0.0f ? (position.z + nearPoint.z) / span : 0.0f;
    const Vector3 view = nearPoint + (farPoint - nearPoint) * t;
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect pixels = pixelRect();
    // Subtracting the rect's origin first makes this the inverse of ViewportToScreenPoint for a
    // camera that covers only part of its target. An empty rect gives 0 rather than dividing by
    // zero.
    const float x = pixels.width != 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height != 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f;
    return Vector3(x, y, position.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect pixels = pixelRect();
    return Vector3(pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

// Converting the same viewport point at two depths gives both the start and the direction, so the
// ray also follows a projection set through SetProjectionMatrix.
Ray Camera::ViewportPointToRay(Vector3 position) const {
    const Vector3 from = ViewportToWorldPoint(Vector3(position.x, position.y, nearPlane));
    const Vector3 through = ViewportToWorldPoint(Vector3(position.x, position.y, farPlane));
    return Ray(from, through - from);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

}  // namespace Engine
