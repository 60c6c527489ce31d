// The names of the pitcher's and the aim marker's kernels and their one registration call, made by the start-up.
#pragma once

namespace PitcherShaders {

// The liquid inside a pitcher ("_FluidsColor").
inline constexpr const char* PitcherLiquid = "Coffee/PitcherLiquid";
// The aim marker's pin, cross and circle.
inline constexpr const char* AimMarker = "Coffee/AimMarker";

}  // namespace PitcherShaders

// Registers both kernels with Engine::ShaderRegistry; names already registered are left as they are.
void RegisterPitcherShaders();
