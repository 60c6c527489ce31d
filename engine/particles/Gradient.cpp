// Gradient keys and their evaluation; both key lists are searched the same way.
#include "engine/particles/Gradient.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Evaluates a gradient by sampling its colour and alpha keys separately and joining the results.
// SetKeys clamps and sorts the keys, and Sample relies on that order to find the neighbours of a
// time. Times pass through this clamp both when stored and when read.
float ClampTime(float time) { return std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f); }

// The value of keys (sorted by time) at time, by the gradient's mode; value(key) reads one key.
template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Read&& value) {
    if (keys.empty()) return none;
    const float t = ClampTime(time);
    auto after = std::find_if(keys.begin(), keys.end(), [t](const Key& key) { return key.time >= t; });
    if (after == keys.end()) return value(keys.back());
    if (after == keys.begin() || mode == GradientMode::Fixed) return value(*after);
    const Key& before = *(after - 1);
    const float span = after->time - before.time;
    // With keys at 0.2 and 0.6, time 0.3 gives f = 0.25. Two keys sharing a time make a hard step:
    // that exact time reads the first, and later times blend from the second.
    const float f = span > 0.0f ? (t - before.time) / span : 1.0f;
    const Value a = value(before);
    return a + (value(*after) - a) * f;
}

}  // namespace

Gradient::Gradient()
    : colorKeyList{{Color::white, 0.0f}, {Color::white, 1.0f}}, alphaKeyList{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::span<const GradientColorKey> colors, std::span<const GradientAlphaKey> alphas) {
    colorKeyList.assign(colors.begin(), colors.end());
    alphaKeyList.assign(alphas.begin(), alphas.end());
    // Clamped before sorting because a NaN time would break the comparison's ordering.
    for (auto& key : colorKeyList) key.time = ClampTime(key.time);
    for (auto& key : alphaKeyList) key.time = ClampTime(key.time);
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(colorKeyList.begin(), colorKeyList.end(), byTime);
    std::stable_sort(alphaKeyList.begin(), alphaKeyList.end(), byTime);
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Sample(colorKeyList, time, mode, Color::white, [](const GradientColorKey& key) { return key.color; });
    rgb.a = Sample(alphaKeyList, time, mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return rgb;
}

}  // namespace Engine
