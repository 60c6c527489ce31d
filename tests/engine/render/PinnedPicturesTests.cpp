// Pictures whose every byte is pinned by a hash: bilinear blits in each layout and wrap mode, and camera renders of
// a textured disc and of a wavy mesh showing every interpolated attribute, opaque and alpha-blended. The fast
// pixel paths must keep these exactly; a changed hash is a changed look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {

// Mixes each byte in by XOR and then multiplies, so both the values and their order affect the
// result. Unsigned overflow wraps modulo 2^64 by definition. Both constants are part of the pinned
// values: changing either one invalidates the hashes in the tables below.
uint64_t Fnv1a(std::span<const uint8_t> bytes) {
    uint64_t hash = 1469598103934665603ull;
    for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

// Noise bytes from a fixed generator; RGBAFloat gets floats a little beyond 0..1.
class Noise {
public:
    // The state is the whole generator, so equal seeds give equal sequences. Each Byte or Between
    // call advances it by one step, which makes the order of calls part of the pinned pictures.
    explicit Noise(uint32_t seed) : state(seed) {}
    uint8_t Byte() {
        state = state * 1664525u + 1013904223u;
        // Takes the top eight bits, because the low bits of a generator that wraps at a power of
        // two repeat after short cycles.
        return static_cast<uint8_t>(state >> 24);
    }
    float Between(float low, float high) {
        state = state * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which a float holds exactly, and 16777216 is 2^24, so the
        // fraction is in 0..1 with 1 excluded.
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
    Ref<Texture2D> Texture(int width, int height, TextureFormat format) {
        // The cast comes first so that the whole product is computed in size_t, not in int.
        std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * BytesPerPixel(format));
        if (format == TextureFormat::RGBAFloat) {
            // Steps by the four bytes of a float and copies with memcpy, since a byte buffer may
            // not be written through a float pointer. One draw fills one channel, so 61 x 47
            // pixels take 11468 draws, the same as in RGBA32.
            for (size_t i = 0; i < bytes.size(); i += 4) {
                const float value = Between(-0.2f, 1.2f);
                std::memcpy(&bytes[i], &value, sizeof value);
            }
        } else {
            for (uint8_t& b : bytes) b = Byte();
        }
        return RenderTests::MakeTexture(width, height, format, bytes);
    }

private:
    uint32_t state;
};

// "_MainTex" by its filter mode at (u x scale + offset, v x scale + offset).
class StretchKernel : public ShaderKernel {
public:
    StretchKernel(float scaleU, float scaleV, float offsetU, float offsetV)
        : scaleU(scaleU), scaleV(scaleV), offsetU(offsetU), offsetV(offsetV) {}
    int costPerPixel() const override { return 4; }
    // Begin has to store the sampler before Run uses it; Run is const and only reads it.
    void Begin(const KernelContext& context) override { source = context.mainTexture(); }
    void Run(const KernelContext&, const PixelBand& band) const override {
        // The blit test draws scales from -3..3 and offsets from -2..2, so coordinates can fall
        // anywhere in -5..5. Negative scales mirror the picture, and the wrap mode decides most of
        // what lies outside 0..1.
        band.ForEachPixel(
            [&](int, int, float u, float v) { return source.Sample(u * scaleU + offsetU, v * scaleV + offsetV); });
    }

private:
    float scaleU, scaleV, offsetU, offsetV;
    TextureSampler source;
};

// Every fragment attribute folded into the colour, alpha from "_MainTex" times the vertex alpha when blended.
class AttributesKernel : public ShaderKernel, public MeshKernel {
public:
    // The flag is fixed at construction, so Shade, cull and blend cannot disagree within a draw.
    explicit AttributesKernel(bool blended) : blended(blended) {}
    // Left empty because this kernel's colours come from Shade, one mesh fragment at a time.
    void Run(const KernelContext&, const PixelBand&) const override {}
    void BeginDraw(const KernelContext& context) override { source = context.mainTexture(Color(1, 1, 1, 1)); }
    Color Shade(const KernelContext&, const Fragment& f) const override {
        const Color s = source.Sample(f.uv.x, f.uv.y);
        // The normal's x is moved from -1..1 to 0..1 before the texture adds up to 0.1. Blue keeps
        // the fraction of ten times the depth: 0.537 becomes 5.37 and then 0.37, so small depth
        // changes stay visible. Sums may leave 0..1.
        return Color(f.normal.x * 0.5f + 0.5f + s.r * 0.1f, f.worldPosition.y + f.color.g * 0.3f,
                     f.depth * 10.0f - std::floor(f.depth * 10.0f) + f.normal.z * 0.2f,
                     blended ? s.a * f.color.a : 1.0f);
    }
    // The blended variant keeps back faces, so folds of the grid seen from below also reach the
    // picture.
    MeshCull cull(const KernelContext&) const override { return blended ? MeshCull::Off : MeshCull::Back; }
    MeshBlend blend(const KernelContext&) const override { return blended ? MeshBlend::Alpha : MeshBlend::Opaque; }

private:
    bool blended;
    TextureSampler source;
};

// A 24 x 24 grid over -1.5..1.5 in x and z, its height a product of waves, uv running past 0..1, noise colours.
Ref<Mesh> WavyGrid(Noise& noise) {
    // 24 cells need 25 x 25 = 625 vertices and give 1152 triangles.
    constexpr int kCells = 24;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            const float x = -1.5f + 3.0f * static_cast<float>(i) / kCells;
            const float z = -1.5f + 3.0f * static_cast<float>(j) / kCells;
            vertices.emplace_back(x, 0.3f * std::sin(3.0f * x) * std::cos(2.0f * z), z);
            // u runs from -0.5 to 1.5 and v from 0 to 1.5, so the texture is sampled past its
            // edges.
            uv.emplace_back(2.0f * static_cast<float>(i) / kCells - 0.5f, 1.5f * static_cast<float>(j) / kCells);
            colors.emplace_back(noise.Between(0, 1), noise.Between(0, 1), noise.Between(0, 1), noise.Between(0, 1));
        }
    }
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            // A row holds kCells + 1 = 25 vertices. Cell (0, 0) gives the triangles 0, 25, 1 and
            // 1, 25, 26. Going towards +z first and then +x makes both face up.
            const int a = j * (kCells + 1) + i;
            triangles.insert(triangles.end(), {a, a + kCells + 1, a + 1, a + 1, a + kCells + 1, a + kCells + 2});
        }
    }
    auto mesh = Object::Create<Mesh>();
    // Vertices come first because attributes and indices are checked against their count, and
    // normals come last because they are computed from the triangles.
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

