// The first scene the executable loads, a placeholder until the game's own start-up scene exists.
#pragma once

inline constexpr const char* kBootSceneName = "Boot";

// Registers the "Boot" scene: one root object named "Boot".
void RegisterBootScene();
