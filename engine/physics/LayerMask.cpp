// The layer-name table: fixed built-in slots plus the project's own names, set once at start-up.
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

#include "core/errors/Exception.h"

namespace Engine {

namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

// Keeps one table of 32 layer names for the whole program, created with the built-in names on
// first use. SetLayerName refuses built-in slots and duplicate names, so a name resolves to a
// single index. GetMask builds its bits through NameToLayer, and ResetLayerNames replaces the
// whole table, dropping the project's names.
NameTable BuiltinNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

NameTable& Names() {
    static NameTable names = BuiltinNames();
    return names;
}

bool IsBuiltinSlot(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, slot 3 in the built-in table.
    if (layerName.empty()) return -1;
    const NameTable& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[i] == layerName) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        // The unsigned 1u lets layer 31 reach the top bit. "Water" and "UI" give 16 + 32 = 48.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string layerName) {
    if (layer < 0 || layer >= kLayerCount) {
        throw Core::ArgumentOutOfRangeException("layer", "A layer index must lie between 0 and 31.");
    }
    if (IsBuiltinSlot(layer)) {
        throw Core::InvalidOperationException("The built-in layer \"" + Names()[layer] + "\" cannot be renamed.");
    }
    NameTable& names = Names();
    // Clearing skips the duplicate check, since many slots may be unnamed at once.
    if (!layerName.empty()) {
        for (int i = 0; i < kLayerCount; ++i) {
            // Skipping the slot itself allows setting the name it already has.
            if (i != layer && names[i] == layerName) {
                throw Core::ArgumentException(
                    "The layer name \"" + layerName + "\" is already used by layer " + std::to_string(i) + ".", "name");
            }
        }
    }
    names[layer] = std::move(layerName);
}

void LayerMask::ResetLayerNames() { Names() = BuiltinNames(); }

}  // namespace Engine
