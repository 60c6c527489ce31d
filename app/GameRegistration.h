// Everything the game registers with the engine before the first scene, in one place and one order.
#pragma once

// Called by the engine runtime after boot and before the first scene loads.
void RegisterGame();
