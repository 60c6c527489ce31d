// Arrangement of the paint kernel tests: two 512 x 512 paint textures taking turns like the surface's, masks
// made from a predicate, and stroke vectors as the surface sends them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "gameplay/shaders/PaintShaders.h"

namespace PaintTests {

constexpr int kSide = 512;

inline float Centre(int i) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(kSide); }

class PaintSurface {
public:
    PaintSurface() {
        RegisterPaintShaders();
        front = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);
        back = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);
        front->Create();
        back->Create();
    }

    Engine::Ref<Engine::Material> Material(const char* shader) const {
        return Engine::Object::Create<Engine::Material>(Engine::Shader::Find(shader));
    }

    // Paint bytes R, G, B, A of every pixel from paint(x, y).
    void Paint(const std::function<void(int, int, uint8_t*)>& paint) {
        uint8_t* p = front->colorBuffer().data();
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x, p += 4) paint(x, y, p);
        }
    }

    // One frame: the newest texture blitted into the other through the material, which becomes the newest.
    void Frame(const Engine::Ref<Engine::Material>& material) {
        Engine::Graphics::Blit(front, back, material);
        std::swap(front, back);
    }

    std::vector<uint8_t> Pixels() const {
        const auto bytes = front->colorBuffer();
        return {bytes.begin(), bytes.end()};
    }
    const uint8_t* At(int x, int y) const {
        return front->colorBuffer().data() + (static_cast<size_t>(y) * kSide + x) * 4;
    }
    Engine::Ref<Engine::RenderTexture> newest() const { return front; }

private:
    Engine::TestWorld world;
    Engine::Ref<Engine::RenderTexture> front;
    Engine::Ref<Engine::RenderTexture> back;
};

// An R8 mask, 255 where inside(x, y).
inline Engine::Ref<Engine::Texture2D> Mask(const std::function<bool(int, int)>& inside) {
    auto mask = Engine::Object::Create<Engine::Texture2D>(kSide, kSide, Engine::TextureFormat::R8, false);
    std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) bytes[static_cast<size_t>(y) * kSide + x] = inside(x, y) ? 255 : 0;
    }
    mask->LoadRawTextureData(bytes);
    return mask;
}

// The vectors of a contact frame moving from (ax, ay) to (bx, by), as the surface sends them.
inline void SetStroke(Engine::Material& material, float ax, float ay, float bx, float by) {
    material.SetVector("_DistOut0", Engine::Vector4(ax, ay, 0.15f, 0.002f));
    material.SetVector("_DistOut1", Engine::Vector4(bx, by, 0.15f, 0.002f));
    const float length = std::hypot(bx - ax, by - ay);
    material.SetVector("_Following", Engine::Vector4(bx - ax, by - ay, length * 100.0f, 0.0f));
}

inline void ResetStroke(Engine::Material& material) {
    material.SetVector("_DistOut0", Engine::Vector4(-100.0f, -100.0f, 0.0f, 0.0f));
    material.SetVector("_DistOut1", Engine::Vector4(-100.0f, -100.0f, 0.0f, 0.0f));
    material.SetVector("_Following", Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
}

// Distance in pixels from pixel (x, y)'s centre to the segment, in uv scaled to pixels.
inline float PixelsToSegment(int x, int y, float ax, float ay, float bx, float by) {
    const float u = Centre(x), v = Centre(y);
    const float abx = bx - ax, aby = by - ay;
    const float len2 = abx * abx + aby * aby;
    float t = len2 > 0.0f ? ((u - ax) * abx + (v - ay) * aby) / len2 : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return std::hypot(u - (ax + abx * t), v - (ay + aby * t)) * static_cast<float>(kSide);
}

// A pseudo-random paint picture whose channels sum to at most 255.
inline void Noise(PaintSurface& surface) {
    uint32_t state = 2463534242u;
    surface.Paint([&](int, int, uint8_t* p) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const uint8_t r = static_cast<uint8_t>(state % 128);
        const uint8_t g = static_cast<uint8_t>((state >> 8) % 128);
        p[0] = r;
        p[1] = g;
        p[2] = static_cast<uint8_t>(std::min(255 - r - g, static_cast<int>((state >> 16) % 64)));
        p[3] = 255;
    });
}

}  // namespace PaintTests
