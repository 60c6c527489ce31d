// The older menu's colour-scheme editor: pick a scheme of ColorSchemeStorage, one of its presets and one of the
// preset's colours, and edit that colour live on the scheme's targets. Hidden when the storage holds no scheme.
#pragma once

#include <functional>
#include <optional>

#include "devtools/devmenu/ColorScheme.h"
#include "devtools/devmenu/UIWidgets.h"
#include "engine/ui/RawImage.h"

class UIColorSchemesWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Dropdown> schemesList;
    Engine::Ref<Engine::UI::Dropdown> presetsList;
    Engine::Ref<Engine::UI::Dropdown> propertiesList;
    Engine::Ref<UIColorWidget> colorWidget;
    Engine::Ref<Engine::UI::Button> revertButton;
    Engine::Ref<Engine::UI::RawImage> gradientImage;

    void Init(std::function<void(Engine::Color, int)> onChange);

    void OnChangeColorScheme(int index);
    void OnChangePreset(int index);
    void OnAdapterPropertyChanged(int index);
    void OnColorChanged(Engine::Color color);
    void OnRevertPreset();

    ColorScheme* CurrentScheme() const { return currentScheme; }
    ColorSchemePreset* CurrentPreset() const { return currentPreset; }
    int CurrentAdapterProperty() const { return currentAdapterProperty; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetUpScheme();
    void ShowGradient();

    ColorScheme* currentScheme = nullptr;
    ColorSchemePreset* currentPreset = nullptr;
    int currentAdapterProperty = -1;
    std::function<void(Engine::Color, int)> onColorChangedCallback;
    bool initialized = false;
    bool firstFrameDone = false;
};
