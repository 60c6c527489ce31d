// CPU textures: pixel access by format, image loading and encoding, and reading back render targets.
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {

// Holds a texture's pixels in one tightly packed byte buffer, row 0 first, and converts between
// the texture's layout and colours, raw bytes, render targets and image files. Reads go through a
// sampler over that buffer; writes go through StoreColor for float colours or StoreRgba8As for
// bytes. The size lives in the base class and the layout here, and the buffer must always match
// both, so resizing sets all three. CPU access first passes RequireReadable, while sampling by
// kernels does not.
size_t PixelCount(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height); }

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Writes 8-bit R, G, B, A into a texel of another layout.
void StoreRgba8As(TextureFormat format, uint8_t* p, const uint8_t* rgba) {
    switch (format) {
        case TextureFormat::R8:
            p[0] = rgba[0];
            return;
        case TextureFormat::RGB24:
            std::memcpy(p, rgba, 3);
            return;
        // Both four-byte layouts hold their bytes as R, G, B, A, ARGB32 included; ReadPixels and
        // LoadImage rely on this to copy whole runs.
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            std::memcpy(p, rgba, 4);
            return;
        case TextureFormat::RGBAFloat: {
            Color c = PixelMath::LoadRgba8(rgba);
            std::memcpy(p, &c, sizeof c);
            return;
        }
    }
}

}  // namespace

Texture2D::Texture2D(int width, int height) : Texture2D(width, height, TextureFormat::RGBA32, true) {}

// The base constructor runs first, so a side out of range throws before the buffer is sized.
// Pixels start as zero bytes.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/, bool /*linear*/)
    : Texture(width, height), layout(format), pixels(PixelCount(width, height) * BytesPerPixel(format), 0) {}

// The copy gets its own pixels but also the readable flag, so a copy of an unreadable texture is
// unreadable too.
Texture2D::Texture2D(const Texture2D& source)
    : Texture(source), layout(source.layout), readable(source.readable), pixels(source.pixels) {}

// The caller owns the cache, which is filled on the first call and shared afterwards. The value
// goes into every byte, alpha included, so the black texture is (0, 0, 0, 0) and the white one is
// opaque.
Ref<Texture2D> Texture2D::SharedSolid(Ref<Texture2D>& cache, const char* name, uint8_t value) {
    if (!cache) {
        cache = Object::Create<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        cache->SetName(name);
        std::fill(cache->pixels.begin(), cache->pixels.end(), value);
    }
    return cache;
}

Ref<Texture2D> Texture2D::blackTexture() {
    static Ref<Texture2D> cache;
    return SharedSolid(cache, "BlackTexture", 0);
}

Ref<Texture2D> Texture2D::whiteTexture() {
    static Ref<Texture2D> cache;
    return SharedSolid(cache, "WhiteTexture", 255);
}

void Texture2D::RequireReadable() const {
    if (!readable) {
        throw Core::InvalidOperationException("Texture '" + name() +
                                              "' is not readable, the texture memory can not be accessed from code.");
    }
}

// Makes no readable check, because kernels must still sample a texture closed to the CPU. It is
// built anew on each call, so it carries the current filter and wrap modes.
TextureSampler Texture2D::sampler() const {
    return TextureSampler(pixels.data(), width(), height(), layout, filterMode(), wrapMode());
}

Color Texture2D::GetPixel(int x, int y) const {
    RequireReadable();
    return sampler().Load(x, y);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    RequireReadable();
    return sampler().SampleBilinear(u, v);
}

std::vector<Color> Texture2D::GetPixels() const {
    RequireReadable();
    TextureSampler view = sampler();
    std::vector<Color> result;
    result.reserve(PixelCount(width(), height()));
    // Pixel (x, y) lands at index y * width + x, the order SetPixels takes: in a texture 4 wide,
    // (1, 2) is element 9.
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) result.push_back(view.Load(x, y));
    }
    return result;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    RequireReadable();
    TextureSampler view = sampler();
    std::vector<Color32> result;
    result.reserve(PixelCount(width(), height()));
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) result.emplace_back(view.Load(x, y));
    }
    return result;
}

// The float layout keeps the colour as it is, so values outside 0..1 survive there; the other
// layouts reduce it to bytes. R8 keeps red only and RGB24 drops alpha.
void Texture2D::StoreColor(uint8_t* p, Color c) const {
    switch (layout) {
        case TextureFormat::R8:
            p[0] = PixelMath::UnitToByte(c.r);
            return;
        case TextureFormat::RGB24:
            p[0] = PixelMath::UnitToByte(c.r);
            p[1] = PixelMath::UnitToByte(c.g);
            p[2] = PixelMath::UnitToByte(c.b);
            return;
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            PixelMath::StoreRgba8(p, c);
            return;
        case TextureFormat::RGBAFloat:
            std::memcpy(p, &c, sizeof c);
            return;
    }
}

