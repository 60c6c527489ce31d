// The names of the painting kernels (pour and stick, and the earlier painter's pours) and their one registration
// call, made by the start-up.
#pragma once

namespace PaintShaders {

// Milk that spreads freely over the picture's edge.
inline constexpr const char* MilkUnhinderedSpread = "Coffee/PaintMilkUnhinderedSpread";
// Milk whose spread outside the full mask is scaled by "_DistortionOuter".
inline constexpr const char* MilkClampedSpread = "Coffee/PaintMilkClampedSpread";
// Coffee: thinner, less spread.
inline constexpr const char* Coffee = "Coffee/PaintCoffee";
// The stick: swirls and drags, adds nothing.
inline constexpr const char* Twist = "Coffee/Twist";
// The earlier painter's pours, over its history of stroke points.
inline constexpr const char* HistoryMilk = "Coffee/HistoryPaintMilk";
inline constexpr const char* HistoryCoffee = "Coffee/HistoryPaintCoffee";

}  // namespace PaintShaders

// Registers the six kernels with Engine::ShaderRegistry; names already registered are left as they are, so a
// second call changes nothing.
void RegisterPaintShaders();
