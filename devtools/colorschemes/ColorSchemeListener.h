// Makes the renderer or UI graphic on its object follow one target of one colour scheme: applied when it starts
// and again whenever the scheme's preset, or that target's colour, changes.
#pragma once

#include <string>

#include "core/events/Event.h"
#include "devtools/colorschemes/ColorSchemeData.h"
#include "engine/objects/SceneComponent.h"

namespace ColorSchemes {

class ColorSchemeListener final : public Engine::SceneComponent {
public:
    std::string colorSchemeId;
    std::string schemeTargetId;

    void ColorSchemeManager_OnColorChanged(ColorScheme& scheme, const std::string& targetId);
    void ColorSchemeManager_OnPresetChanged(ColorScheme& scheme);
    // The scheme's active colours for the target on this object's component of the target's kind; a null
    // scheme means the asset's scheme of colorSchemeId. A colour the preset lacks is left as it is.
    void ApplyColorScheme(const ColorScheme* scheme);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Core::SubscriptionToken colorToken;
    Core::SubscriptionToken presetToken;
};

}  // namespace ColorSchemes
