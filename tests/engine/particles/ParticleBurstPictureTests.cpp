// A burst of particles rising from a drink in a cup, seen by a perspective camera, written as a PNG to look at
// ($BREWDOCK_PNG_DIR, else the temporary folder's "brewdock-particles").
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "tests/engine/particles/ParticleRenderRig.h"

using namespace Engine;

namespace {

// A variable that is set but empty counts as unset, so the picture never lands in the working
// folder by way of an empty path. Creating the folder is harmless when it already exists and
// throws when it can't be made.
std::filesystem::path PngFolder() {
    const char* chosen = std::getenv("BREWDOCK_PNG_DIR");
    std::filesystem::path folder = chosen && *chosen ? std::filesystem::path(chosen)
                                                     : std::filesystem::temp_directory_path() / "brewdock-particles";
    std::filesystem::create_directories(folder);
    return folder;
}

// Each object gets a material of its own, so setting "_Color" here tints this mesh alone.
Ref<GameObject> AddMesh(const char* name, Ref<Mesh> mesh, Color tint) {
    auto object = GameObject::Create(name);
    object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = Object::Create<Material>(MeshUnlitKernel::SharedShader());
    material->SetColor("_Color", tint);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

// An open tube around the y axis from 0 to height, facing outwards (inwards when inside), shaded darker towards
// the back so its roundness shows without lighting.
Ref<Mesh> Tube(float radius, float height, bool inside) {
    constexpr int kSegments = 48;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    // Runs to kSegments inclusive: 49 columns for 48 segments. The last column repeats the
    // position of the first and closes the tube.
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kSegments;
        const Vector3 ring(radius * std::cos(a), 0.0f, radius * std::sin(a));
        // Light stays between 0.64 and 1.0. Outside, the wall at -z, where the camera stands, gets
        // 1.0 and the one at +z gets 0.64. Inside the sign flips, because there the camera sees
        // the wall at +z.
        const float light = 0.82f + 0.18f * (inside ? std::sin(a) : -std::sin(a));
        // Each column adds its bottom vertex, then its top one, so column i owns indices 2i and 2i
        // + 1. The triangles below rely on this order, and the two colours pushed per column keep
        // the lists equally long.
        vertices.push_back(ring);
        vertices.push_back(ring + Vector3(0.0f, height, 0.0f));
        colors.insert(colors.end(), 2, Color(light, light, light, 1.0f));
    }
    // Stops one column early, since a quad also uses the next column: i = 47 takes indices 94 to
    // 97, the last of the 98.
    for (int i = 0; i < kSegments; ++i) {
        const int b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        // The winding decides which side is the front. For i = 0 the outer wall uses 0, 1, 2 and
        // 1, 3, 2; the inner wall uses the reverse, 0, 2, 1 and 1, 2, 3.
        if (inside) {
            triangles.insert(triangles.end(), {b0, b1, t0, t0, b1, t1});
        } else {
            triangles.insert(triangles.end(), {b0, t0, b1, t0, t1, b1});
        }
    }
    auto mesh = Object::Create<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    return mesh;
}

// A disc facing up, its colour running from centre to rim.
Ref<GameObject> AddDisc(const char* name, float radius, float height, Color centre, Color rim) {
    auto mesh = MeshPrimitives::Disc(12, 48, radius);
    std::vector<Color> colors;
    // The distance from the centre over the radius runs from 0 to 1, so it serves directly as the
    // blend factor. It is read from the mesh's own vertices, before the object is moved or turned,
    // and the radius must not be zero.
    for (const Vector3& v : mesh->vertices()) colors.push_back(Color::Lerp(centre, rim, v.magnitude() / radius));
    mesh->SetColors(colors);
    auto object = AddMesh(name, mesh, Color::white);
    object->transform()->SetPositionAndRotation(Vector3(0.0f, height, 0.0f), Quaternion::Euler(90, 0, 0));
    return object;
}

// The construction scope stays open until the function returns, so every setting, playOnAwake
// among them, is in place before the system awakes.
Ref<ParticleSystem> Burst() {
    Ref<ParticleSystem> system;
    World::ConstructionScope building;
    auto object = GameObject::Create("Burst");
    // Turning by -90 degrees about x points the object's forward axis up, so the particles leave
    // upwards. The height 1.05 is just above the drink's surface at 1.0.
    object->transform()->SetPositionAndRotation(Vector3(0.0f, 1.05f, 0.0f), Quaternion::Euler(-90, 0, 0));
    system = object->AddComponent<ParticleSystem>();
    object->AddComponent<ParticleSystemRenderer>();
    MainModule& main = system->main();
    main.playOnAwake = false;
    // Two constants make a range from which each particle gets its own value; speed, size and
    // colour below work the same way.
    main.startLifetime = MinMaxCurve(1.6f, 2.4f);
    main.startSpeed = MinMaxCurve(1.4f, 2.6f);
    main.startSize = MinMaxCurve(0.15f, 0.4f);
    main.startColor = MinMaxGradient(Color(1.0f, 0.97f, 0.9f, 0.95f), Color(1.0f, 0.75f, 0.8f, 0.95f));
    main.gravityModifier = 0.25f;
    // With emission off, the only particles are those the test asks for through Emit, which keeps
    // the count exact.
    system->emission().enabled = false;
    system->shape().angle = 35.0f;
    system->shape().radius = 0.5f;
    Gradient fade;
    const std::array<GradientColorKey, 2> colors = {GradientColorKey(Color::white, 0.0f),
                                                    GradientColorKey(Color(0.9f, 0.9f, 1.0f, 1.0f), 1.0f)};
    // Alpha barely drops until 60% of the life, then runs down to 0, so a particle fades out
    // instead of vanishing at full strength.
    const std::array<GradientAlphaKey, 3> alphas = {GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(0.9f, 0.6f),
                                                    GradientAlphaKey(0.0f, 1.0f)};
    fade.SetKeys(colors, alphas);
    system->colorOverLifetime().enabled = true;
    system->colorOverLifetime().color = fade;
    system->sizeOverLifetime().enabled = true;
    system->sizeOverLifetime().size = MinMaxCurve(1.0f, AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.4f));
    // A fixed seed makes the random lifetimes, speeds and colours repeat, and with them the
    // picture.
    system->SetRandomSeed(7);
    return system;
}

}  // namespace

