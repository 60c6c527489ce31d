// TrueType reading and glyph rasterization through stb_truetype, packed into the atlas shelf by shelf.
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/loop/Debug.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Engine {

namespace {

// Loads a TrueType file into memory, measures it through stb_truetype and rasterizes glyphs on
// demand into one square atlas. GlyphAt answers from the glyph map when it can; on a miss it
// reserves room through Place, copies the bitmap in and stores the result. The map, the shelf
// position and the texels describe the same atlas, so ResetAtlas clears them together and raises
// the version, which tells holders of older uv to ask again. A font that failed to load has no
// impl, and the measuring and glyph methods then return zeros.
constexpr int kAtlasSide = 2048;
constexpr int kPadding = 1;  // empty texels round each glyph, so bilinear reads never reach a neighbour

// A function-local static is built on first use, so the path is ready even when another file's
// static initializer asks for it.
std::string& DefaultPath() {
    static std::string path = Font::kDefaultFontPath;
    return path;
}

int ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, Font::kMaxPixelSize); }

}  // namespace

FontAtlas::FontAtlas(int width, int height)
    : Texture(width, height), pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

TextureSampler FontAtlas::sampler() const {
    return TextureSampler(pixels.data(), width(), height(), TextureFormat::R8, filterMode(), wrapMode());
}

void FontAtlas::Clear() { std::fill(pixels.begin(), pixels.end(), uint8_t{0}); }

struct Font::Impl {
    // info keeps pointers into these bytes, so they must stay unchanged and live as long as it
    // does.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    std::vector<unsigned char> bitmap;  // one glyph, top row first, before it is copied into the atlas
};

const std::string& Font::defaultFontPath() { return DefaultPath(); }

void Font::SetDefaultFontPath(std::string path) { DefaultPath() = std::move(path); }

Ref<Font> Font::Default() {
    static Ref<Font> shared;
    // The path is compared on each call, so a new default path takes effect at the next Default().
    // A font that failed to load still carries its path and is not read again on each call.
    if (!shared || shared->path() != DefaultPath()) shared = Object::Create<Font>(DefaultPath());
    return shared;
}

Font::Font(std::string path) : file(std::move(path)) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string
    // becomes the name.
    SetName(file.substr(file.find_last_of('/') + 1));
    auto loaded = std::make_unique<Impl>();
    std::ifstream in(file, std::ios::binary);
    if (in) loaded->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty or unreadable file gets -1 here, because stb_truetype would otherwise read the
    // header from a buffer with no bytes.
    const int offset = loaded->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(loaded->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&loaded->info, loaded->bytes.data(), offset)) {
        Debug::LogError("The font \"" + file + "\" could not be read; texts in it draw nothing.");
        return;
    }
    // Set only after stb_truetype accepted the data, so a non-null impl means a usable font. The
    // move hands over the pointer; the Impl stays where it is on the heap and info's pointers
    // remain valid.
    impl = std::move(loaded);
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Font::~Font() = default;

Font::Metrics Font::MetricsAt(int pixelSize) const {
    if (!impl) return {};
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, &gap);
    // Font units become pixels by pixelSize / unitsPerEm: at 2048 units per em and 16 pixels the
    // scale is 1/128, so an ascent of 1920 gives 15 pixels.
    const float scale = stbtt_ScaleForMappingEmToPixels(&impl->info, static_cast<float>(ClampSize(pixelSize)));
    return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale, static_cast<float>(gap) * scale};
}

float Font::Advance(char32_t code, int pixelSize) const {
    if (!impl) return 0.0f;
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&impl->info, static_cast<int>(code), &advance, &bearing);
    return static_cast<float>(advance) *
           stbtt_ScaleForMappingEmToPixels(&impl->info, static_cast<float>(ClampSize(pixelSize)));
}

Ref<FontAtlas> Font::atlas() {
    if (!texture) {
        texture = Object::Create<FontAtlas>(kAtlasSide, kAtlasSide);
        texture->SetName(name() + " Atlas");
        // On a fresh texture this also raises the version, so it moves from 1 to 2 when the atlas
        // first exists.
        ResetAtlas();
    }
    return texture;
}

