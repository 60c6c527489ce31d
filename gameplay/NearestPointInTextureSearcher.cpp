// Mask searches over the raw pixel bytes, safe for any layout and size.
#include "gameplay/NearestPointInTextureSearcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#include "engine/math/Mathf.h"
#include "engine/render/TextureFormat.h"

namespace {

// The mask's first channel per pixel; empty (no pixel inside) for a texture the CPU cannot read.
class MaskBytes {
public:
    explicit MaskBytes(const Engine::Texture2D& texture)
        : width(texture.width()), height(texture.height()), format(texture.format()) {
        if (!texture.isReadable()) return;
        data = texture.GetRawTextureData();
        stride = static_cast<std::size_t>(Engine::BytesPerPixel(format));
        // Whole pixels only; a partial one at the end is dropped. Taking the smaller count ignores
        // bytes beyond width x height and keeps a short buffer from being read past its end. A 4 x
        // 4 mask of one byte per pixel with 20 bytes counts 16 pixels.
        const std::size_t available = data.size() / stride;
        pixels = static_cast<int>(std::min(available, static_cast<std::size_t>(width) * height));
    }

    int Width() const { return width; }
    int Height() const { return height; }
    int PixelCount() const { return pixels; }

    bool IsInside(int index) const {
        if (index < 0 || index >= pixels) return false;
        return Value(static_cast<std::size_t>(index)) >= NearestPointInTextureSearcher::Threshold;
    }

private:
    uint8_t Value(std::size_t index) const {
        const uint8_t* pixel = data.data() + index * stride;
        // A float channel is brought to the byte scale so that one threshold serves both: 0.95
        // becomes 242 and is inside, 0.94 becomes 240 and is outside. The copy avoids reading a
        // float from an address that may not be aligned for it.
        if (format != Engine::TextureFormat::RGBAFloat) return pixel[0];
        float red = 0.0f;
        std::memcpy(&red, pixel, sizeof red);
        if (!(red > 0.0f)) return 0;
        return red >= 1.0f ? 255 : static_cast<uint8_t>(red * 255.0f + 0.5f);
    }

    int width;
    int height;
    Engine::TextureFormat format;
    std::span<const uint8_t> data;
    std::size_t stride = 1;
    int pixels = 0;
};

// floor(value), kept within 0..last; not a number counts as 0.
int FloorWithin(float value, int last) {
    // Both limits are tested before the cast, as converting a float outside the int range is
    // undefined.
    if (!(value > 0.0f)) return 0;
    if (value >= static_cast<float>(last)) return last;
    return static_cast<int>(std::floor(value));
}

// ceil(share x size) of a share clamped to 0..1; not a number counts as 0.
int CeilOfShare(float share, int size) {
    if (!(share > 0.0f)) return 0;
    if (share >= 1.0f) return size;
    // Gives the first pixel whose coordinate, index / size, is not below the share: 0.3 of 8 is
    // 2.4, so pixel 3 at 0.375. The same value serves as an inclusive start and an exclusive end.
    return std::min(size, static_cast<int>(std::ceil(share * static_cast<float>(size))));
}

}  // namespace

Engine::Vector2 NearestPointInTextureSearcher::GetNearestUV(const Engine::Texture2D& texture, Engine::Vector2 uv) {
    const MaskBytes mask(texture);
    const float width = static_cast<float>(mask.Width());
    const float height = static_cast<float>(mask.Height());
    float best = std::numeric_limits<float>::max();
    Engine::Vector2 result = uv;
    // Stepping by index rather than by column makes the sampled columns depend on the width: at 64
    // they are 0 and 32 in each row, at 100 the sample after column 96 is column 28 of the next
    // row. An inside area that falls between samples is not seen.
    for (int i = 0; i < mask.PixelCount(); i += 32) {
        if (!mask.IsInside(i)) continue;
        const Engine::Vector2 point(static_cast<float>(i % mask.Width()) / width,
                                    static_cast<float>(i / mask.Width()) / height);
        const float distance = Engine::Vector2::Distance(uv, point);
        // Strictly less, so of equally near points the first in reading order wins.
        if (distance < best) {
            best = distance;
            result = point;
        }
    }
    return result;
}

bool NearestPointInTextureSearcher::GetNearestUVInArea(const Engine::Texture2D& texture, Engine::Vector2 uv, float area,
                                                       Engine::Vector2& result) {
    result = Engine::Vector2(-1.0f, -1.0f);
    const MaskBytes mask(texture);
    if (mask.PixelCount() == 0) return false;
    const float half = area / 2.0f;
    const int width = mask.Width();
    const int height = mask.Height();
    // With width 8, uv.x 0.5 and area 0.5 the columns run from 2 to 5. The clipping to 0..width
    // also keeps column + row x width from running into a neighbouring row.
    const int firstColumn = CeilOfShare(uv.x - half, width);
    const int endColumn = CeilOfShare(uv.x + half, width);
    const int firstRow = CeilOfShare(uv.y - half, height);
    const int endRow = CeilOfShare(uv.y + half, height);
    bool found = false;
    float best = std::numeric_limits<float>::max();
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            if (!mask.IsInside(column + row * width)) continue;
            const Engine::Vector2 point(static_cast<float>(column) / static_cast<float>(width),
                                        static_cast<float>(row) / static_cast<float>(height));
            const float distance = Engine::Vector2::Distance(uv, point);
            // The window's corners lie up to about 1.41 times half away, so this narrows the
            // square to a circle.
            if (distance > half) continue;
            found = true;
            if (distance < best) {
                best = distance;
                result = point;
            }
        }
    }
    return found;
}

bool NearestPointInTextureSearcher::FindEmptyPixel(const Engine::Texture2D& texture, Engine::Vector2 uv, float radius,
                                                   Engine::Vector2& result) {
    result = Engine::Vector2(-1.0f, -1.0f);
    const MaskBytes mask(texture);
    if (mask.PixelCount() == 0) return false;  // nothing can be told apart on an unreadable texture
    for (int step = 0; step < 8; ++step) {
        const float angle = static_cast<float>(step * 45) * Engine::Mathf::Deg2Rad;
        // Sine on u and cosine on v start the turn at +v: step 2, 90 degrees, probes towards +u. A
        // probe beyond the border is judged at the border, so a mask that fills the texture up to
        // its edge offers no empty point there.
        const Engine::Vector2 probe(Engine::Mathf::Clamp01(uv.x + radius * std::sin(angle)),
                                    Engine::Mathf::Clamp01(uv.y + radius * std::cos(angle)));
        if (!mask.IsInside(GetPixelIndexFromUV(texture, probe))) {
            result = probe;
            return true;
        }
    }
    return false;
}

int NearestPointInTextureSearcher::GetPixelIndexFromUV(const Engine::Texture2D& texture, Engine::Vector2 uv) {
    const int width = texture.width();
    const int height = texture.height();
    const int column = FloorWithin(uv.x * static_cast<float>(width), width - 1);
    // Columns scale by the width, rows by height - 1, so the last row is reached only at v = 1. On
    // a 100 x 100 texture (0.5, 0.5) gives column 50, row 49 and index 4950, while the searches
    // above give row 50 as v = 0.5; a round trip may land one row lower.
    const int row = FloorWithin(uv.y * static_cast<float>(height - 1), height - 1);
    return column + row * width;
}
