// Camera projections and the conversions between world, viewport and screen points, for both projections.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {

// Each axis is compared separately with an absolute tolerance, so the allowed error does not grow
// with the size of the values. The checks are non-fatal: one call can report all three components.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The pose is set on the transform before the camera is added, and the target texture then fixes
// the pixel size. With a target in place the tests do not depend on the Screen size, which is
// shared by the whole process.
Ref<Camera> MakeCamera(Vector3 position, Quaternion rotation, int width, int height) {
    auto object = GameObject::Create("Camera");
    object->transform()->SetPositionAndRotation(position, rotation);
    auto camera = object->AddComponent<Camera>();
    camera->SetTargetTexture(Object::Create<RenderTexture>(width, height, 24));
    return camera;
}

}  // namespace

TEST(Camera, DefaultsFollowTheEngine) {
    RenderTests::RenderWorld world;
    auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // These floats are compared exactly, because a default is a stored constant and no arithmetic
    // lies between it and the getter.
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_EQ(camera->farClipPlane(), 1000.0f);
    EXPECT_FALSE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 5.0f);
    // As a 32-bit pattern -1 has every bit set, so no layer is masked out.
    EXPECT_EQ(camera->cullingMask(), -1);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Skybox);
    // Without a target the screen gives the size.
    Screen::SetSize(1080, 1920);
    // The camera existed before SetSize was called, so the size must be read from the screen when
    // asked for and not kept from creation.
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 1920);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
}

TEST(Camera, TargetAndRectDecideThePixels) {
    RenderTests::RenderWorld world;
    auto camera = MakeCamera(Vector3::zero, Quaternion::identity, 200, 100);
    EXPECT_EQ(camera->pixelWidth(), 200);
    EXPECT_EQ(camera->aspect(), 2.0f);
    camera->SetRect(Rect(0.5f, 0.0f, 0.75f, 0.5f));  // the right edge is clamped to 1
    // Starting at 0.5, the clamped width is 0.5: 0.5 * 200 = 100 pixels from x = 100, and 0.5 *
    // 100 = 50 pixels high. The aspect is then 100 / 50, again 2.
    EXPECT_EQ(camera->pixelRect(), Rect(100, 0, 100, 50));
    EXPECT_EQ(camera->aspect(), 2.0f);
    // An aspect set by hand overrides the ratio of the pixels until ResetAspect, after which it is
    // derived from the pixel rectangle again.
    camera->SetAspect(1.0f);
    EXPECT_EQ(camera->aspect(), 1.0f);
    camera->ResetAspect();
    EXPECT_EQ(camera->aspect(), 2.0f);
}

// The size is half the visible height, so 10 units span 100 pixels: 10 pixels per unit around the
// centre (50, 50). Screen z is the distance along the view direction, not a normalised depth.
// World (-5, 2.5, 20) gives x = 50 - 50 = 0, y = 50 + 25 = 75 and z = 20 + 10 = 30.
TEST(Camera, OrthographicPointsMapLinearly) {
    RenderTests::RenderWorld world;
    auto camera = MakeCamera(Vector3(0, 0, -10), Quaternion::identity, 100, 100);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    const struct {
        Vector3 world, screen;
    } cases[] = {
        {Vector3(0, 0, 0), Vector3(50, 50, 10)},
        {Vector3(5, 5, 0), Vector3(100, 100, 10)},
        {Vector3(-5, 2.5f, 20), Vector3(0, 75, 30)},
    };
    for (const auto& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-4f);
        // The inverse needs the depth in z to restore the world z, which is why the cases carry it
        // even though x and y do not depend on it here.
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-4f);
    }
    // Viewport coordinates run from 0 to 1 across the picture: x = 5 is the right edge and y = -5
    // the bottom, while z stays the distance in world units.
    ExpectNear(camera->WorldToViewportPoint(Vector3(5, -5, 0)), Vector3(1, 0, 10), 1e-5f);
    // Rays run along the forward axis from the near plane.
    const Ray ray = camera->ScreenPointToRay(Vector3(75, 25, 0));
    ExpectNear(ray.direction, Vector3::forward, 1e-5f);
    // Pixel (75, 25) lies 25 pixels right of and below the centre, which is 2.5 units each way.
    // The near plane at 0.3 puts the origin at z = -9.7.
    ExpectNear(ray.origin, Vector3(2.5f, -2.5f, -10.0f + 0.3f), 1e-4f);
}

