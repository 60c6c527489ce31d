// Immediate drawing of a scene object's meshes at another pose, with and without a replacement shader.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderKernel.h"
#include "framework/helpers/SceneObjectExtension.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using namespace Engine;
using Modules::General::SceneObjectExtension;

namespace {

// Paints everything red, to tell the replacement's pixels from the material's own blue.
class RedKernel : public ShaderKernel, public MeshKernel {
public:
    // Does no work per pixel band; the colour of the meshes comes from Shade.
    void Run(const KernelContext&, const PixelBand&) const override {}
    // Ignores both the context and the fragment, so the result is red whatever _Color the material
    // holds.
    Color Shade(const KernelContext&, const Fragment&) const override { return {1.0f, 0.0f, 0.0f, 1.0f}; }
};

// Keeps hold of the material and the target because the tests read the shader and the pixels back
// after drawing.
struct Scene {
    Ref<GameObject> root;
    Ref<Material> material;
    Ref<RenderTexture> target;
};

// A unit quad on a child of a root far from the origin, drawn into a 4 x 4 target with identity view.
Scene MakeScene() {
    Scene scene;
    scene.root = GameObject::Create("Root");
    scene.root->transform()->SetPosition(Vector3(50, 50, 0));
    auto quad = GameObject::Create("Quad");
    // Passing false keeps the quad's local pose, so it sits exactly on Root, at (50, 50, 0) in the
    // world. Keeping the world pose instead would leave a local offset of -50, and the quad would
    // miss the target when Root is drawn at the origin.
    quad->transform()->SetParent(scene.root->transform(), false);
    quad->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Quad(1, 1));
    scene.material = Object::Create<Material>(MeshUnlitKernel::SharedShader());
    scene.material->SetColor("_Color", Color(0, 0, 1, 1));
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(scene.material);
    scene.target = Object::Create<RenderTexture>(4, 4, 0);
    // Immediate drawing goes to the active target, which is global state. Each test sets it back
    // to none at its end so that later tests do not draw into this texture.
    RenderTexture::SetActive(scene.target);
    return scene;
}

// Pixels are stored row by row with four bytes each: in the 4 x 4 target, pixel (1, 1) starts at
// byte (1 * 4 + 1) * 4 = 20.
Color32 PixelAt(const Ref<RenderTexture>& texture, int x, int y) {
    const auto bytes = texture->colorBuffer();
    const size_t i = (static_cast<size_t>(y) * texture->width() + x) * 4;
    return Color32(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
}

}  // namespace

TEST(SceneObjectExtension, RenderDrawsTheMeshesAtTheGivenPoseNotWhereTheObjectStands) {
    FrameworkTests::FrameworkTestWorld world;
    auto scene = MakeScene();
    SceneObjectExtension::Render(scene.root, Vector3(0, 0, 0), Quaternion::identity);
    // The quad spans -0.5 to 0.5 and the view -1 to 1, so pixel centres lie at -0.75, -0.25, 0.25
    // and 0.75. Pixels 1 and 2 on each axis are covered, while the corner pixel (0, 0) stays clear
    // with alpha 0.
    const Color32 inside = PixelAt(scene.target, 1, 1);
    EXPECT_EQ(inside.b, 255);
    EXPECT_EQ(inside.a, 255);
    EXPECT_EQ(PixelAt(scene.target, 0, 0).a, 0);
    RenderTexture::SetActive({});
}

TEST(SceneObjectExtension, RenderPutsTheOriginalShaderBackAfterAReplacement) {
    FrameworkTests::FrameworkTestWorld world;
    auto scene = MakeScene();
    const auto original = scene.material->shader();
    // The replacement is static and would affect later draws, so it is set just before Render and
    // reset directly after it.
    SceneObjectExtension::replaceShader = Object::Create<Shader>("Test/Red", std::make_unique<RedKernel>());
    SceneObjectExtension::Render(scene.root, Vector3(0, 0, 0), Quaternion::identity);
    SceneObjectExtension::replaceShader.Reset();
    // The material is shared, so a replacement shader left on it would change how everything else
    // using it is drawn.
    EXPECT_EQ(scene.material->shader(), original);
    const Color32 drawn = PixelAt(scene.target, 2, 2);
    EXPECT_EQ(drawn.r, 255);
    EXPECT_EQ(drawn.b, 0);
    RenderTexture::SetActive({});
}
