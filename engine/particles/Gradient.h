// A colour over 0..1 made of colour keys and alpha keys, blended between neighbours or held until the next key.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct GradientColorKey {
    Color color = Color::white;  // its alpha is ignored: alpha comes from the alpha keys
    float time = 0.0f;           // 0..1

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color color, float time) : color(color), time(time) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

// Blend: linear between the keys around the time. Fixed: the value of the first key at or after the time, so
// each key's value holds over the span that ends at it.
enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    // Opaque white: one white colour key and one alpha key of 1, at times 0 and 1.
    Gradient();

    // Keys are kept sorted by time (equal times keep their order); times are clamped to 0..1. No colour keys
    // read as white, no alpha keys as 1.
    void SetKeys(std::span<const GradientColorKey> colors, std::span<const GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& colorKeys() const noexcept { return colorKeyList; }
    const std::vector<GradientAlphaKey>& alphaKeys() const noexcept { return alphaKeyList; }

    // Times before the first key read the first key, after the last the last; a NaN time reads as 0.
    Color Evaluate(float time) const;

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colorKeyList;
    std::vector<GradientAlphaKey> alphaKeyList;
};

}  // namespace Engine
