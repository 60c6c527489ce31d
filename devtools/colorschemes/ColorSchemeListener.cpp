// The handlers hold the listener by handle, so a listener freed without its OnDestroy is skipped.
#include "devtools/colorschemes/ColorSchemeListener.h"

#include "devtools/colorschemes/ColorSchemeManager.h"
#include "engine/loop/Debug.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Graphic.h"

namespace ColorSchemes {

namespace {

// The scheme's active colour for one of the target's parameters; a missing one is noted for a single warning.
struct Colours {
    // Both references are borrowed, so an instance lives no longer than the ApplyColorScheme call
    // that makes it.
    const ColorScheme& scheme;
    const Target& target;
    bool missing = false;
    std::optional<Engine::Color> operator()(const std::string& param) {
        auto color = scheme.GetColor(target.GetColorId(param).value_or(""));
        // Once set it stays set, so a found colour after a missing one doesn't hide the gap.
        missing = missing || !color;
        return color;
    }
};

template <class R>
void ApplyStrip(R* renderer, Colours& colours) {
    // Leaves before any lookup, so an object without the renderer causes no warning about missing
    // colours.
    if (!renderer) return;
    // Each end is set on its own: a preset with only the start colour still changes the start and
    // keeps the renderer's old end.
    if (auto start = colours("startColor")) renderer->startColor = *start;
    if (auto end = colours("endColor")) renderer->endColor = *end;
}

}  // namespace

void ColorSchemeListener::Start() {
    auto self = Engine::Ref<ColorSchemeListener>(this);
    colorToken = ColorSchemeManager::OnColorChanged.Subscribe([self](ColorScheme& scheme, const std::string& target) {
        if (auto* listener = self.Get()) listener->ColorSchemeManager_OnColorChanged(scheme, target);
    });
    presetToken = ColorSchemeManager::OnPresetChanged.Subscribe([self](ColorScheme& scheme) {
        if (auto* listener = self.Get()) listener->ColorSchemeManager_OnPresetChanged(scheme);
    });
    // Subscribing alone applies nothing, so the current colours are set here once. If the scheme
    // isn't found, the null makes ApplyColorScheme look once more and then return.
    ApplyColorScheme(ColorSchemeManager::GetScheme(colorSchemeId));
}

void ColorSchemeListener::OnDestroy() {
    ColorSchemeManager::OnColorChanged.Unsubscribe(colorToken);
    ColorSchemeManager::OnPresetChanged.Unsubscribe(presetToken);
}

void ColorSchemeListener::ColorSchemeManager_OnColorChanged(ColorScheme& scheme, const std::string& targetId) {
    // Compared by id and not by address, because the sender may be a working copy, as in
    // ColorSchemeView. That copy is passed on, so its edited colours are the ones shown and not
    // those of the asset.
    if (scheme.id == colorSchemeId && targetId == schemeTargetId) ApplyColorScheme(&scheme);
}

void ColorSchemeListener::ColorSchemeManager_OnPresetChanged(ColorScheme& scheme) {
    // A preset change touches all targets of the scheme, so the target id isn't checked.
    if (scheme.id == colorSchemeId) ApplyColorScheme(&scheme);
}

void ColorSchemeListener::ApplyColorScheme(const ColorScheme* scheme) {
    if (!scheme) scheme = ColorSchemeManager::GetScheme(colorSchemeId);
    if (!scheme) return;
    // An id that the scheme doesn't hold leaves the component untouched and gives no warning.
    const Target* target = scheme->GetTarget(schemeTargetId);
    if (!target) return;
    Colours colours{*scheme, *target};
    switch (target->type) {
        case TargetTypes::LineRenderer:
            ApplyStrip(GetComponent<Engine::LineRenderer>().Get(), colours);
            break;
        case TargetTypes::TrailRenderer:
            ApplyStrip(GetComponent<Engine::TrailRenderer>().Get(), colours);
            break;
        case TargetTypes::SpriteRenderer:
            // The component is looked for before the colour, as in ApplyStrip, so a missing
            // component doesn't count as a missing colour.
            if (auto sprite = GetComponent<Engine::SpriteRenderer>()) {
                if (auto color = colours("color")) sprite->color = *color;
            }
            break;
        case TargetTypes::UiGraphic:
            if (auto graphic = GetComponent<Engine::UI::Graphic>()) {
                if (auto color = colours("color")) graphic->SetColor(*color);
            }
            break;
        case TargetTypes::MaterialSet:
            break;  // the manager colours materials
    }
    // Read after the switch, so a strip that lacks both ends still gives a single warning.
    if (colours.missing) {
        Engine::Debug::LogWarning("[ColorSchemeListener]: the active preset of \"" + scheme->displayName +
                                  "\" lacks colours of \"" + target->displayName + "\"; they are left as they are.");
    }
}

}  // namespace ColorSchemes
