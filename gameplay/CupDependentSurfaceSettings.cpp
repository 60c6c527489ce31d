// Applying a cup's surface settings to the drink surface.
#include "gameplay/CupDependentSurfaceSettings.h"

#include "game/flow/Data.h"
#include "gameplay/CoffeeSurfaceController.h"

namespace {

// The unadjusted values that both apply functions start from. They are read afresh on each call,
// so one cup's adjustments do not build up on those of the cup before.
struct SurfaceDefaults {
    Engine::Vector2 wavesSettings{};
    float speedFill = 0.0f;
    float surfaceBumpPower = 0.0f;
};

// The two assets are tested separately: without the surface data the waves and bump stay zero,
// without the cup data only the fill speed does.
SurfaceDefaults ReadDefaults() {
    SurfaceDefaults defaults;
    if (auto surfaceData = Data::CoffeeSurface()) {
        defaults.wavesSettings = surfaceData->WavesSettings();
        defaults.surfaceBumpPower = surfaceData->SurfaceBumpPower();
    }
    if (auto cup = Data::Cup()) defaults.speedFill = cup->SpeedFill();
    return defaults;
}

}  // namespace

void CupDependentSurfaceSettings::ApplyCustomSettings(CoffeeSurfaceController& controller) const {
    const SurfaceDefaults defaults = ReadDefaults();
    controller.SetWavesParams(defaults.wavesSettings * wavesPowerMultiplier);
    // The flag switches rather than scales: a data speed of 2 is passed on as 2 or as 0.
    controller.SetFillSpeed(shouldRaiseSurface ? defaults.speedFill : 0.0f);
    controller.SetBumpPower(isFlatSurface ? 0.0f : defaults.surfaceBumpPower);
}

void CupDependentSurfaceSettings::ApplyDefaultSettings(CoffeeSurfaceController& controller) {
    const SurfaceDefaults defaults = ReadDefaults();
    controller.SetWavesParams(defaults.wavesSettings);
    controller.SetFillSpeed(defaults.speedFill);
    controller.SetBumpPower(defaults.surfaceBumpPower);
}
