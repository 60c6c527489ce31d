// The first scene the executable loads until the game flow exists: the game set up as the start-up leaves it,
// then the first level of the table played by the drawing harness.
#pragma once

inline constexpr const char* kPlaySceneName = "Play";

// Registers the "Play" scene.
void RegisterPlayScene();
