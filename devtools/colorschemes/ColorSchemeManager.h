// The colour schemes of the settings asset "ColorSchemeManager" (loaded on first use, looked up again while it is
// missing): applies scheme colours to materials and announces colour and preset changes to the listeners.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "devtools/colorschemes/ColorSchemeData.h"
#include "engine/resources/ScriptableObject.h"

namespace ColorSchemes {

class ColorSchemeManager final : public Engine::ScriptableObject {
public:
    static constexpr const char* ResourceName = "ColorSchemeManager";

    std::vector<std::shared_ptr<ColorScheme>> colorSchemes;

    // None while no asset loads.
    static Engine::Ref<ColorSchemeManager> Instance();
    static ColorScheme* GetScheme(const std::string& colorSchemeId);
    // With the asset: the scheme's active colours to the materials of that target (all targets for an empty
    // id), then OnColorChanged. Without it nothing.
    static void ColorChanged(ColorScheme& colorScheme, const std::string& targetId);
    // With the asset: the scheme's active colours to the materials of all its targets, then OnPresetChanged.
    static void PresetChanged(ColorScheme& colorScheme);

    static Core::Event<ColorScheme&, const std::string&> OnColorChanged;
    static Core::Event<ColorScheme&> OnPresetChanged;

    // For each material-set target (of targetId, or all for an empty id), each parameter's active colour to the
    // adapters that name a shader property for it. A colour id the active preset lacks is skipped with one
    // warning.
    static void ApplyToMaterials(const ColorScheme& colorScheme, const std::string& targetId);

    // Registers the loader of {"$type": "ColorSchemeManager", "colorSchemes": [{"displayName", "id",
    // "activePreset", "targets": [{"displayName", "id", "type", "materialSet": {"adapters": [{"material" (resource
    // path), "shaderParams": [..]}], "displayParams": [..]}}], "presets": [{"displayName", "id", "colorKeys": [..],
    // "colorVals": [{r, g, b, a}]}]}]}.
    static void RegisterAsset();
    static void ResetForTests();
};

}  // namespace ColorSchemes
