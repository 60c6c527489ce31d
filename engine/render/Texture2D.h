// A CPU texture: pixels in one of the TextureFormat layouts, readable from code unless marked otherwise,
// loadable from PNG / JPEG bytes and encodable to PNG. Row 0 is v = 0, the bottom of the picture.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

class Graphics;

class Texture2D : public Texture {
public:
    // RGBA32; the mip chain flag is accepted but no mip levels are kept. New pixels are all zero.
    Texture2D(int width, int height);
    Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear = false);
    // An independent copy: same size, format, modes, readability and name, its own pixels.
    explicit Texture2D(const Texture2D& source);

    TextureFormat format() const noexcept { return layout; }
    // False once marked non-readable (Apply, LoadImage): every CPU read or write below then throws
    // InvalidOperationException "Texture '<name>' is not readable, the texture memory can not be accessed
    // from code."; kernels and CopyTexture still see the pixels.
    bool isReadable() const noexcept { return readable; }
    int mipmapCount() const noexcept { return 1; }

    // The engine's shared 4 x 4 RGBA32 textures: black with every channel 0, and white with every channel 1.
    // Made on first use, and again if destroyed.
    static Ref<Texture2D> blackTexture();
    static Ref<Texture2D> whiteTexture();

    // Texel (x, y), outside coordinates clamped or repeated by the wrap mode. R8 reads (r, 0, 0, 1),
    // RGB24 (r, g, b, 1).
    Color GetPixel(int x, int y) const;
    // Bilinear sample at (u, v) with texel centres at (i + 0.5) / size; the edges follow the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    // Row after row from the bottom.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;

    // Byte layouts store the colour clamped to 0..1; R8 keeps red, RGB24 drops alpha. A coordinate outside
    // the texture writes nothing.
    void SetPixel(int x, int y, Color color);
    // width x height colours, row after row from the bottom; another count is ArgumentException("colors").
    void SetPixels(std::span<const Color> colors);
    // A block of blockWidth x blockHeight at (x, y); the block must lie inside the texture and colors hold
    // exactly its pixels, else ArgumentException.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);

    // The pixels in their layout, row 0 first; a view valid until the texture is resized or destroyed.
    std::span<const uint8_t> GetRawTextureData() const;
    // Replaces the pixels; data must hold exactly width x height x bytes per pixel, else ArgumentException("data").
    void LoadRawTextureData(std::span<const uint8_t> data);

    // Pixels written above are seen by kernels at once; Apply only matters for makeNoLongerReadable, which
    // ends CPU access for good.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // New size (and format), all pixels zero; the texture stays readable as it was.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap);

    // Copies the rectangle (pixels, from the bottom-left) of RenderTexture::active() to (destX, destY), converting
    // to this texture's format. No active render texture is InvalidOperationException; a rectangle reaching
    // outside either texture logs an error and copies the part inside.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    // Decodes PNG or JPEG bytes into this texture: its size becomes the image's, its format is kept (R8 takes
    // the red / grey channel, RGB24 drops alpha), the picture's top row becomes the last row. False, with the
    // texture unchanged, when the bytes are not such an image.
    bool LoadImage(std::span<const uint8_t> data, bool markNonReadable = false);
    // PNG bytes: grey for R8, RGB for RGB24, RGBA otherwise (floats clamped to bytes); top row first in the file.
    std::vector<uint8_t> EncodeToPNG() const;
    // EncodeToPNG into a file; false (with an engine error line) when the file cannot be written.
    bool WritePng(const std::string& path) const;

    // A new engine-owned copy (see the copy constructor).
    Ref<Texture2D> Clone() const;

    TextureSampler sampler() const override;

private:
    friend class Graphics;

    void RequireReadable() const;
    void StoreColor(uint8_t* p, Color color) const;
    // Writable pixels regardless of readability, for device-side copies.
    std::span<uint8_t> devicePixels() { return pixels; }
    static Ref<Texture2D> SharedSolid(Ref<Texture2D>& cache, const char* name, uint8_t value);

    TextureFormat layout;
    bool readable = true;
    std::vector<uint8_t> pixels;
};

}  // namespace Engine
