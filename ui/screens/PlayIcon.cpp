// Drawing the play mark, smoothed at its edges.
#include "ui/screens/PlayIcon.h"

#include <cmath>

#include "engine/render/Texture2D.h"
#include "ui/screens/ResultMenuTemplates.h"

namespace ResultMenuTemplates {

namespace {

// Draws a white ring with a triangle in it at run time and shows it through the shared Icon
// helper. PlaySprite samples each pixel on a grid, InsideMark answers for each sample in
// coordinates from -1 to 1, and the share of hits becomes the pixel's alpha.
bool InsideMark(float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    if (radius <= 0.96f && radius >= 0.8f) return true;
    // A triangle pointing right, nudged right so it looks centred in the ring.
    const float left = -0.3f, right = 0.48f, half = 0.42f;
    if (x < left || x > right) return false;
    // The half-height falls evenly from 0.42 at the left edge to 0 at the tip; at x 0.09, midway,
    // it is 0.21.
    return std::abs(y) <= half * (right - x) / (right - left);
}

Engine::Ref<Engine::Sprite> PlaySprite() {
    constexpr int Size = 96;
    constexpr int Samples = 4;  // per axis, for smooth edges
    auto texture = Engine::Object::Create<Engine::Texture2D>(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            int covered = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const float u = (x + (sx + 0.5f) / Samples - Size / 2.0f) / (Size / 2.0f);
                    const float v = (y + (sy + 0.5f) / Samples - Size / 2.0f) / (Size / 2.0f);
                    covered += InsideMark(u, v);
                }
            }
            // All 16 samples inside give alpha 1, 8 give 0.5; the colour stays white, so an edge
            // pixel differs in alpha alone.
            texture->SetPixel(x, y, Engine::Color(1, 1, 1, covered / float(Samples * Samples)));
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

}  // namespace

Engine::Ref<Engine::UI::Image> PlayIcon(const Engine::Ref<Engine::GameObject>& parent, float side,
                                        Engine::Vector2 position) {
    return Icon(parent, "Play", PlaySprite(), side, position);
}

}  // namespace ResultMenuTemplates
