// One TrueType font read from a file, its metrics at a size in pixels, and a glyph atlas it rasterizes glyphs
// into on first use (coverage in the atlas's red channel). The default font's file is a setting. A font that
// cannot be read logs one engine error naming its path; it then measures and draws nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/render/Texture.h"

namespace Engine {

// The glyph texture: one byte of coverage per texel, written by the font, read through its sampler.
class FontAtlas final : public Texture {
public:
    FontAtlas(int width, int height);
    TextureSampler sampler() const override;
    uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width()); }
    void Clear();

private:
    std::vector<uint8_t> pixels;
};

class Font final : public Object {
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMaxPixelSize = 1024;  // sizes are clamped to 1..kMaxPixelSize pixels

    // The file Default() reads; kDefaultFontPath unless set.
    static const std::string& defaultFontPath();
    static void SetDefaultFontPath(std::string path);
    // The font at defaultFontPath, read once (again after the path changed or the font was destroyed).
    static Ref<Font> Default();

    explicit Font(std::string path);
    ~Font() override;

    const std::string& path() const noexcept { return file; }
    bool isValid() const noexcept { return impl != nullptr; }

    // In pixels for an em of pixelSize: ascent above the baseline, descent below it (negative), and the gap
    // between lines. Zero for an invalid font.
    struct Metrics {
        float ascent = 0.0f;
        float descent = 0.0f;
        float lineGap = 0.0f;
        float lineHeight() const { return ascent - descent + lineGap; }
    };
    Metrics MetricsAt(int pixelSize) const;
    // The pen advance of the code point, in pixels.
    float Advance(char32_t code, int pixelSize) const;

    // A rasterized glyph: its bitmap box relative to the pen on the baseline (pixels, y up) and its place in
    // the atlas (uv). Empty glyphs (spaces) have no box.
    struct Glyph {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        float u0 = 0.0f;
        float v0 = 0.0f;
        float u1 = 0.0f;
        float v1 = 0.0f;
        float advance = 0.0f;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // Rasterizes into the atlas on first use. When the atlas is full it is cleared first (atlasVersion changes,
    // so glyphs taken before must be taken again).
    Glyph GlyphAt(char32_t code, int pixelSize);
    Ref<FontAtlas> atlas();
    uint32_t atlasVersion() const noexcept { return version; }

private:
    struct Impl;
    bool Place(int width, int height, int& x, int& y);
    void ResetAtlas();

    std::string file;
    std::unique_ptr<Impl> impl;
    Ref<FontAtlas> texture;
    std::unordered_map<uint64_t, Glyph> glyphs;
    uint32_t version = 1;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace Engine
