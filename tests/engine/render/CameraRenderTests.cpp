// Camera::Render and immediate mesh drawing through the software rasterizer: a golden picture, coverage and
// depth rules, culling, sorting, clearing, perspective-correct attributes and thread-count independence.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FragmentQuad.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {

// Writes the interpolated uv into red and green.
class UvKernel : public ShaderKernel, public MeshKernel {
public:
    // Empty because these test kernels serve mesh drawing alone, where the colour comes from
    // Shade().
    void Run(const KernelContext&, const PixelBand&) const override {}
    Color Shade(const KernelContext&, const Fragment& fragment) const override {
        // Blue stays 0 and alpha 1, which lets the perspective test tell these pixels from others;
        // red / 255 and green / 255 give the uv back to within one step.
        return {fragment.uv.x, fragment.uv.y, 0.0f, 1.0f};
    }
};

// UvKernel's colours four fragments at a time, with a loud colour in the lanes the rasterizer does not draw; blended
// at half alpha when Blended.
template <bool Blended>
class UvQuadKernel : public ShaderKernel, public MeshKernel {
public:
    void Run(const KernelContext&, const PixelBand&) const override {}
    Color Shade(const KernelContext&, const Fragment& fragment) const override {
        // Has to agree with what ShadeQuads() writes into the drawn lanes.
        return {fragment.uv.x, fragment.uv.y, 0.0f, Blended ? 0.5f : 1.0f};
    }
    // Takes the uv of a whole group as four lanes each and writes one rgba value for each lane.
    // The entry in colors at an index belongs to the group at the same index in quads.
    void ShadeQuads(const KernelContext&, std::span<const FragmentQuad> quads,
                    std::span<QuadColors> colors) const override {
        for (size_t q = 0; q < quads.size(); ++q) {
            const PixelLanes::F4 u = quads[q].U(), v = quads[q].V();
            for (int i = 0; i < 4; ++i) {
                // The shift binds before the &, so this reads bit i of the mask: a mask of binary
                // 0101 has lanes 0 and 2 drawn.
                const bool drawn = quads[q].mask() >> i & 1;
                // Lanes outside the mask get opaque magenta. Should the rasterizer ever write one
                // of them, the picture would differ from the one shaded a fragment at a time and
                // the comparison would fail.
                colors[q].lane[i] = drawn ? PixelLanes::F4(u[i], v[i], 0.0f, Blended ? 0.5f : 1.0f)
                                          : PixelLanes::F4(1.0f, 0.0f, 1.0f, 1.0f);
            }
        }
    }
    MeshBlend blend(const KernelContext&) const override { return Blended ? MeshBlend::Alpha : MeshBlend::Opaque; }
};

// UvKernel at half alpha, blended.
class BlendedUvKernel : public UvKernel {
public:
    // Changes nothing but the alpha, which makes it the one-at-a-time counterpart of
    // UvQuadKernel<true>.
    Color Shade(const KernelContext& context, const Fragment& fragment) const override {
        Color c = UvKernel::Shade(context, fragment);
        c.a = 0.5f;
        return c;
    }
    MeshBlend blend(const KernelContext&) const override { return MeshBlend::Alpha; }
};

// "_Color" blended over the target.
class AlphaKernel : public ShaderKernel, public MeshKernel {
public:
    AlphaKernel() : colorId(Shader::PropertyToID("_Color")) {}
    void Run(const KernelContext&, const PixelBand&) const override {}
    // Runs before the fragments of a draw are shaded. It looks the colour up once, so that
    // Shade(), which is const, only has to return it, and it notes which camera is current while
    // drawing goes on.
    void BeginDraw(const KernelContext& context) override {
        color = context.GetColor(colorId);
        seenCamera = Camera::current();
    }
    Color Shade(const KernelContext&, const Fragment&) const override { return color; }
    MeshBlend blend(const KernelContext&) const override { return MeshBlend::Alpha; }
    // Draws both sides, so the way a quad is turned does not matter to tests that use this kernel.
    MeshCull cull(const KernelContext&) const override { return MeshCull::Off; }

    // Shared by all AlphaKernel objects, because a test has no direct hold on the kernel inside
    // its shader. It keeps the camera of the latest draw.
    static inline Ref<Camera> seenCamera;

private:
    int colorId;
    Color color;
};

