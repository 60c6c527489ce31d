// The sounds manager's template, "Templates/Sounds/SoundsManager", and its sound player template: a config per
// sound key over the clips shipped under "Sounds/<key>", the overall cap and the per-key limits.
#pragma once

#include <string_view>

namespace SoundsManagerTemplate {

inline constexpr std::string_view PlayerPath = "Templates/Sounds/SoundPlayer";
// The folder of the clips; each is named by its sound key.
inline constexpr std::string_view ClipsFolder = "Sounds/";
inline constexpr int MaxSoundsCount = 24;

// Registers both templates under their resource paths. A key whose clip does not load gets no config, so it stays
// silent.
void Register();

}  // namespace SoundsManagerTemplate
