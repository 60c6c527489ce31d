// Drawing the rounded rectangle's quarter circles, smoothed at their edges.
#include "ui/screens/RoundedCorners.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace ResultMenuTemplates {

namespace {

constexpr int Radius = 28;  // pixels, one canvas unit each at the sprite's 100 pixels per unit
constexpr int Size = 2 * Radius + 8;

// How much of the pixel at (x, y) the rounded square covers, from 4 x 4 samples.
float Coverage(int x, int y) {
    constexpr int Samples = 4;
    int covered = 0;
    for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
            const float px = x + (sx + 0.5f) / Samples, py = y + (sy + 0.5f) / Samples;
            // The distance past the inner square whose corners are the circles' centres.
            const float dx = std::max({Radius - px, px - (Size - Radius), 0.0f});
            const float dy = std::max({Radius - py, py - (Size - Radius), 0.0f});
            covered += dx * dx + dy * dy <= float(Radius * Radius);
        }
    }
    return covered / float(Samples * Samples);
}

Engine::Ref<Engine::Sprite> RoundedSprite() {
    auto texture = Engine::Object::Create<Engine::Texture2D>(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) texture->SetPixel(x, y, Engine::Color(1, 1, 1, Coverage(x, y)));
    }
    texture->Apply();
    const float border = Radius;
    return Engine::Sprite::Create(texture, Engine::Rect(0, 0, Size, Size), Engine::Vector2(0.5f, 0.5f), 100.0f,
                                  Engine::Vector4(border, border, border, border));
}

}  // namespace

void RoundCorners(const Engine::Ref<Engine::UI::Image>& image) {
    image->SetSprite(RoundedSprite());
    image->SetType(Engine::UI::Image::Type::Sliced);
}

}  // namespace ResultMenuTemplates