// Makes a new shader and a new material on each call, so colours set on one result do not show on
// another. The shader takes ownership of the kernel.
template <class Kernel>
Ref<Material> MaterialWith(const char* name) {
    return Object::Create<Material>(Object::Create<Shader>(name, std::make_unique<Kernel>()));
}

// The shader is shared between calls but the material is new, so each caller has its own colour.
Ref<Material> Unlit(Color color) {
    auto material = Object::Create<Material>(MeshUnlitKernel::SharedShader());
    material->SetColor("_Color", color);
    return material;
}

// The quad faces -z, towards a camera that looks down +z. The size is the full edge length: 2
// exactly fills the square view of an OrthoCamera of size 1.
Ref<GameObject> AddQuad(const std::string& name, Vector3 position, float size, Ref<Material> material) {
    auto object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Quad(size, size));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// A disc drawn with Kernel, a quad in front hiding part of it (the depth test leaves lanes of groups out).
template <class Kernel>
std::vector<uint8_t> DrawPartlyHiddenDisc() {
    // Each call has a world of its own, so two pictures can be drawn within one comparison without
    // sharing objects.
    RenderTests::RenderWorld world;
    auto object = GameObject::Create("Camera");
    object->transform()->SetPosition(Vector3(0.3f, 1.5f, -2.5f));
    object->transform()->LookAt(Vector3::zero);
    auto camera = object->AddComponent<Camera>();
    // Both sides are odd, so groups of four fragments cannot tile the target evenly and some have
    // to be left partly empty.
    camera->SetTargetTexture(Object::Create<RenderTexture>(61, 43, 24));
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    auto front = AddQuad("Front", Vector3(0.4f, 0.2f, -0.5f), 0.7f, Unlit(Color::white));
    // Tilted against the disc, so that the border of the hidden part does not simply follow pixel
    // rows.
    front->transform()->SetRotation(Quaternion::Euler(30, 0, 0));
    auto disc = GameObject::Create("Disc");
    disc->transform()->SetRotation(Quaternion::Euler(70, 10, 0));
    disc->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Disc(6, 17, 1.0f));
    disc->AddComponent<MeshRenderer>()->SetSharedMaterial(MaterialWith<Kernel>("Test/Disc"));
    camera->Render();
    // Returned by value, so the picture outlives the world and the texture it was drawn in.
    return RenderTests::Bytes(*camera->targetTexture());
}

// An orthographic camera at (0, 0, -10) looking down +z, showing -size..size on both axes.
Ref<Camera> OrthoCamera(int width, int height, float size = 1.0f) {
    auto object = GameObject::Create("Camera");
    object->transform()->SetPosition(Vector3(0, 0, -10));
    auto camera = object->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // This is half the height of the view: size 1 shows 2 units, or 0.125 units for each pixel of
    // a target 16 high.
    camera->SetOrthographicSize(size);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    camera->SetTargetTexture(Object::Create<RenderTexture>(width, height, 24));
    return camera;
}

// Reads four bytes per pixel with the bottom row first: pixel (3, 2) of a texture 8 wide starts at
// byte (2 * 8 + 3) * 4 = 76. The position must lie inside the texture.
Color32 PixelAt(const Ref<RenderTexture>& texture, int x, int y) {
    const auto bytes = texture->colorBuffer();
    const size_t i = (static_cast<size_t>(y) * texture->width() + x) * 4;
    return Color32(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
}

// Draws a unit quad, and tries another camera's Render() each time a render reaches it.
class RenderingRenderer final : public Renderer {
public:
    // While this is empty the renderer just draws its quad and tries nothing.
    Ref<Camera> other;
    std::vector<std::string> refusals;  // the message of each refused Render(), "drawn" for one that ran

    void PrepareForCamera(const Camera&) override { TryRender(); }
    const Mesh* DrawnMesh() const override {
        // DrawnMesh() is const, yet the attempt has to be recorded in refusals, hence the cast.
        const_cast<RenderingRenderer*>(this)->TryRender();
        return quad.Get();
    }

private:
    // "drawn" is added only if Render() returns, since a refusal jumps to the catch block first.
    // Catching the refusal here lets the outer render carry on; exceptions of other types pass
    // through.
    void TryRender() {
        if (!other) return;
        try {
            other->Render();
            refusals.push_back("drawn");
        } catch (const Core::InvalidOperationException& error) {
            refusals.push_back(error.Message());
        }
    }
    // Keeps the mesh alive behind the raw pointer that DrawnMesh() hands out.
    Ref<Mesh> quad = MeshPrimitives::Quad(1, 1);
};

bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

TEST(CameraRender, ColouredQuadMatchesTheGoldenPicture) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(16, 16);
    camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.2f, 1.0f));
    auto quad = AddQuad("Quad", Vector3::zero, 1.5f, Unlit(Color::white));
    // Turned so that the edges cross the pixel grid at an angle and the picture depends on the
    // coverage rule.
    quad->transform()->SetRotation(Quaternion::Euler(0, 0, 15));
    Ref<Mesh> mesh = quad->GetComponent<MeshFilter>()->sharedMesh();
    const std::array<Color, 4> corners = {Color::red, Color::green, Color::blue, Color::white};
    // Edits the mesh that the quad's filter already holds, so nothing has to be assigned again.
    // Four different corner colours make the interpolation visible.
    mesh->SetColors(corners);

    camera->Render();

    RenderTests::ExpectMatchesGolden(*camera->targetTexture(), "camera_coloured_quad.png");
}

