// Byte-colour helpers; the analysis functions reuse the float colour's so both agree.
#include "framework/helpers/Color32Extension.h"

#include "engine/math/Random.h"
#include "framework/helpers/ColorExtension.h"
#include "framework/helpers/NumericExtension.h"

namespace Modules::General::Color32Extension {

// The upper bound is 256 because the range leaves it out, so 255 can still be drawn.
Color32 RandomColor() {
    const int r = Engine::Random::Range(0, 256);
    const int g = Engine::Random::Range(0, 256);
    const int b = Engine::Random::Range(0, 256);
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

Color32 Shift(Color32 c, uint8_t shift) {
    const auto shifted = [shift](uint8_t channel) {
        // The sum is made in int so it can pass 255 before the clamp: 250 + 10 gives 260 and then
        // 255, where byte arithmetic would wrap to 4.
        return static_cast<uint8_t>(NumericExtension::Clamp(static_cast<int>(channel) + shift, 0, 255));
    };
    return {shifted(c.r), shifted(c.g), shifted(c.b), c.a};
}

float GetBrightness(Color32 c) { return ColorExtension::GetBrightness(Engine::Color(c)); }
// Bytes (255, 128, 0) become about (1, 0.502, 0), which gives a hue of about 30.1 degrees.
float GetHue(Color32 c) { return ColorExtension::GetHue(Engine::Color(c)); }
float GetSaturation(Color32 c) { return ColorExtension::GetSaturation(Engine::Color(c)); }

// Alpha comes last here but sits in the top bits of ToUInt, so the text of a colour is not the hex
// of its packed form.
std::string ToHex(Color32 c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (uint8_t channel : {c.r, c.g, c.b, c.a}) {
        text += digits[channel >> 4];
        text += digits[channel & 0x0F];
    }
    return text;
}

}  // namespace Modules::General::Color32Extension