TEST(ParticleBurstPicture, FiftyParticlesRiseOverTheDrink) {
    RenderTests::RenderWorld world;
    AddDisc("Saucer", 1.7f, 0.0f, Color(0.75f, 0.8f, 0.86f, 1.0f), Color(0.6f, 0.66f, 0.74f, 1.0f));
    AddMesh("CupOutside", Tube(1.0f, 1.2f, false), Color(0.96f, 0.95f, 0.93f, 1.0f));
    // The inner wall is slightly narrower than the outer one so that the two surfaces don't
    // coincide; the drink has the same 0.98 radius and meets it.
    AddMesh("CupInside", Tube(0.98f, 1.2f, true), Color(0.9f, 0.88f, 0.86f, 1.0f));
    AddDisc("Drink", 0.98f, 1.0f, Color(0.86f, 0.72f, 0.52f, 1.0f), Color(0.42f, 0.26f, 0.14f, 1.0f));

    auto eye = GameObject::Create("Camera");
    // Looking down 30 degrees from 3.8 units away drops the view by about 2.19, so its centre
    // meets the cup's axis near y = 1.21, about the height of the rim.
    eye->transform()->SetPositionAndRotation(Vector3(0.0f, 3.4f, -3.8f), Quaternion::Euler(30, 0, 0));
    auto camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(50.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.93f, 0.89f, 0.83f, 1.0f));
    camera->SetTargetTexture(Object::Create<RenderTexture>(384, 384, 24));

    auto burst = Burst();
    burst->Emit(50);
    // 48 steps make 0.8 s, half of the shortest lifetime of 1.6 s, so no particle may have died
    // when the count is checked.
    FrameLoop::StepFrames(48, 1.0f / 60.0f);
    ASSERT_EQ(burst->particleCount(), 50);
    camera->Render();
    // Has to be read before the second Render, which draws into the same texture.
    const auto withParticles = RenderTests::Bytes(*camera->targetTexture());
    EXPECT_TRUE(camera->targetTexture()->WritePng((PngFolder() / "particle-burst-over-drink.png").string()));

    burst->Clear();
    camera->Render();
    const auto drinkOnly = RenderTests::Bytes(*camera->targetTexture());
    int changed = 0;
    // Steps by four bytes, one pixel, and compares the red channel alone; a pixel that differs
    // only in green or blue is not counted.
    for (size_t i = 0; i < drinkOnly.size(); i += 4) changed += drinkOnly[i] != withParticles[i] ? 1 : 0;
    EXPECT_GT(changed, 2000);  // fifty dots of several pixels each
}