TEST(CameraRender, SharedDiagonalIsCoveredExactlyOnce) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(16, 16);
    // The quad fills the view; its diagonal passes through the centres of pixels (i, i).
    AddQuad("Glass", Vector3::zero, 2.0f, MaterialWith<AlphaKernel>("Test/Alpha"))
        ->GetComponent<MeshRenderer>()
        ->sharedMaterial()
        ->SetColor("_Color", Color(1, 1, 1, 0.5f));
    camera->Render();
    // A pixel away from the diagonal serves as the reference. Half-transparent white over black
    // gives 0.5 * 255, rounded to 128. A pixel drawn by both triangles would come out near 191 and
    // one drawn by neither would stay 0.
    const Color32 expected = PixelAt(camera->targetTexture(), 3, 10);
    EXPECT_EQ(expected.r, 128);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), x, y), expected)) << x << ", " << y;
        }
    }
    // The kernel saw this camera as the current one during the draw, and after the render no
    // camera is current any more.
    EXPECT_TRUE(AlphaKernel::seenCamera == camera);
    EXPECT_FALSE(Camera::current());
}

TEST(CameraRender, NearerSurfacesHideFartherOnesWhateverTheOrder) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(8, 8);
    // Created before the farther quad, so drawing in creation order without a depth test would
    // paint green over it. It covers pixels 2 to 5 on each axis, which leaves (0, 0) to the
    // farther one.
    AddQuad("Near", Vector3(0, 0, -1), 1.0f, Unlit(Color::red));
    AddQuad("Far", Vector3(0, 0, 1), 2.0f, Unlit(Color::green));
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 4, 4), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 0, 0), Color32(0, 255, 0, 255)));
}

TEST(CameraRender, CullingMaskBackFacesAndDisabledRenderersHideObjects) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(8, 8);
    // Each of the four quads would fill the view and has a colour of its own, so if one is not
    // hidden the pixel shows which.
    auto hidden = AddQuad("OtherLayer", Vector3::zero, 2.0f, Unlit(Color::red));
    hidden->SetLayer(8);
    // All bits but that of layer 8.
    camera->SetCullingMask(~(1 << 8));
    auto turned = AddQuad("Back", Vector3::zero, 2.0f, Unlit(Color::green));
    // Half a turn about y points its back at the camera.
    turned->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    auto off = AddQuad("Off", Vector3::zero, 2.0f, Unlit(Color::blue));
    off->GetComponent<MeshRenderer>()->SetEnabled(false);
    auto inactive = AddQuad("Inactive", Vector3::zero, 2.0f, Unlit(Color::white));
    inactive->SetActive(false);
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 4, 4), Color32(0, 0, 0, 255)));
    // With all layers let in, the red quad appears, so the mask alone was hiding it. The other
    // three stay hidden for their own reasons.
    camera->SetCullingMask(-1);
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 4, 4), Color32(255, 0, 0, 255)));
}

