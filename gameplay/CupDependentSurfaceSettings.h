// Per-cup tweaks of the drink surface: how strong its waves are, whether it rises while pouring, whether it is flat.
#pragma once

class CoffeeSurfaceController;

struct CupDependentSurfaceSettings {
    float wavesPowerMultiplier = 1.0f;  // factor on the surface data's wave parameters
    bool shouldRaiseSurface = true;     // the level rises while liquid is poured
    bool isFlatSurface = false;         // no rim bump

    // Waves, fill speed and rim bump of the controller from the surface and cup data, adjusted by this cup.
    void ApplyCustomSettings(CoffeeSurfaceController& controller) const;
    // The same from the data alone.
    static void ApplyDefaultSettings(CoffeeSurfaceController& controller);
};
