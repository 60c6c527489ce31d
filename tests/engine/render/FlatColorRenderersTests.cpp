// Line, trail and sprite renderers through Camera::Render: each shows in its flat colours where it lies, and
// recolouring shows in the next render.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {

using Rgba = std::array<int, 4>;

// An orthographic camera 10 units high at z = -10 looking towards +z, 40 x 40 pixels over black.
Ref<Camera> Eye() {
    // The size of 5 is half the height, and the square target makes the width equal, so x and y
    // from -5 to 5 fill the 40 pixels. The solid clear replaces the default skybox so that
    // uncovered pixels have one known colour.
    auto eye = GameObject::Create("Camera");
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    auto camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black);
    camera->SetTargetTexture(Object::Create<RenderTexture>(40, 40, 24));
    return camera;
}

// The pixel at world (x, y) for Eye(): 4 pixels per unit, the origin in the middle.
Rgba At(const Ref<Camera>& camera, float x, float y) {
    const auto bytes = camera->targetTexture()->colorBuffer();
    // Casting drops the fraction, which picks the pixel that contains the point: x = 2.1 gives 20
    // + 8.4, so pixel 28. Both coordinates must be at least -5 and below 5, since nothing here
    // checks the index.
    const int px = static_cast<int>(20 + x * 4), py = static_cast<int>(20 + y * 4);
    // Rows are stored from the bottom up, like world y, with 40 pixels of 4 bytes each. World
    // (2.1, 2.1) starts at byte (28 * 40 + 28) * 4 = 4592.
    const size_t i = (static_cast<size_t>(py) * 40 + px) * 4;
    return {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
}

}  // namespace

TEST(FlatColorRenderers, ALineFadesFromItsStartToItsEndColour) {
    RenderTests::RenderWorld world;
    auto camera = Eye();
    auto line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    const std::vector<Vector3> points{Vector3(-4, 0, 0), Vector3(0, 0, 0), Vector3(4, 0, 0)};
    line->SetPositions(points);
    line->startWidth = line->endWidth = 1.0f;
    line->startColor = Color::red;
    line->endColor = Color::blue;

    camera->Render();

    // The point x = -3.8 is 0.2 of 8 units along the line, about 2.5 percent, so it is nearly pure
    // red. Bounds are used instead of exact bytes because the blend has already begun there.
    EXPECT_GT(At(camera, -3.8f, 0.1f)[0], 200);
    EXPECT_LT(At(camera, -3.8f, 0.1f)[2], 40);
    EXPECT_GT(At(camera, 3.8f, 0.1f)[2], 200);
    // The line is 1 unit wide around y = 0, so y = 3 is well clear of it.
    EXPECT_EQ(At(camera, 0.0f, 3.0f), (Rgba{0, 0, 0, 255})) << "off the line the background stays";
}

TEST(FlatColorRenderers, TheGradientTintsTheLineAndSettingColoursShowsInTheNextRender) {
    RenderTests::RenderWorld world;
    auto camera = Eye();
    auto line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    const std::vector<Vector3> points{Vector3(-4, 0, 0), Vector3(4, 0, 0)};
    line->SetPositions(points);
    line->startWidth = line->endWidth = 1.0f;
    const GradientColorKey keys[] = {{Color::green, 0.0f}, {Color::green, 1.0f}};
    const GradientAlphaKey alphas[] = {{1.0f, 0.0f}};
    // Both colour keys are the same green, so the tint does not depend on where along the line the
    // pixel lies and can be compared exactly.
    line->colorGradient.SetKeys(keys, alphas);
    camera->Render();
    EXPECT_EQ(At(camera, 0.1f, 0.1f), (Rgba{0, 255, 0, 255}));

    // A new gradient removes the green tint; otherwise it would still act on the yellow set next.
    // No call is made to announce the change, the next render has to pick it up.
    line->colorGradient = Gradient();
    line->startColor = line->endColor = Color::yellow;
    camera->Render();
    // The engine's yellow is not full green plus full red: its bytes are 255, 235, 4.
    EXPECT_EQ(At(camera, 0.1f, 0.1f), (Rgba{255, 235, 4, 255}));
}

TEST(FlatColorRenderers, ASpriteRendererFillsItsRectangleInItsColour) {
    RenderTests::RenderWorld world;
    auto camera = Eye();
    auto object = GameObject::Create("Sprite");
    object->transform()->SetPosition(Vector3(2, 2, 0));
    auto sprite = object->AddComponent<SpriteRenderer>();
    sprite->size = Vector2(2, 2);
    sprite->color = Color::cyan;

    camera->Render();

    // The probe is near the object's position (2, 2), while the mirrored point below stays
    // background, so the sprite must have moved with its transform.
    EXPECT_EQ(At(camera, 2.1f, 2.1f), (Rgba{0, 255, 255, 255}));
    EXPECT_EQ(At(camera, -2.0f, -2.0f), (Rgba{0, 0, 0, 255}));
}

TEST(FlatColorRenderers, ATrailFollowsItsObjectAndForgetsOldPoints) {
    RenderTests::RenderWorld world;
    auto camera = Eye();
    auto object = GameObject::Create("Mover");
    auto trail = object->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->startWidth = trail->endWidth = 1.0f;
    trail->startColor = trail->endColor = Color::magenta;
    object->transform()->SetPosition(Vector3(-4, 0, 0));
    // Rendering is what samples the trail here: no frame is stepped between the two moves, yet two
    // points exist after the second render.
    camera->Render();
    object->transform()->SetPosition(Vector3(4, 0, 0));
    camera->Render();
    EXPECT_EQ(trail->positionCount(), 2);
    // The object was never at the centre, so magenta there comes from the stretch drawn between
    // the two samples.
    EXPECT_EQ(At(camera, 0.1f, 0.1f), (Rgba{255, 0, 255, 255}));

    // 30 steps of 0.05 s make 1.5 s, longer than the trail's time of 1 s, so both earlier points
    // have expired.
    for (int i = 0; i < 30; ++i) FrameLoop::Step(0.05f);
    camera->Render();
    EXPECT_EQ(trail->positionCount(), 1) << "only the point sampled now is left";
    // A single point has no length to draw, so the centre shows the background again.
    EXPECT_EQ(At(camera, 0.1f, 0.1f), (Rgba{0, 0, 0, 255}));
}
