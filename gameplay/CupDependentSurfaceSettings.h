// Per-cup tweaks of the drink surface: how strong its waves are, whether it rises while pouring, whether it is flat.
#pragma once

struct CupDependentSurfaceSettings {
    float wavesPowerMultiplier = 1.0f;  // factor on the surface data's wave parameters
    bool shouldRaiseSurface = true;     // the level rises while liquid is poured
    bool isFlatSurface = false;         // no rim bump
};
