// An older colour scheme: presets of colours (and a gradient) applied to one object, or to every active marker
// target of its target id, through the colour access of its kind. The colours the target had before the first
// application are remembered, so the scheme can be reverted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "devtools/devmenu/IColorAccess.h"
#include "devtools/devmenu/SchemeAdapter.h"

enum class SchemeType { None = 0, Material = 1, UiImage = 2, LineRenderer = 3, TextMesh = 4, AdvancedText = 5 };
BREWDOCK_ENUM_MEMBERS(SchemeType, None, Material, UiImage, LineRenderer, TextMesh, AdvancedText)

struct ColorSchemePreset {
    // colorsNumber white colours and an opaque white gradient.
    explicit ColorSchemePreset(int colorsNumber = 0);
    std::string PresetAlias;
    std::vector<Engine::Color> Colors;
    Engine::Gradient Gradient;
    bool IsFolded = false;  // the authoring tool's display state
};

class ColorScheme {
public:
    // No presets; logs "add scheme with <id>" to the debug log.
    ColorScheme(std::string schemeName, int schemeId);

    std::string schemeName;
    SchemeType schemeType = SchemeType::None;
    Engine::Ref<Engine::Object> target;
    int targetId = 0;  // 0: the scheme colours `target`; otherwise every active marker with this id
    Engine::Ref<SchemeAdapter> schemeAdapter;
    std::vector<ColorSchemePreset> colorSchemes;
    int schemeId = 0;

    std::vector<ColorSchemePreset>& Presets() { return colorSchemes; }
    const std::vector<ColorSchemePreset>& Presets() const { return colorSchemes; }

    // The stored type unless None; None on a material target becomes Material from then on.
    SchemeType GetSchemeType();
    // The built-in access of the type, else the adapter asset (possibly none).
    IColorAccess* ColorAccess();
    bool IsNeedDrawSchemeAdapter();
    bool IsNeedDrawGradient();

    // Remembers the target's colours on the first call that can read them, then colours the target (or the
    // marker targets) with the preset's colours and gradient. Nothing without an access.
    void Apply(const ColorSchemePreset& preset);
    // Applies the remembered colours, when there are any.
    void RevertChanges();
    const std::optional<ColorSchemePreset>& StartingPreset() const { return startingPreset; }

private:
    std::optional<ColorSchemePreset> startingPreset;
};
