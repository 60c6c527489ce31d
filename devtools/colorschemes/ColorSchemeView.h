// The UA menu's colour-scheme widget: edits working copies of the manager asset's schemes (the asset itself is
// never changed), picking a scheme, a preset, a target and one of its parameters; edits of the active preset
// reach materials and listeners at once.
#pragma once

#include <memory>
#include <vector>

#include "devtools/colorschemes/ColorSchemeData.h"
#include "devtools/colorschemes/ColorSchemeManager.h"
#include "devtools/uamenu/ChoiceModels.h"
#include "devtools/uamenu/ControlViews.h"
#include "devtools/uamenu/EditorViews.h"
#include "devtools/uamenu/VectorModels.h"

namespace ColorSchemes {

class ColorSchemeView final : public UaMenu::V2::WidgetView {
public:
    Engine::Ref<UaMenu::V2::DropdownView> schemesList;
    Engine::Ref<UaMenu::V2::DropdownView> presetsList;
    Engine::Ref<UaMenu::V2::DropdownView> targetsList;
    Engine::Ref<UaMenu::V2::DropdownView> propertiesList;
    Engine::Ref<UaMenu::V2::ColorView> colorWidget;
    Engine::Ref<Engine::UI::Button> revertButton;  // left unwired: the colour view's own revert is used

    // The model only reaches the working copies: the view edits copies of ColorSchemeManager's schemes. Hidden without
    // an asset or without schemes.
    void Init(const std::shared_ptr<UaMenu::V2::WidgetModel>& model) override;
    static Engine::Ref<ColorSchemeManager> Manager() { return ColorSchemeManager::Instance(); }

    void OnColorSchemeChanged(int index);
    void OnPresetChanged(int index);
    void OnTargetChanged(int index);
    void OnPropertyChanged(int index);
    void OnColorChanged(Engine::Color color);

    // The working copies; restoring saved colours goes through their SetColor.
    std::vector<std::shared_ptr<ColorScheme>>& ColorSchemes() { return colorSchemes; }
    bool IsInitialized() const { return isInitialized; }
    ColorScheme* CurrentScheme() const { return currentScheme; }
    ColorSchemePreset* CurrentPreset() const { return currentPreset; }
    Target* CurrentTarget() const { return currentTarget; }
    int CurrentParameterIndex() const { return currentParameterIndex; }
    const std::shared_ptr<UaMenu::V2::ColorModel>& ColorWidgetModel() const { return colorWidgetModel; }

private:
    std::shared_ptr<UaMenu::V2::DropdownModel> MakeDropdown(const char* label,
                                                            const Engine::Ref<UaMenu::V2::DropdownView>& view,
                                                            void (ColorSchemeView::*handler)(int));
    static void Fill(UaMenu::V2::DropdownModel& model, std::vector<std::string> options, int index);
    void RefreshColor();

    bool isInitialized = false;
    ColorScheme* currentScheme = nullptr;
    ColorSchemePreset* currentPreset = nullptr;
    Target* currentTarget = nullptr;
    int currentParameterIndex = -1;
    std::shared_ptr<UaMenu::V2::ColorModel> colorWidgetModel;
    std::shared_ptr<UaMenu::V2::DropdownModel> schemesModel, presetsModel, targetsModel, propertiesModel;
    std::vector<std::shared_ptr<ColorScheme>> colorSchemes;
};

}  // namespace ColorSchemes
