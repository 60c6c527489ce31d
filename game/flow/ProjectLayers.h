// The project's engine layer set: the names the game's layer table looks up, at fixed slots.
#pragma once

// Names the engine layers 8 and up; call once at start-up, before anything reads the layer table.
void RegisterProjectLayers();