void Texture2D::SetPixel(int x, int y, Color color) {
    RequireReadable();
    // A pixel outside is ignored, whereas a block outside makes SetPixels throw.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    // PixelCount(width(), y) is the number of texels in the rows before y. In an RGB24 texture 8
    // wide, (3, 2) starts at byte (16 + 3) * 3 = 57.
    StoreColor(pixels.data() + (PixelCount(width(), y) + x) * BytesPerPixel(layout), color);
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, width(), height(), colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    RequireReadable();
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() || y + blockHeight > height()) {
        throw Core::ArgumentException("The block " + SizeText(blockWidth, blockHeight) + " at (" + std::to_string(x) +
                                          ", " + std::to_string(y) + ") does not fit the " +
                                          SizeText(width(), height()) + " texture.",
                                      "blockWidth");
    }
    // The count must match exactly: a 2 x 3 block takes 6 colours. An empty block takes an empty
    // span and writes nothing.
    if (colors.size() != PixelCount(blockWidth, blockHeight)) {
        throw Core::ArgumentException("The pixel array holds " + std::to_string(colors.size()) +
                                          " colours; the block needs " + SizeText(blockWidth, blockHeight) + " = " +
                                          std::to_string(PixelCount(blockWidth, blockHeight)) + ".",
                                      "colors");
    }
    const int bytes = BytesPerPixel(layout);
    size_t i = 0;
    for (int row = 0; row < blockHeight; ++row) {
        // Each row finds its own start in the texture, while i runs on through the colours without
        // gaps.
        uint8_t* p = pixels.data() + (PixelCount(width(), y + row) + x) * bytes;
        for (int column = 0; column < blockWidth; ++column, p += bytes) StoreColor(p, colors[i++]);
    }
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    RequireReadable();
    if (colors.size() != PixelCount(width(), height())) {
        throw Core::ArgumentException("The pixel array holds " + std::to_string(colors.size()) +
                                          " colours; the texture needs " + SizeText(width(), height()) + " = " +
                                          std::to_string(PixelCount(width(), height())) + ".",
                                      "colors");
    }
    const int bytes = BytesPerPixel(layout);
    uint8_t* p = pixels.data();
    for (const Color32& c : colors) {
        const uint8_t rgba[4] = {c.r, c.g, c.b, c.a};
        StoreRgba8As(layout, p, rgba);
        p += bytes;
    }
}

// The result is a view of the live buffer, not a copy, so resizing or loading an image can leave
// it dangling.
std::span<const uint8_t> Texture2D::GetRawTextureData() const {
    RequireReadable();
    return pixels;
}

void Texture2D::LoadRawTextureData(std::span<const uint8_t> data) {
    RequireReadable();
    // The bytes are taken as they are, in this layout, so only the exact size fits: a 4 x 4 RGB24
    // texture needs 48.
    if (data.size() != pixels.size()) {
        throw Core::ArgumentException("The data holds " + std::to_string(data.size()) + " bytes; a " +
                                          SizeText(width(), height()) + " " + TextureFormatName(layout) +
                                          " texture needs " + std::to_string(pixels.size()) + ".",
                                      "data");
    }
    std::copy(data.begin(), data.end(), pixels.begin());
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    // Passing false does not reopen a closed texture; LoadImage can. There is nothing to upload,
    // since kernels sample this same buffer.
    if (makeNoLongerReadable) readable = false;
}

bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, layout, false); }

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool /*hasMipMap*/) {
    // Comes first because it throws on a bad size, leaving layout and pixels as they were. The old
    // picture is not kept: every byte becomes 0.
    SetSize(width, height);
    layout = format;
    pixels.assign(PixelCount(width, height) * BytesPerPixel(format), 0);
    return true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool /*recalculateMipMaps*/) {
    RequireReadable();
    RenderTexture* target = RenderTexture::active().Get();
    if (!target) {
        throw Core::InvalidOperationException(
            "ReadPixels needs an active render texture; set RenderTexture::active first.");
    }
    const int sx = Mathf::FloorToInt(source.x);
    const int sy = Mathf::FloorToInt(source.y);
    const int sw = Mathf::FloorToInt(source.width);
    const int sh = Mathf::FloorToInt(source.height);
    // The part of the rectangle inside the render texture, shifted onto this texture and clipped again.
    int x0 = std::max({sx, 0, sx - destX});
    int y0 = std::max({sy, 0, sy - destY});
    // The bounds are in render texture coordinates; the third term is where this texture's own
    // edge falls. With sx = 10, sw = 20, destX = -4, a target 64 wide and this texture 16 wide, x0
    // = max(10, 0, 14) = 14 and x1 = min(30, 64, 30) = 30. Column 14 is then written to 14 - 10 -
    // 4 = 0.
    int x1 = std::min({sx + sw, target->width(), sx - destX + width()});
    int y1 = std::min({sy + sh, target->height(), sy - destY + height()});
    // Reaching outside is logged, not thrown, and the clipped part is still copied.
    if (sx < 0 || sy < 0 || sx + sw > target->width() || sy + sh > target->height() || destX < 0 || destY < 0 ||
        destX + sw > width() || destY + sh > height()) {
        Debug::LogError("ReadPixels: the rectangle (" + std::to_string(sx) + ", " + std::to_string(sy) + ", " +
                        std::to_string(sw) + ", " + std::to_string(sh) + ") to (" + std::to_string(destX) + ", " +
                        std::to_string(destY) + ") reaches outside the " + SizeText(target->width(), target->height()) +
                        " render texture or the " + SizeText(width(), height()) + " texture '" + name() +
                        "'; only the part inside is read.");
    }
    // Also keeps a negative width from becoming a huge size_t in the memcpy below.
    if (x1 <= x0 || y1 <= y0) return;
    std::span<const uint8_t> from = target->colorBuffer();
    const int bytes = BytesPerPixel(layout);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* in = from.data() + (PixelCount(target->width(), y) + x0) * 4;
        uint8_t* out = pixels.data() + (PixelCount(width(), y - sy + destY) + (x0 - sx + destX)) * bytes;
        // The render target's bytes are already in the order a four-byte layout stores, so a row
        // is copied whole.
        if (bytes == 4) {
            std::memcpy(out, in, static_cast<size_t>(x1 - x0) * 4);
            continue;
        }
        for (int x = x0; x < x1; ++x, in += 4, out += bytes) StoreRgba8As(layout, out, in);
    }
}

bool Texture2D::LoadImage(std::span<const uint8_t> data, bool markNonReadable) {
    Detail::DecodedImage image;
    std::string error;
    // Decoding goes into a local image, so a failure leaves the texture untouched; the error text
    // is not passed on.
    if (!Detail::DecodeImage(data, image, error)) return false;
    // Tested here so that an oversized image answers false, where SetSize would throw.
    if (image.width > kMaxSize || image.height > kMaxSize) return false;
    // The texture takes the image's size but keeps its own layout, so the decoded RGBA is
    // converted below.
    SetSize(image.width, image.height);
    const int bytes = BytesPerPixel(layout);
    const size_t count = PixelCount(image.width, image.height);
    pixels.resize(count * bytes);
    if (bytes == 4) {
        std::copy(image.rgba.begin(), image.rgba.end(), pixels.begin());
    } else {
        for (size_t i = 0; i < count; ++i) StoreRgba8As(layout, pixels.data() + i * bytes, image.rgba.data() + i * 4);
    }
    readable = !markNonReadable;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    RequireReadable();
    switch (layout) {
        case TextureFormat::R8:
            return Detail::EncodePng(pixels.data(), width(), height(), 1);
        case TextureFormat::RGB24:
            return Detail::EncodePng(pixels.data(), width(), height(), 3);
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            return Detail::EncodePng(pixels.data(), width(), height(), 4);
        // PNG gets 8-bit channels here, so float texels leave the switch to be converted first.
        case TextureFormat::RGBAFloat:
            break;
    }
    std::vector<uint8_t> bytes(PixelCount(width(), height()) * 4);
    for (size_t i = 0; i < bytes.size() / 4; ++i) {
        Color c;
        // A float texel is 16 bytes and its result 4: texel 2 is read at byte 32 and written at
        // byte 8.
        std::memcpy(&c, pixels.data() + i * 16, sizeof c);
        PixelMath::StoreRgba8(bytes.data() + i * 4, c);
    }
    return Detail::EncodePng(bytes.data(), width(), height(), 4);
}

bool Texture2D::WritePng(const std::string& path) const {
    // An unreadable texture throws here, before the file is touched; only a failed write is logged
    // and answered with false.
    std::vector<uint8_t> png = EncodeToPNG();
    std::string error;
    if (!Detail::WriteFileBytes(path, png, error)) {
        Debug::LogError("WritePng: could not write '" + path + "': " + error);
        return false;
    }
    return true;
}

Ref<Texture2D> Texture2D::Clone() const { return Object::Create<Texture2D>(*this); }

}  // namespace Engine