TEST(CameraRender, BlendedRenderersDrawBySortingLayerThenOrder) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(4, 4);
    // Both quads are at the same depth and get opaque colours below, so distance cannot settle the
    // order and the pixel shows whichever was drawn last.
    auto top = AddQuad("Top", Vector3::zero, 2.0f, MaterialWith<AlphaKernel>("Test/Alpha"));
    auto bottom = AddQuad("Bottom", Vector3::zero, 2.0f, MaterialWith<AlphaKernel>("Test/Alpha2"));
    top->GetComponent<MeshRenderer>()->sharedMaterial()->SetColor("_Color", Color(1, 0, 0, 1));
    bottom->GetComponent<MeshRenderer>()->sharedMaterial()->SetColor("_Color", Color(0, 0, 1, 1));
    // Top was created first, so the higher order is what puts it over Bottom.
    top->GetComponent<MeshRenderer>()->SetSortingOrder(5);
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 1, 1), Color32(255, 0, 0, 255)));
    // The layer is compared before the order: Bottom with layer 1 and order 0 now comes after Top
    // with layer 0 and order 5.
    bottom->GetComponent<MeshRenderer>()->SetSortingLayerID(1);  // a later layer wins over any order
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 1, 1), Color32(0, 0, 255, 255)));
}

TEST(CameraRender, ClearFlagsAndTheRectDecideWhatIsCleared) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(8, 4);
    auto target = camera->targetTexture();
    // Green marks whatever a later render leaves alone.
    target->Clear(true, true, Color(0, 1, 0, 1));
    camera->SetBackgroundColor(Color(1, 0, 0, 1));
    // The left half of 8 pixels is columns 0 to 3, so column 3 turns red and column 4 keeps its
    // green.
    camera->SetRect(Rect(0, 0, 0.5f, 1));
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(target, 3, 2), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Same(PixelAt(target, 4, 2), Color32(0, 255, 0, 255)));
    camera->SetRect(Rect(0, 0, 1, 1));
    // The rect covers the whole target again, so only the clear flags can be what keeps column 4
    // green.
    for (CameraClearFlags kept : {CameraClearFlags::Depth, CameraClearFlags::Nothing}) {
        camera->SetClearFlags(kept);
        camera->Render();
        EXPECT_TRUE(Same(PixelAt(target, 4, 2), Color32(0, 255, 0, 255)));
    }
    camera->SetClearFlags(CameraClearFlags::Skybox);  // no sky here: the background colour
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(target, 4, 2), Color32(255, 0, 0, 255)));
}

TEST(CameraRender, TextureIsSampledAtTheInterpolatedUv) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(8, 8);
    // 2 x 2 texture: red, green / blue, white (bottom row first), point filtered.
    auto texture = RenderTests::MakeTexture(2, 2, TextureFormat::RGBA32,
                                            {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    // Point filtering returns the colour of a single texel, so the pixels can be compared exactly.
    // Pixel 1 has its centre at 1.5 / 8 = 0.19, in the first texel, and pixel 6 at 6.5 / 8 = 0.81,
    // in the second.
    texture->SetFilterMode(FilterMode::Point);
    auto material = Unlit(Color::white);
    material->SetMainTexture(texture);
    AddQuad("Picture", Vector3::zero, 2.0f, material);
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 1, 1), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 6, 1), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 1, 6), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 6, 6), Color32(255, 255, 255, 255)));
}

TEST(CameraRender, PerspectiveUvIsCorrectUnderTheRayThroughEachPixel) {
    RenderTests::RenderWorld world;
    auto object = GameObject::Create("Camera");
    object->transform()->SetPosition(Vector3(0, 0, -3));
    auto camera = object->AddComponent<Camera>();
    camera->SetTargetTexture(Object::Create<RenderTexture>(32, 32, 24));
    auto quad = AddQuad("Floor", Vector3::zero, 4.0f, MaterialWith<UvKernel>("Test/Uv"));
    quad->transform()->SetRotation(Quaternion::Euler(60, 0, 0));  // leaning away: depth varies across it
    camera->Render();

    // The quad's visible side looks against its forward axis, so the plane's normal is reversed to
    // match. The expected uv comes from this plane and the camera's rays, independently of how the
    // rasterizer interpolates.
    const Plane plane(quad->transform()->forward() * -1.0f, quad->transform()->position());
    int checked = 0;
    for (int y = 0; y < 32; y += 3) {
        for (int x = 0; x < 32; x += 3) {
            const Color32 pixel = PixelAt(camera->targetTexture(), x, y);
            // Skips pixels that UvKernel cannot have written, and black ones, which could be
            // background as well as the corner where uv is (0, 0).
            if (pixel.b != 0 || pixel.a != 255 || (pixel.r == 0 && pixel.g == 0)) continue;
            // Half a pixel is added because the uv is taken at the pixel's centre.
            const Ray ray = camera->ScreenPointToRay(Vector3(x + 0.5f, y + 0.5f, 0));
            float enter = 0.0f;
            ASSERT_TRUE(plane.Raycast(ray, enter));
            const Vector3 local = quad->transform()->InverseTransformPoint(ray.GetPoint(enter));
            // The quad is 4 wide around its middle, so local x = 1 means u = 1 / 4 + 0.5 = 0.75.
            // The tolerance is one step of an 8-bit channel.
            EXPECT_NEAR(pixel.r / 255.0f, local.x / 4.0f + 0.5f, 1.0f / 255.0f) << x << ", " << y;
            EXPECT_NEAR(pixel.g / 255.0f, local.y / 4.0f + 0.5f, 1.0f / 255.0f) << x << ", " << y;
            ++checked;
        }
    }
    // Without this the test would pass if every pixel were skipped. The loops sample 11 * 11 = 121
    // pixels.
    EXPECT_GT(checked, 20);
}

