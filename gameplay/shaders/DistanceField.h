// Exact squared Euclidean distances on a pixel grid (two passes of the lower envelope of parabolas); plain C++,
// so the content tools build it too.
#pragma once

#include <cstdint>
#include <vector>

namespace DistanceField {

// The answer for a pixel when the grid has no marked pixel at all.
inline constexpr float kUnreachable = 1e30f;

// For every pixel of a width x height grid (row after row), the squared distance in pixels to the nearest
// pixel whose marked byte is not 0; 0 on marked pixels.
std::vector<float> SquaredToMarked(const std::vector<uint8_t>& marked, int width, int height);

}  // namespace DistanceField
