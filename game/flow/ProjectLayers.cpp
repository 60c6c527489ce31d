#include "game/flow/ProjectLayers.h"

#include <array>
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace {
// Slots 0-7 are the engine's own ("Default", "Ignore Raycast", "Water", "UI", ...). The order below is the
// project's and saved scenes rely on it: append, never reorder.
constexpr std::array<std::string_view, 10> kProjectLayers{
    "Environment", "Non-Collidable", "Ground", "GroundObstacle", "Input",
    "Character",   "Result",         "SurfaceCollider", "Key", "ResultScreenShot"};
constexpr int kFirstProjectLayer = 8;
}  // namespace

void RegisterProjectLayers() {
    for (size_t i = 0; i < kProjectLayers.size(); ++i) {
        int layer = kFirstProjectLayer + static_cast<int>(i);
        if (Engine::LayerMask::LayerToName(layer) != kProjectLayers[i])
            Engine::LayerMask::SetLayerName(layer, std::string(kProjectLayers[i]));
    }
}
