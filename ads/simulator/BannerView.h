// The simulator's banner: a labelled rectangle placed and sized as a real banner of the configured size on the
// chosen phone would be.
#pragma once

#include <string>

#include "ads/simulator/AdvertisingEditorSettingsTypes.h"
#include "engine/loop/Screen.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Modules::Advertising {

// The computed layout, in canvas units.
struct BannerViewSettings {
    Engine::Vector2 size;
    Engine::Vector2 anchor;         // both the minimum and the maximum anchor
    Engine::Vector2 positionShift;  // both rectangle offsets
};

class BannerView final : public Engine::SceneComponent {
public:
    // The base size times the density (dpi / 160, rounded half to even), anchored by the position, clear of the
    // home-button area at the bottom and of the notch on the side the orientation puts it.
    static BannerViewSettings Layout(const CustomBannerSettings& settings, Engine::ScreenOrientation orientation);

    void Show(const CustomBannerSettings& settings, const std::string& text);
    void Hide();
    bool IsShowing() const;

    Engine::Ref<Engine::RectTransform> viewRect;
    Engine::Ref<Engine::UI::Text> viewText;
};

}  // namespace Modules::Advertising