void Font::ResetAtlas() {
    if (texture) texture->Clear();
    glyphs.clear();
    shelfX = 0;
    shelfY = 0;
    shelfHeight = 0;
    ++version;
}

// Shelf packing: boxes go left to right, and a box that no longer fits starts a new shelf above
// the tallest box of the current one. With shelfX at 2040, a box 12 wide would end at 2052, past
// 2048, so it goes to x = 0 of the next shelf. Room left on closed shelves is not used again until
// a reset.
bool Font::Place(int width, int height, int& x, int& y) {
    if (width > kAtlasSide || height > kAtlasSide) return false;
    if (shelfX + width > kAtlasSide) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + height > kAtlasSide) return false;
    x = shelfX;
    y = shelfY;
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

Font::Glyph Font::GlyphAt(char32_t code, int pixelSize) {
    if (!impl) return {};
    const int size = ClampSize(pixelSize);
    // Size in the high 32 bits, code point in the low 32, so one glyph at two sizes has two
    // entries. The size is clamped first, so requests for 1024 and 5000 pixels share one.
    const uint64_t key = (static_cast<uint64_t>(size) << 32) | static_cast<uint64_t>(code);
    if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    // Creating the atlas empties the glyph map, so it has to happen before this glyph is placed
    // and stored. The member texture keeps the atlas alive behind the reference.
    FontAtlas& pixels = *atlas();

    const float scale = stbtt_ScaleForMappingEmToPixels(&impl->info, static_cast<float>(size));
    const int index = stbtt_FindGlyphIndex(&impl->info, static_cast<int>(code));
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&impl->info, index, &advance, &bearing);
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    stbtt_GetGlyphBitmapBox(&impl->info, index, scale, scale, &left, &top, &right, &bottom);
    Glyph glyph;
    glyph.advance = static_cast<float>(advance) * scale;
    const int width = right - left;
    const int height = bottom - top;
    // A glyph without ink, such as a space, takes no atlas room but is still stored with its
    // advance.
    if (width > 0 && height > 0) {
        int x = 0;
        int y = 0;
        if (!Place(width + 2 * kPadding, height + 2 * kPadding, x, y)) {
            // No room is left, so all glyphs are dropped and this one starts the emptied atlas. If
            // it does not fit even there, it is returned with its advance and no box, and is not
            // stored.
            ResetAtlas();
            if (!Place(width + 2 * kPadding, height + 2 * kPadding, x, y)) return glyph;
        }
        impl->bitmap.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        stbtt_MakeGlyphBitmap(&impl->info, impl->bitmap.data(), width, height, width, scale, scale, index);
        // The bitmap's first row is the glyph's top; the atlas's row 0 is its bottom.
        for (int row = 0; row < height; ++row) {
            std::memcpy(pixels.Row(y + kPadding + height - 1 - row) + x + kPadding,
                        impl->bitmap.data() + static_cast<size_t>(row) * width, static_cast<size_t>(width));
        }
        glyph.x0 = left;
        glyph.x1 = right;
        // stb_truetype's box has y pointing down, glyph boxes have y up, so the edges swap and
        // change sign: top -12 and bottom 3 become y0 = -3 and y1 = 12.
        glyph.y0 = -bottom;
        glyph.y1 = -top;
        const float side = static_cast<float>(kAtlasSide);
        // The uv cover the bitmap without its padding. v0 belongs to the lower edge y0, matching
        // the flipped rows above.
        glyph.u0 = static_cast<float>(x + kPadding) / side;
        glyph.u1 = static_cast<float>(x + kPadding + width) / side;
        glyph.v0 = static_cast<float>(y + kPadding) / side;
        glyph.v1 = static_cast<float>(y + kPadding + height) / side;
    }
    glyphs.emplace(key, glyph);
    return glyph;
}

}  // namespace Engine
