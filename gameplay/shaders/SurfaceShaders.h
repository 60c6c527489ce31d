// The names of the drink surface's shader kernels and their one registration call, made by the start-up.
#pragma once

#include "gameplay/RGBChannelType.h"

namespace SurfaceShaders {

// Clears a paint texture: every channel 0.
inline constexpr const char* InitBlack = "InitBlack";
// Raises one liquid's channel to full inside its mask (the developer's perfect fill).
inline constexpr const char* PerfectFill = "Coffee/PerfectFill";
// The surface's look: paint, masks, waves, rim and light; a blit and a mesh shader.
inline constexpr const char* SurfaceResult = "Coffee/SurfaceResult";
// The coverage reductions of one channel each.
inline constexpr const char* ProgressCheckerRed = "ProgressCheckerRedShader";
inline constexpr const char* ProgressCheckerGreen = "ProgressCheckerGreenShader";
inline constexpr const char* ProgressCheckerBlue = "ProgressCheckerBlueShader";

// The coverage shader of a channel; null for None, which has none.
const char* ProgressCheckerName(RGBChannelType channel);

}  // namespace SurfaceShaders

// Registers every kernel above with Engine::ShaderRegistry; names already registered are left as they are, so
// a second call changes nothing.
void RegisterSurfaceShaders();
