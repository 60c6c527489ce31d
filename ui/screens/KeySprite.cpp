// Drawing the key seen from the side.
#include "ui/screens/KeySprite.h"

#include <cmath>

#include "engine/render/Texture2D.h"

namespace ResultMenuTemplates {

// Draws the key texel by texel as the union of simple shapes tested at each texel's centre, then
// wraps the texture in a sprite. Every texel is white and only alpha varies, fully on or off.
Engine::Ref<Engine::Sprite> KeySprite() {
    constexpr int kWidth = 64;
    constexpr int kHeight = 32;
    auto texture = Engine::Object::Create<Engine::Texture2D>(kWidth, kHeight);
    texture->SetName("Hud_Key");
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Distance from the ring's centre (14, 16). The ring reaches x = 26, so the shaft
            // starting at 24 overlaps it without a gap.
            const float ring = std::sqrt((px - 14.0f) * (px - 14.0f) + (py - 16.0f) * (py - 16.0f));
            const bool inRing = ring <= 12.0f && ring >= 5.5f;
            const bool inShaft = px >= 24.0f && px <= 62.0f && py >= 13.0f && py <= 19.0f;
            // Both teeth end at y = 13, where the shaft begins, so they join it.
            const bool inTeeth =
                ((px >= 44.0f && px <= 50.0f) || (px >= 55.0f && px <= 61.0f)) && py >= 4.0f && py <= 13.0f;
            texture->SetPixel(x, y, Engine::Color(1.0f, 1.0f, 1.0f, inRing || inShaft || inTeeth ? 1.0f : 0.0f));
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

}  // namespace ResultMenuTemplates