// At 90 degrees the tangent of the half angle is 1, so at depth d the square picture reaches from
// -d to d on both axes. That makes the expected values easy to work out: (2, 2, 2) is the top
// right corner, and (-1, 0.5, 2) gives x = (-0.5 + 1) / 2 = 0.25 and y = (0.25 + 1) / 2 = 0.625.
TEST(Camera, PerspectivePointsFollowTheFieldOfView) {
    RenderTests::RenderWorld world;
    auto camera = MakeCamera(Vector3::zero, Quaternion::identity, 100, 100);
    camera->SetFieldOfView(90.0f);
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 4)), Vector3(50, 50, 4), 1e-4f);
    ExpectNear(camera->WorldToScreenPoint(Vector3(2, 2, 2)), Vector3(100, 100, 2), 1e-3f);
    ExpectNear(camera->WorldToViewportPoint(Vector3(-1, 0.5f, 2)), Vector3(0.25f, 0.625f, 2), 1e-5f);
    ExpectNear(camera->ViewportToWorldPoint(Vector3(1, 0, 3)), Vector3(3, -3, 3), 1e-4f);
    const Ray ray = camera->ViewportPointToRay(Vector3(1, 1, 0));
    ExpectNear(ray.direction, Vector3(1, 1, 1).normalized(), 1e-5f);
    // The origin is the point of the near plane under the viewport corner, not the camera
    // position: at depth 0.3 the corner is at (0.3, 0.3). The z of 0 passed in does not move it.
    ExpectNear(ray.origin, Vector3(0.3f, 0.3f, 0.3f), 1e-5f);
}

// A turned, raised camera with a 4:3 picture brings in every axis of the rotation and an aspect
// other than 1, so swapped axes or a missing aspect cannot cancel out as they might in the simple
// poses above.
TEST(Camera, ScreenPointRaysAndWorldPointsRoundTripForBothProjections) {
    RenderTests::RenderWorld world;
    auto camera = MakeCamera(Vector3(1, 8, -6), Quaternion::Euler(50, -20, 0), 640, 480);
    const Vector3 points[] = {Vector3(0, 0, 0), Vector3(1.5f, -0.25f, 2), Vector3(-2, 1, 3.5f), Vector3(3, 2, -1)};
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        // This has an effect in the orthographic turn of the loop; the perspective turn depends on
        // the field of view instead.
        camera->SetOrthographicSize(4.0f);
        for (const Vector3& point : points) {
            const Vector3 screen = camera->WorldToScreenPoint(point);
            ExpectNear(camera->ScreenToWorldPoint(screen), point, 2e-4f);
            // The ray through the point's screen position passes through the point.
            const Ray ray = camera->ScreenPointToRay(screen);
            // The direction has unit length, so the dot product is the distance along the ray to
            // the spot nearest the point. GetPoint returns the point itself just when it lies on
            // the ray, and a positive distance means it is in front of the origin.
            const float along = Vector3::Dot(point - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), point, 2e-4f);
            EXPECT_GT(along, 0.0f);
            const Vector3 viewport = camera->WorldToViewportPoint(point);
            ExpectNear(camera->ViewportToWorldPoint(viewport), point, 2e-4f);
            // The tolerance is wider here because the values are pixels, up to hundreds, while
            // viewport values are around 0 to 1.
            ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-3f);
            ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-5f);
        }
    }
}

TEST(Camera, ViewMatrixLooksDownMinusZ) {
    RenderTests::RenderWorld world;
    auto camera = MakeCamera(Vector3(0, 0, -10), Quaternion::identity, 10, 10);
    camera->transform()->SetLocalScale(Vector3(3, 3, 3));  // ignored by the view
    // View space keeps x and y and flips the forward axis: a point 10 units in front of the camera
    // gets z = -10. If the scale of 3 took part, the result would shrink to a third.
    ExpectNear(camera->worldToCameraMatrix().MultiplyPoint3x4(Vector3(1, 2, 0)), Vector3(1, 2, -10), 1e-5f);
    // The inverse direction: one unit in front of the camera in view space is world z = -10 + 1 =
    // -9.
    ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4(Vector3(0, 0, -1)), Vector3(0, 0, -9), 1e-5f);
    Matrix4x4 custom = Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 10);
    camera->SetProjectionMatrix(custom);
    EXPECT_EQ(camera->projectionMatrix(), custom);
    camera->ResetProjectionMatrix();
    // After the reset the matrix is built from the camera's own values again: 60 degrees, aspect
    // 10 / 10 = 1 and the default clip planes.
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Perspective(60.0f, 1.0f, 0.3f, 1000.0f));
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    RenderTests::RenderWorld world;
    auto untagged = GameObject::Create("Preview")->AddComponent<Camera>();
    EXPECT_FALSE(Camera::main());
    auto disabled = GameObject::Create("Old")->AddComponent<Camera>();
    disabled->gameObject()->SetTag("MainCamera");
    disabled->SetEnabled(false);
    auto game = GameObject::Create("Game")->AddComponent<Camera>();
    game->gameObject()->SetTag("MainCamera");
    // The older tagged camera is passed over while it is disabled, so the choice falls on the next
    // one.
    EXPECT_TRUE(Camera::main() == game);
    disabled->SetEnabled(true);
    // Both tagged cameras are enabled now, and the one created first wins although it was enabled
    // last.
    EXPECT_TRUE(Camera::main() == disabled);
    disabled->gameObject()->SetActive(false);
    // Deactivating the object takes its camera out just as disabling the component does.
    EXPECT_TRUE(Camera::main() == game);
    // The count leaves out the inactive camera but includes the untagged one, which also comes
    // first in the list.
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    EXPECT_TRUE(Camera::allCameras()[0] == untagged);
    Object::DestroyImmediate(game->gameObject());
    // What remains is an untagged camera and a tagged one on an inactive object, and neither
    // qualifies as main.
    EXPECT_FALSE(Camera::main());
    EXPECT_FALSE(Camera::current());
}
