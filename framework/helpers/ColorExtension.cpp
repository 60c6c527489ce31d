// Colour analysis in the HSL sense; every float comparison goes through the engine's approximate equality.
#include "framework/helpers/ColorExtension.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "framework/helpers/Color32Extension.h"

namespace Modules::General::ColorExtension {

using Engine::Mathf;

Color RandomColor() {
    const float r = Engine::Random::value();
    const float g = Engine::Random::value();
    const float b = Engine::Random::value();
    return {r, g, b, 1.0f};
}

Color Shift(Color c, float shift) {
    // A negative shift darkens and stops at 0: 0.2 shifted by -0.5 gives 0.
    return {Mathf::Clamp01(c.r + shift), Mathf::Clamp01(c.g + shift), Mathf::Clamp01(c.b + shift), c.a};
}

float GetBrightness(Color c) {
    const float max = Mathf::Max(Mathf::Max(c.r, c.g), c.b);
    const float min = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
    return (max + min) / 2.0f;
}

float GetSaturation(Color c) {
    const float max = Mathf::Max(Mathf::Max(c.r, c.g), c.b);
    const float min = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
    // Greys must leave here, since black would divide by max + min = 0 and white by 2 - max - min
    // = 0.
    if (Mathf::Approximately(min, max)) return 0.0f;
    if ((max + min) / 2.0f <= 0.5f) return (max - min) / (max + min);
    // For (1, 0.5, 0.5) the brightness is 0.75 and the result is 0.5 / (2 - 1.5) = 1.
    return (max - min) / (2.0f - max - min);
}

float GetHue(Color c) {
    // For a grey, d below would be zero or nearly so, and each branch divides by it.
    if (Mathf::Approximately(c.r, c.g) && Mathf::Approximately(c.g, c.b)) return 0.0f;
    const float max = Mathf::Max(Mathf::Max(c.r, c.g), c.b);
    const float min = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
    const float d = max - min;
    float h = 0.0f;
    // The largest channel picks the sector, and the offsets 2 and 4 place green at 120 and blue at
    // 240 degrees. Ties go to the earlier branch without harm: yellow (1, 1, 0) gives 1, so 60
    // degrees, by the red or the green formula.
    if (Mathf::Approximately(max, c.r)) {
        h = (c.g - c.b) / d;
    } else if (Mathf::Approximately(max, c.g)) {
        h = (c.b - c.r) / d + 2.0f;
    } else if (Mathf::Approximately(max, c.b)) {
        h = (c.r - c.g) / d + 4.0f;
    }
    h *= 60.0f;
    // Only the red branch goes below zero: magenta (1, 0, 1) gives -1, then -60, then 300.
    if (h < 0.0f) h += 360.0f;
    return h;
}

std::string ToHex(Color c) { return Color32Extension::ToHex(Engine::Color32(c)); }

}  // namespace Modules::General::ColorExtension
