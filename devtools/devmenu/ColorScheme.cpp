// The built-in accesses are shared by every scheme: they hold no state.
#include "devtools/devmenu/ColorScheme.h"

#include "devtools/devmenu/ColorAccesses.h"
#include "devtools/devmenu/ColorSchemeTargetMarker.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "framework/helpers/CustomDebug.h"

namespace {

// Chooses how a scheme's target is coloured and applies presets through that choice. ColorAccess
// takes a built-in access for the scheme's type and otherwise the scheme's adapter. Apply first
// records the starting colours, then sends the preset to the target or to the matching markers,
// and RevertChanges sends the recorded preset along the same path. The returned pointers are not
// owned by the caller.
IColorAccess* BuiltInAccess(SchemeType type) {
    static UiImageColorAccess uiImage;
    static TextMeshColorAccess textMesh;
    static AdvancedTextColorAccess advancedText;
    static LineRendererColorAccess lineRenderer;
    switch (type) {
        case SchemeType::UiImage:
            return &uiImage;
        case SchemeType::TextMesh:
            return &textMesh;
        case SchemeType::AdvancedText:
            return &advancedText;
        case SchemeType::LineRenderer:
            return &lineRenderer;
        // None and Material have no built-in access, so ColorAccess falls back to the adapter.
        default:
            return nullptr;
    }
}

void Colour(IColorAccess& access, Engine::Object* target, const ColorSchemePreset& preset) {
    access.SetColor(target, &preset.Colors);
    access.SetGradient(target, &preset.Gradient);
}

}  // namespace

// A negative count is treated as zero; converted to size_t unchecked, it would ask for an enormous
// vector.
ColorSchemePreset::ColorSchemePreset(int colorsNumber)
    : Colors(static_cast<size_t>(colorsNumber > 0 ? colorsNumber : 0), Engine::Color::white) {}

ColorScheme::ColorScheme(std::string schemeName, int schemeId) : schemeName(std::move(schemeName)), schemeId(schemeId) {
    // The name parameter has already been moved from and hides the member, so only the id is read
    // here.
    Modules::General::CustomDebug::Log("add scheme with " + std::to_string(schemeId));
}

SchemeType ColorScheme::GetSchemeType() {
    if (schemeType == SchemeType::None && target && dynamic_cast<Engine::Material*>(target.Get())) {
        schemeType = SchemeType::Material;
    }
    return schemeType;
}

IColorAccess* ColorScheme::ColorAccess() {
    if (auto* access = BuiltInAccess(GetSchemeType())) return access;
    return schemeAdapter.Get();
}

bool ColorScheme::IsNeedDrawSchemeAdapter() {
    const SchemeType type = GetSchemeType();
    return type != SchemeType::None && !BuiltInAccess(type);
}

bool ColorScheme::IsNeedDrawGradient() {
    auto* access = ColorAccess();
    return access && access->IsGradientApplicable();
}

void ColorScheme::Apply(const ColorSchemePreset& preset) {
    IColorAccess* access = ColorAccess();
    if (!access) return;
    // Recorded once and never replaced: a red target coloured blue and then green still reverts to
    // red. A failed read leaves it unset, so the next call tries again.
    if (!startingPreset) {
        if (auto colors = access->GetColor(target.Get())) {
            ColorSchemePreset starting(0);
            starting.Colors = std::move(*colors);
            if (auto gradient = access->GetGradient(target.Get())) starting.Gradient = *gradient;
            startingPreset = std::move(starting);
        }
    }
    if (targetId == 0) {
        Colour(*access, target.Get(), preset);
        return;
    }
    for (const auto& marker : Engine::Object::FindObjectsOfType<ColorSchemeTargetMarker>()) {
        // Inactive or disabled markers are skipped and keep their colours.
        if (marker->isActiveAndEnabled() && marker->id == targetId) Colour(*access, marker->target.Get(), preset);
    }
}

void ColorScheme::RevertChanges() {
    // Passing the stored preset by reference is sound because Apply does not assign startingPreset
    // once it has a value.
    if (startingPreset) Apply(*startingPreset);
}