TEST(CameraRender, TrianglesCrossingTheNearPlaneAreClipped) {
    RenderTests::RenderWorld world;
    auto object = GameObject::Create("Camera");
    auto camera = object->AddComponent<Camera>();
    camera->SetTargetTexture(Object::Create<RenderTexture>(16, 16, 24));
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    // A long floor running from behind the camera far ahead of it.
    auto floor = AddQuad("Floor", Vector3(0, -1, 10), 40.0f, Unlit(Color::red));
    // Lying flat, the floor runs from z = -10 to z = 30 with the eye above it at z = 0. Corners
    // behind the eye cannot be projected, so the triangles must be cut at the near plane and not
    // dropped whole.
    floor->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 8, 0), Color32(255, 0, 0, 255)));  // right below the eye
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 8, 15), Color32(0, 0, 0, 255)));   // the sky above
}

TEST(CameraRender, SkinnedRenderersDrawTheirBlendShapes) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(8, 8);
    auto mesh = MeshPrimitives::Quad(2, 2);
    // Offsets from the vertex positions, not new positions. The first two vertices form the bottom
    // edge and stay; the last two move from y = 1 down to 0.
    const std::array<Vector3, 4> squeeze = {Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, -1, 0), Vector3(0, -1, 0)};
    mesh->AddBlendShapeFrame("Squeeze", 100.0f, squeeze);
    auto renderer = GameObject::Create("Pack")->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterial(Unlit(Color::white));
    // The frame was added at weight 100, so this applies its offsets in full. The quad then covers
    // rows 0 to 3 of 8: row 2 is white and row 5 shows the background.
    renderer->SetBlendShapeWeight(0, 100.0f);  // the top edge comes down to the middle
    camera->Render();
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 4, 2), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(Same(PixelAt(camera->targetTexture(), 4, 5), Color32(0, 0, 0, 255)));
}

TEST(CameraRender, PicturesDoNotDependOnTheThreadCount) {
    RenderTests::RenderWorld world;
    auto camera = OrthoCamera(128, 128);
    auto object = GameObject::Create("Disc");
    object->transform()->SetRotation(Quaternion::Euler(10, 20, 5));
    object->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Disc(20, 50, 0.9f));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(MaterialWith<UvKernel>("Test/Uv"));
    KernelRunner::SetThreadCount(1);
    camera->Render();
    // Taken before the second render draws over the same target.
    const auto single = RenderTests::Bytes(*camera->targetTexture());
    KernelRunner::SetThreadCount(8);
    camera->Render();
    EXPECT_EQ(RenderTests::Bytes(*camera->targetTexture()), single);
}

TEST(CameraRender, KernelsShadingFourFragmentsAtOnceDrawWhatShadingOneAtATimeDraws) {
    // The same scene is shaded in groups and one fragment at a time, first opaque and then
    // blended. The bytes must be equal, so the uv has to match exactly and no undrawn lane may
    // show.
    EXPECT_EQ(DrawPartlyHiddenDisc<UvQuadKernel<false>>(), DrawPartlyHiddenDisc<UvKernel>());
    EXPECT_EQ(DrawPartlyHiddenDisc<UvQuadKernel<true>>(), DrawPartlyHiddenDisc<BlendedUvKernel>());
}

