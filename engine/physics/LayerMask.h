// The engine's 32 layers: the name table the game fills at start-up and the bit masks built from it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;  // bit i set for layer i

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}    // NOLINT(google-explicit-constructor): masks are ints
    constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)

    // The layer's index; -1 for a name no layer has (names compare exactly).
    static int NameToLayer(std::string_view layerName);
    // The layer's name; "" for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    // Bit i set for each name that names layer i; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names>
    static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }

    // Names a user layer (any slot but the built-in 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
    // 4 "Water", 5 "UI"); an empty name clears the slot. A layer outside 0..31 is
    // ArgumentOutOfRangeException("layer"), a built-in slot InvalidOperationException, a name another slot
    // already has ArgumentException("name"). Meant for start-up, before anything resolves names.
    static void SetLayerName(int layer, std::string layerName);
    // Back to the built-in names only (tests, and a fresh start).
    static void ResetLayerNames();
};

}  // namespace Engine