struct CameraScene {
    TextureFormat discFormat;
    FilterMode discFilter;
    TextureWrapMode discWrap;
    bool tinted;
    bool blendedGrid;
    bool perspective;
    float nearPlane;
    int depthBits;
    uint64_t hash;
};

uint64_t RenderScene(const CameraScene& scene, int index) {
    // A seed per scene keeps scenes independent. The disc texture, the grid colours and the grid
    // texture draw from this generator in that order, so a change in the size or format of one
    // changes the noise in those after it.
    Noise noise(777 + static_cast<uint32_t>(index));
    auto disc = GameObject::Create("Disc");
    disc->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    disc->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Disc(20, 51, 1.0f));
    auto unlit = Object::Create<Material>(MeshUnlitKernel::SharedShader());
    auto texture = noise.Texture(61, 47, scene.discFormat);
    texture->SetFilterMode(scene.discFilter);
    texture->SetWrapMode(scene.discWrap);
    unlit->SetMainTexture(texture);
    // Set only when asked for, so the untinted scenes also pin the material's default colour.
    if (scene.tinted) unlit->SetColor("_Color", Color(0.9f, 0.7f, 0.5f, 0.8f));
    disc->AddComponent<MeshRenderer>()->SetSharedMaterial(unlit);

    auto grid = GameObject::Create("Grid");
    // The index shifts and turns the grid and the camera: scene 0 has the grid unrotated at y =
    // -0.3, scene 4 has it at y = 0.1 turned by 20 and 40 degrees. Moving a scene in the table
    // therefore changes its picture.
    grid->transform()->SetPosition(Vector3(0.2f, 0.1f * index - 0.3f, 0.1f));
    grid->transform()->SetRotation(Quaternion::Euler(5.0f * index, 10.0f * index, 0.0f));
    grid->AddComponent<MeshFilter>()->SetSharedMesh(WavyGrid(noise));
    const bool blended = scene.blendedGrid;
    auto attributes = Object::Create<Material>(Object::Create<Shader>("Tests/Attributes" + std::to_string(index),
                                                                      std::make_unique<AttributesKernel>(blended)));
    attributes->SetMainTexture(noise.Texture(16, 16, TextureFormat::RGBA32));
    grid->AddComponent<MeshRenderer>()->SetSharedMaterial(attributes);

    auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition(Vector3(0.1f * index, 2.2f - 0.15f * index, -1.2f - 0.05f * index));
    cameraObject->transform()->LookAt(Vector3(0.05f * index, 0.0f, 0.0f));
    auto camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetOrthographic(!scene.perspective);
    camera->SetNearClipPlane(scene.nearPlane);
    // 97 leaves a remainder of 1 when divided by four, so a full row cannot be covered by whole
    // groups of four pixels.
    camera->SetTargetTexture(Object::Create<RenderTexture>(97, 101, scene.depthBits));
    camera->Render();
    // Only the colour buffer is hashed; depth matters as far as it decides which colours remain.
    return Fnv1a(camera->targetTexture()->colorBuffer());
}

}  // namespace

