// A render target kept in memory: 8-bit R, G, B, A per pixel (in that byte order, row 0 = v = 0) and an
// optional depth buffer of one float per pixel. Buffers exist between Create and Release; using a render
// texture that is not created creates it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture : public Texture {
public:
    // depth: bits of the depth buffer, 0 (none), 16, 24 or 32, else ArgumentOutOfRangeException("depth").
    // Nothing is allocated until Create or first use.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    int depth() const noexcept { return depthBits; }
    RenderTextureFormat format() const noexcept { return colorFormat; }
    // Samples per pixel asked for (1, 2, 4 or 8, else ArgumentOutOfRangeException("value")); kept, not used.
    int antiAliasing() const noexcept { return samples; }
    void SetAntiAliasing(int value);

    // Allocates the buffers: colour all zero, depth all 1 (the far plane). True; a created texture is kept.
    bool Create();
    // Frees the buffers; the next use creates them again, cleared.
    void Release();
    bool IsCreated() const noexcept { return created; }
    // The contents become undefined; here they are simply kept.
    void DiscardContents() {}

    // The target ReadPixels reads from and the camera draws into; Graphics::Blit leaves its destination
    // active. None by default; a destroyed one reads as none.
    static Ref<RenderTexture> active();
    static void SetActive(Ref<RenderTexture> target);

    // Fills the colour and / or depth buffer (creating them first).
    void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depthValue = 1.0f);

    // Bytes R, G, B, A per pixel, row 0 first (creating the buffers first). Valid until Release or destruction.
    std::span<uint8_t> colorBuffer();
    std::span<const uint8_t> colorBuffer() const { return color; }
    // Empty without a depth buffer.
    std::span<float> depthBuffer();

    // PNG of the colour buffer, top row first in the file (black when not created).
    std::vector<uint8_t> EncodeToPNG() const;
    bool WritePng(const std::string& path) const;

    TextureSampler sampler() const override;

private:
    int depthBits;
    RenderTextureFormat colorFormat;
    int samples = 1;
    bool created = false;
    std::vector<uint8_t> color;
    std::vector<float> depthValues;
};

}  // namespace Engine
