// Base of the engine's textures: size, filter and wrap modes, and the sampler kernels read pixels through.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Object.h"
#include "engine/render/TextureFormat.h"
#include "engine/render/TextureSampler.h"

namespace Engine {

class Texture : public Object {
public:
    static constexpr int kMaxSize = 16384;

    int width() const noexcept { return w; }
    int height() const noexcept { return h; }
    // (1 / width, 1 / height): the uv step from one texel to the next.
    Vector2 texelSize() const { return {1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h)}; }

    // Bilinear and Clamp unless set otherwise.
    FilterMode filterMode() const noexcept { return filter; }
    void SetFilterMode(FilterMode value) noexcept { filter = value; }
    TextureWrapMode wrapMode() const noexcept { return wrap; }
    void SetWrapMode(TextureWrapMode value) noexcept { wrap = value; }
    // Kept for the assets that set it; sampling here is never anisotropic. Default 1.
    int anisoLevel() const noexcept { return aniso; }
    void SetAnisoLevel(int value) noexcept { aniso = value; }

    // The pixels as kernels see them, whether or not the CPU may read them; an empty sampler while there are
    // no pixels (a render texture not yet created). Valid until the texture is resized, released or destroyed.
    virtual TextureSampler sampler() const = 0;

protected:
    // ArgumentOutOfRangeException("width" / "height") outside 1..kMaxSize.
    Texture(int width, int height);
    // The size and modes of source; the pixels are the subclass's to copy.
    Texture(const Texture& source);
    void SetSize(int width, int height);

private:
    int w = 0;
    int h = 0;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    int aniso = 1;
};

}  // namespace Engine