TEST(PinnedPictures, BilinearAndPointBlitsKeepEveryByte) {
    struct Case {
        TextureFormat format;
        TextureWrapMode wrap;
        FilterMode filter;
        uint64_t hash;
    };
    const Case cases[] = {
        {TextureFormat::RGBA32, TextureWrapMode::Clamp, FilterMode::Bilinear, 0x857e4c793f47abb7ull},
        {TextureFormat::RGBA32, TextureWrapMode::Repeat, FilterMode::Bilinear, 0x1e3b4a7d10b72138ull},
        {TextureFormat::RGBA32, TextureWrapMode::Clamp, FilterMode::Point, 0xac349291915de27full},
        {TextureFormat::ARGB32, TextureWrapMode::Repeat, FilterMode::Point, 0x337afbafefa2d844ull},
        {TextureFormat::RGB24, TextureWrapMode::Clamp, FilterMode::Bilinear, 0xcfcdde3ba8fa7833ull},
        {TextureFormat::R8, TextureWrapMode::Repeat, FilterMode::Bilinear, 0x7c66ec85cf88eb87ull},
        {TextureFormat::RGBAFloat, TextureWrapMode::Clamp, FilterMode::Bilinear, 0xd8ab37d742d790dcull},
    };
    // Both thread settings are held to the same hashes, so the way work is divided must not show
    // in a single byte.
    for (int threads : {1, 0}) {
        RenderTests::RenderWorld world;
        KernelRunner::SetThreadCount(threads);
        int index = 0;
        for (const Case& c : cases) {
            // Reseeding from the index makes a case repeatable whatever ran before it. Inserting a
            // case in the middle shifts the seeds, and so the hashes, of those that follow.
            Noise noise(12345 + static_cast<uint32_t>(index));
            auto source = noise.Texture(61, 47, c.format);
            source->SetWrapMode(c.wrap);
            source->SetFilterMode(c.filter);
            // These draws come after the texture's, so they depend on its byte count: R8 uses 2867
            // draws first, RGB24 uses 8601. Separate declarators fix the order scaleU, scaleV,
            // offsetU, offsetV.
            const float scaleU = noise.Between(-3, 3), scaleV = noise.Between(-3, 3);
            const float offsetU = noise.Between(-2, 2), offsetV = noise.Between(-2, 2);
            auto material = Object::Create<Material>(
                Object::Create<Shader>("Tests/Stretch" + std::to_string(index),
                                       std::make_unique<StretchKernel>(scaleU, scaleV, offsetU, offsetV)));
            auto target = Object::Create<RenderTexture>(203, 157, 0);
            Graphics::Blit(source, target, material);
            EXPECT_EQ(Fnv1a(target->colorBuffer()), c.hash) << "case " << index << ", threads " << threads;
            ++index;
        }
    }
}

TEST(PinnedPictures, CameraRendersKeepEveryByte) {
    // The scenes vary format, filter, wrap, tint, blending and projection. Scene 1 has no depth
    // bits. Scene 4 moves the near plane to 1.5 with the grid's centre about 2.1 away, so the
    // nearer part of the grid lies in front of the plane.
    const CameraScene scenes[] = {
        {TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Clamp, false, false, true, 0.3f, 24,
         0xcd48782da264b462ull},
        {TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Repeat, true, true, true, 0.3f, 0,
         0x3a2f3dfbc39cd174ull},
        {TextureFormat::RGBA32, FilterMode::Point, TextureWrapMode::Clamp, false, true, false, 0.3f, 24,
         0x36c95f670b6bb283ull},
        {TextureFormat::RGB24, FilterMode::Bilinear, TextureWrapMode::Clamp, true, false, true, 0.3f, 24,
         0xfe6b16e3be216af9ull},
        {TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Clamp, false, true, true, 1.5f, 24,
         0x13c6e202dd0888cdull},
    };
    for (int threads : {1, 0}) {
        int index = 0;
        for (const CameraScene& scene : scenes) {
            // A new world for each scene keeps the disc, grid and camera of the previous one out
            // of the picture.
            RenderTests::RenderWorld world;
            KernelRunner::SetThreadCount(threads);
            EXPECT_EQ(RenderScene(scene, index), scene.hash) << "scene " << index << ", threads " << threads;
            ++index;
        }
    }
}
