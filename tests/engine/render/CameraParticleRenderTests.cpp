// Particles through Camera::Render beside the mesh renderers: a golden picture, the depth test against opaque
// meshes in targets with and without a depth buffer, the blended order with other renderers, the camera's
// viewport on its target, and quads that face whichever way the camera looks.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "tests/engine/particles/ParticleRenderRig.h"

using namespace Engine;
using namespace ParticleTests;

namespace {

using Rgba = std::array<int, 4>;

Ref<GameObject> AddQuad(Vector3 position, float size, Ref<Material> material) {
    auto object = GameObject::Create("Quad");
    object->transform()->SetPosition(position);
    object->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Quad(size, size));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

Ref<Material> Unlit(Color color) {
    auto material = Object::Create<Material>(MeshUnlitKernel::SharedShader());
    material->SetColor("_Color", color);
    return material;
}

}  // namespace

TEST(CameraParticleRender, AFewParticlesOverAQuadMatchTheGoldenPicture) {
    RenderTests::RenderWorld world;
    auto eye = GameObject::Create("Camera");
    eye->transform()->SetPositionAndRotation(Vector3(0.3f, 0.6f, -2.6f), Quaternion::Euler(8, -4, 0));
    auto camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.2f, 1.0f));
    camera->SetTargetTexture(Object::Create<RenderTexture>(24, 24, 24));
    AddQuad(Vector3(0, 0, 1), 2.0f, Unlit(Color(0.45f, 0.3f, 0.2f, 1.0f)));
    // The default material's soft dots: one in front of the quad, one beside it, one behind its lower edge.
    auto system = Particles({At(Vector3(-0.3f, 0.2f, 0.0f), 1.2f, Color(1.0f, 0.9f, 0.7f, 1.0f)),
                             At(Vector3(0.9f, 0.6f, 0.5f), 0.8f, Color(0.3f, 0.8f, 1.0f, 0.8f)),
                             At(Vector3(0.2f, -1.25f, 1.4f), 1.0f, Color(1.0f, 0.3f, 0.5f, 1.0f))});
    system->colorOverLifetime().enabled = true;
    system->colorOverLifetime().color = Color(1.0f, 1.0f, 1.0f, 0.9f);

    camera->Render();

    RenderTests::ExpectMatchesGolden(*camera->targetTexture(), "camera_particles.png");
}

TEST(CameraParticleRender, OpaqueMeshesHideParticlesBehindThemWithOrWithoutADepthBuffer) {
    for (int depthBits : {24, 0}) {
        RenderTests::RenderWorld world;
        auto camera = OrthoCamera(8, 8, 2.0f, depthBits);
        // Made before the mesh and in a lower sorting order: particles still draw after every opaque mesh.
        auto system = Particles({At(Vector3(-1, 0, 1), 1.0f, Color(1, 0, 0, 0.5f)),    // behind the wall
                                 At(Vector3(1, 0, -1), 1.0f, Color(1, 0, 0, 0.5f))});  // in front of it
        RendererOf(system)->SetSharedMaterial(SolidParticleMaterial());
        RendererOf(system)->SetSortingOrder(-5);
        AddQuad(Vector3::zero, 4.0f, Unlit(Color(0, 0, 1, 1)));
        camera->Render();
        EXPECT_EQ(Channels(PixelAt(*camera->targetTexture(), 2, 4)), (Rgba{0, 0, 255, 255})) << depthBits;
        EXPECT_EQ(Channels(PixelAt(*camera->targetTexture(), 6, 4)), (Rgba{128, 0, 128, 255})) << depthBits;
    }
}

TEST(CameraParticleRender, BlendedRenderersDrawBySortingOrderThenFarthestFirst) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(4, 4, 1.0f);
    // A glass pane drawn with the particle shader, nearer than the particle.
    auto glass = AddQuad(Vector3(0, 0, -1), 2.0f, SolidParticleMaterial(Color(0, 0, 1, 0.5f)));
    auto system = Particles({At(Vector3(0, 0, 1), 2.0f, Color(1, 0, 0, 0.5f))});
    RendererOf(system)->SetSharedMaterial(SolidParticleMaterial());
    EXPECT_EQ(RenderedAt(camera, 1, 1), (Rgba{64, 0, 128, 255}));  // the farther particle first, the glass over it
    RendererOf(system)->SetSortingOrder(1);
    EXPECT_EQ(RenderedAt(camera, 1, 1), (Rgba{128, 0, 64, 255}));  // a higher order draws later, wherever it is
    RendererOf(system)->SetSortingOrder(0);
    glass->GetComponent<MeshRenderer>()->SetSortingLayerID(-1);
    EXPECT_EQ(RenderedAt(camera, 1, 1), (Rgba{128, 0, 64, 255}));
}

TEST(CameraParticleRender, AParticleLandsOnTheScreenPointOfItsPositionInsideTheCamerasRect) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(16, 8, 1.0f);
    camera->targetTexture()->Clear(true, true, Color(0, 1, 0, 1));
    camera->SetRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));  // the right half of the target
    const Vector3 where(0.5f, -0.25f, 0.0f);
    auto system = Particles({At(where, 0.5f, Color::white)});  // two pixels wide, centred on a pixel corner
    RendererOf(system)->SetSharedMaterial(SolidParticleMaterial());
    camera->Render();
    const Vector3 screen = camera->WorldToScreenPoint(where);
    EXPECT_FLOAT_EQ(screen.x, 14.0f);
    EXPECT_FLOAT_EQ(screen.y, 3.0f);
    const RenderTexture& target = *camera->targetTexture();
    EXPECT_EQ(Channels(PixelAt(target, 13, 2)), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(Channels(PixelAt(target, 14, 3)), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(Channels(PixelAt(target, 12, 3)), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(Channels(PixelAt(target, 15, 4)), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(Channels(PixelAt(target, 3, 3)), (Rgba{0, 255, 0, 255}));  // outside the rect: untouched

    // A camera without a target (there is no screen to present to) draws nothing and changes nothing.
    auto screenCamera = GameObject::Create("ScreenCamera")->AddComponent<Camera>();
    EXPECT_NO_THROW(screenCamera->Render());
    EXPECT_EQ(system->particleCount(), 1);
}

TEST(CameraParticleRender, QuadsFaceACameraLookingFromAnyDirection) {
    RenderTests::RenderWorld world;
    auto system = Particles({At(Vector3::zero, 1.0f, Color::white)});
    RendererOf(system)->SetSharedMaterial(SolidParticleMaterial());
    const std::array<Vector3, 3> angles = {Vector3(90, 0, 0), Vector3(0, 90, 0), Vector3(30, 200, 45)};
    for (const Vector3& euler : angles) {
        auto eye = GameObject::Create("Camera");
        const Quaternion look = Quaternion::Euler(euler);
        eye->transform()->SetPositionAndRotation(look * Vector3(0, 0, -3), look);
        auto camera = eye->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
        camera->SetTargetTexture(Object::Create<RenderTexture>(16, 16, 24));
        camera->Render();
        // A unit square 3 units ahead fills the middle of a 60-degree view: about 4.6 of 16 pixels.
        int covered = 0;
        for (int x = 0; x < 16; ++x) covered += PixelAt(*camera->targetTexture(), x, 8).r == 255 ? 1 : 0;
        EXPECT_GE(covered, 4) << euler.x << ", " << euler.y << ", " << euler.z;
        EXPECT_LE(covered, 5) << euler.x << ", " << euler.y << ", " << euler.z;
        Object::DestroyImmediate(eye);
    }
}
