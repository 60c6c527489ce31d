// Colour conversions: sRGB curves, HSV and the byte colour.
#include "engine/math/Color.h"

#include <cmath>

#include "core/errors/Exception.h"

namespace Engine {

// Provides indexed channel access for both colour types, the sRGB and HSV conversions and the byte
// interpolation. RGBToHSV and HSVToRGB both split the hue circle into six sectors starting at red,
// so a change to one must be matched in the other.
float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw Core::IndexOutOfRangeException("Invalid Color index!");
    }
}

// Shares the switch above; the result is returned by value, so the const colour is never written.
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    // Greys have no hue, and delta is a divisor below.
    if (delta <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = max > 0.0f ? delta / max : 0.0f;
    float hue;  // in sixths of the circle
    // The largest channel picks the third of the circle: (1, 0.5, 0) gives 0.5 sixths, a hue of
    // about 0.083.
    if (rgb.r >= max) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (rgb.g >= max) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which becomes 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result{v, v, v, 1.0f};
    // Without saturation, or with a hue that has no sector, the grey of brightness v stands.
    if (s > 0.0f && std::isfinite(h)) {
        // Keeps the fraction of the hue, so 1.25 and -0.75 both become 0.25, or 1.5 sixths.
        float sixth = (h - std::floor(h)) * 6.0f;
        int sector = static_cast<int>(std::floor(sixth));
        float f = sixth - static_cast<float>(sector);
        // p is the lowest channel, q falls and t rises across a sector. Hue 0.25 with s = v = 1
        // has f = 0.5 and gives (0.5, 1, 0).
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        // A tiny negative hue can round to a full turn, making sector 6; the remainder brings it
        // back to red.
        switch (sector % 6) {
            case 0:
                result = {v, t, p, 1.0f};
                break;
            case 1:
                result = {q, v, p, 1.0f};
                break;
            case 2:
                result = {p, v, t, 1.0f};
                break;
            case 3:
                result = {p, q, v, 1.0f};
                break;
            case 4:
                result = {t, p, v, 1.0f};
                break;
            default:
                result = {v, p, q, 1.0f};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw Core::IndexOutOfRangeException("Invalid Color32 index!");
    }
}

uint8_t Color32::operator[](int index) const { return const_cast<Color32&>(*this)[index]; }

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
    auto channel = [t](uint8_t from, uint8_t to) {
        // The subtraction is done in int, so a falling channel works: 10 to 5 at t = 0.5 gives
        // 7.5, stored as 7.
        float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
        // Unclamped t can leave the byte range; saturate instead of wrapping.
        return static_cast<uint8_t>(Mathf::Clamp(value, 0.0f, 255.0f));
    };
    return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
}

}  // namespace Engine
