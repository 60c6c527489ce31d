// The names of the still-drink and prop kernels and their one registration call, made by the start-up.
#pragma once

namespace PreviewShaders {

// The preview and take-away surfaces: masks in their liquids' colours over the coffee, or a finished drawing.
inline constexpr const char* SurfacePreview = "Coffee/SurfacePreview";
// Cups, stands, the stick and the jar.
inline constexpr const char* PropLit = "Coffee/PropLit";

}  // namespace PreviewShaders

// Registers both kernels with Engine::ShaderRegistry; names already registered are left as they are.
void RegisterPreviewShaders();
