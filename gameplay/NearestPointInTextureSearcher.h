// Searches a picture mask's bytes on the CPU: the nearest inside point, the nearest inside point within a window,
// and a nearby point outside the mask. A byte of at least Threshold is inside.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

class NearestPointInTextureSearcher {
public:
    NearestPointInTextureSearcher() = delete;

    static constexpr uint8_t Threshold = 242;

    // Masks are R8; another layout is judged by its first channel, and a texture the CPU cannot read has no
    // inside pixel (every search answers "not found").

    // The nearest inside point among every 32nd pixel in reading order; uv itself when there is none.
    static Engine::Vector2 GetNearestUV(const Engine::Texture2D& texture, Engine::Vector2 uv);
    // The nearest inside pixel no farther than area / 2 from uv, searched in the square window of side area
    // around it (clipped to the texture). False, with result (-1, -1), when there is none.
    static bool GetNearestUVInArea(const Engine::Texture2D& texture, Engine::Vector2 uv, float area,
                                   Engine::Vector2& result);
    // The first of eight probes at radius around uv (0, 45, ..., 315 degrees from +v towards +u, clamped to the
    // texture) that lands outside the mask. False, with result (-1, -1), when all eight are inside.
    static bool FindEmptyPixel(const Engine::Texture2D& texture, Engine::Vector2 uv, float radius,
                               Engine::Vector2& result);
    // column + row x width, column = floor(u x width) and row = floor(v x (height - 1)); a uv outside 0..1 (or not
    // a number) lands on the nearest edge pixel, so the index always names a pixel of the texture.
    static int GetPixelIndexFromUV(const Engine::Texture2D& texture, Engine::Vector2 uv);
};