TEST(CameraRender, WithoutATargetNothingIsDrawnAndRenderingIsNotReentrant) {
    RenderTests::RenderWorld world;
    // Another camera's target and the active target keep their pixels: a camera without a target draws nowhere.
    auto drawn = OrthoCamera(4, 4);
    // The two targets are filled with green and blue and the camera without a target clears to
    // red, so a stray clear would show in either of them.
    drawn->SetBackgroundColor(Color(0, 1, 0, 1));
    drawn->Render();
    auto active = Object::Create<RenderTexture>(4, 4, 0);
    active->Clear(false, true, Color(0, 0, 1, 1));
    // Being the active target must not make this texture stand in for the one the camera lacks.
    RenderTexture::SetActive(active);
    auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(1, 0, 0, 1));
    AddQuad("Quad", Vector3(0, 0, 5), 1.0f, Unlit(Color::white));
    EXPECT_NO_THROW(camera->Render());
    EXPECT_TRUE(Same(PixelAt(drawn->targetTexture(), 2, 2), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(Same(PixelAt(active, 2, 2), Color32(0, 0, 255, 255)));
    EXPECT_FALSE(Camera::current());

    // Renderer code that runs inside a render (preparing for the camera, handing out its mesh) cannot start
    // another render, and the refused one leaves the outer render intact.
    auto inner = OrthoCamera(4, 4);
    // The inner camera has a target of its own, so only the render already in progress can be the
    // reason for a refusal.
    auto renderer = GameObject::Create("Nested")->AddComponent<RenderingRenderer>();
    renderer->SetSharedMaterial(Unlit(Color::white));
    renderer->other = inner;
    drawn->SetBackgroundColor(Color(1, 1, 0, 1));
    drawn->Render();
    // With no attempts recorded, the loop below would check nothing and pass.
    ASSERT_FALSE(renderer->refusals.empty());
    for (const std::string& refusal : renderer->refusals) {
        EXPECT_EQ(refusal, "A camera cannot render while another is rendering.");
    }
    // The unit quad covers the middle 2 x 2 pixels of the target, so white here shows that the
    // outer render still drew its mesh after the refusals.
    EXPECT_TRUE(Same(PixelAt(drawn->targetTexture(), 2, 2), Color32(255, 255, 255, 255)));
    EXPECT_FALSE(Camera::current());
}

TEST(Rasterizer, DrawMeshNowDrawsIntoTheActiveTargetWithTheChosenPass) {
    RenderTests::RenderWorld world;
    auto target = Object::Create<RenderTexture>(4, 4, 0);
    RenderTexture::SetActive(target);
    auto material = Unlit(Color(0, 0, 1, 1));
    // DrawMeshNow takes neither a target nor a material: it uses the active texture and the pass
    // chosen here, so both have to be set before it is called.
    ASSERT_TRUE(material->SetPass(0));
    // Identity view and projection: the quad's corners are the target's corners.
    Rasterizer::DrawMeshNow(MeshPrimitives::Quad(1, 1), Matrix4x4::identity);
    // The quad spans -0.5 to 0.5 in a view from -1 to 1, so it covers pixels 1 and 2 of 4 on each
    // axis. The outer ones keep their zero alpha.
    EXPECT_TRUE(Same(PixelAt(target, 0, 0), Color32(0, 0, 0, 0)));
    EXPECT_TRUE(Same(PixelAt(target, 1, 1), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(Same(PixelAt(target, 2, 2), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(Same(PixelAt(target, 3, 3), Color32(0, 0, 0, 0)));

    EXPECT_THROW(Rasterizer::DrawMeshNow({}, Matrix4x4::identity), Core::ArgumentNullException);
    // Removes the blue of the first draw, so that the pixel checked below shows whether the next
    // call drew anything.
    target->Clear(false, true, Color(0, 0, 0, 0));
    LogCapture log;
    // The last argument is the sub-mesh index, and this quad has only sub-mesh 0.
    Rasterizer::DrawMeshNow(MeshPrimitives::Quad(1, 1), Matrix4x4::identity, 1);  // logged and skipped
    EXPECT_TRUE(Same(PixelAt(target, 1, 1), Color32(0, 0, 0, 0)));
    EXPECT_TRUE(log.Has(LogType::Error, "DrawMeshNow: the mesh \"Quad\" has no sub-mesh 1."));
    // The pass chosen above came from this material. Once it is destroyed there is nothing to draw
    // with, and the call throws.
    Object::DestroyImmediate(material);
    EXPECT_THROW(Rasterizer::DrawMeshNow(MeshPrimitives::Quad(), Matrix4x4::identity), Core::InvalidOperationException);
}
