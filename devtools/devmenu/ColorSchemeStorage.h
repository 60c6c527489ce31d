// The older colour schemes, from the settings asset "ColorSchemeStorage"; without it an empty storage (with the
// settings warning) held in memory. Edits at run time change the loaded presets only; nothing is saved.
#pragma once

#include <vector>

#include "devtools/devmenu/ColorScheme.h"
#include "framework/helpers/ScriptableSingleton.h"

class ColorSchemeStorage final : public Modules::General::ScriptableSingleton<ColorSchemeStorage> {
public:
    std::vector<ColorScheme> schemes;
    std::vector<ColorScheme>& Schemes() { return schemes; }

    // The largest schemeId, -1 without schemes.
    int GetMaxSchemeId() const;

    // Registers the loader of {"$type": "ColorSchemeStorage", "schemes": [...]}: each scheme's "schemeName",
    // "schemeType" (member name), "target" (resource path of a material: scene objects are reached through
    // markers), "targetId", "schemeAdapter" (resource path of a material adapter asset), "schemeId" and "colorSchemes",
    // presets of "PresetAlias", "Colors" ([{r, g, b, a}]) and "Gradient" ({"colorKeys": [{color, time}],
    // "alphaKeys": [{alpha, time}], "mode"}). A field that does not fit drops the asset with one error line.
    static void RegisterAsset();
};
