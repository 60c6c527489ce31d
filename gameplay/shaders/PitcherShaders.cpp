// Registration of the pitcher's and the aim marker's kernels under their shader names.
#include "gameplay/shaders/PitcherShaders.h"

#include <memory>

#include "engine/render/ShaderRegistry.h"
#include "gameplay/shaders/AimMarkerKernel.h"
#include "gameplay/shaders/PitcherLiquidKernel.h"

void RegisterPitcherShaders() {
    using Engine::ShaderRegistry;
    if (!ShaderRegistry::IsRegistered(PitcherShaders::PitcherLiquid)) {
        // The registry gets a factory, and each call of it builds a new kernel, so the colour
        // stored by BeginDraw belongs to one instance.
        ShaderRegistry::Register(PitcherShaders::PitcherLiquid, [] { return std::make_unique<PitcherLiquidKernel>(); });
    }
    // Tested apart from the liquid, so one name already taken does not block the other.
    if (!ShaderRegistry::IsRegistered(PitcherShaders::AimMarker)) {
        ShaderRegistry::Register(PitcherShaders::AimMarker, [] { return std::make_unique<AimMarkerKernel>(); });
    }
}
