// The game's first scene: the game manager's object with its roots and fade, both cameras, the interface root,
// the loader and the popup manager. Activating the manager starts the game.
#pragma once

inline constexpr const char* kStartUpSceneName = "StartUp";

// Registers the "StartUp" scene.
void RegisterStartUpScene();
// With a count above 0 the scene also gets the scripted player for that many levels.
void SetAutoplayLevels(int levels);
// The scene's objects, built as the engine would load them (tests build it directly).
void BuildStartUpScene();
