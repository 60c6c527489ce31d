// Filling a dropdown sets its value to -1 first, so its handler runs even when the wanted index is unchanged.
#include "devtools/colorschemes/ColorSchemeView.h"

#include "devtools/uamenu/GroupModels.h"

namespace ColorSchemes {

namespace {

// Lets the user pick a scheme, preset, target and parameter and edit that colour on working copies
// of the asset's schemes. Choices run down a chain: a scheme fills the preset and target
// dropdowns, a target fills the parameter dropdown, and the preset and parameter handlers refresh
// the colour field. Edits go back through ColorScheme::SetColor, which announces them so that
// materials and listeners follow at once. Init must run first, since it creates the models and
// copies that the handlers use.
template <class T, class Name>
std::vector<std::string> Names(const std::vector<T>& items, Name name) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(name(item));
    return names;
}

}  // namespace

// A null view still gives a working model, so the chain of handlers runs even when that dropdown
// isn't on the widget.
std::shared_ptr<UaMenu::V2::DropdownModel> ColorSchemeView::MakeDropdown(
    const char* label, const Engine::Ref<UaMenu::V2::DropdownView>& view, void (ColorSchemeView::*handler)(int)) {
    auto model = std::make_shared<UaMenu::V2::DropdownModel>();
    model->SetLabel(label);
    // Set before the handler is attached, so this first value starts nothing.
    model->SetValue(-1);
    model->onIndexChange = [self = Engine::Ref<ColorSchemeView>(this), handler](int index) {
        if (auto* view = self.Get()) (view->*handler)(index);
    };
    if (view) {
        model->widgetInstance = view;
        view->Init(model);
    }
    return model;
}

void ColorSchemeView::Fill(UaMenu::V2::DropdownModel& model, std::vector<std::string> options, int index) {
    model.SetOptions(std::move(options));
    // The handlers for presets and targets ignore -1; the one for parameters stores it, and
    // RefreshColor then stops at its range check.
    model.SetValue(-1);
    model.SetValue(index);
}

void ColorSchemeView::Init(const std::shared_ptr<UaMenu::V2::WidgetModel>& model) {
    // Kept only so the model can reach the working copies; the view shows the asset, not the model.
    if (std::dynamic_pointer_cast<UaMenu::V2::ColorSchemeModel>(model)) Bind(model);
    auto manager = Manager();
    if (!manager || manager->colorSchemes.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    colorSchemes.clear();
    for (const auto& source : manager->colorSchemes) {
        auto copy = std::make_shared<ColorScheme>(source->displayName);
        copy->id = source->id;
        // The targets are shared with the asset while the presets are copied. Changes therefore
        // reach the same materials, but the asset's own colours stay unedited and can serve as the
        // revert value.
        copy->targets = source->targets;
        // The copy starts at its first preset, whatever the asset's active index is.
        copy->activePreset = 0;
        for (const auto& preset : source->presets) {
            ColorSchemePreset held;
            held.displayName = preset.displayName;
            held.id = preset.id;
            for (const auto& [colorId, color] : preset.Colors()) held.SetColor(colorId, color);
            copy->presets.push_back(std::move(held));
        }
        colorSchemes.push_back(std::move(copy));
    }

    colorWidgetModel = std::make_shared<UaMenu::V2::ColorModel>();
    colorWidgetModel->SetLabel("Цвет");
    colorWidgetModel->SetIsCollapsed(true);
    // Given before onChange is attached, so this white isn't taken for an edit.
    colorWidgetModel->SetValue(Engine::Color::white);
    colorWidgetModel->onChange = [self = Engine::Ref<ColorSchemeView>(this)](Engine::Color color) {
        if (auto* view = self.Get()) view->OnColorChanged(color);
    };
    if (colorWidget) {
        colorWidgetModel->widgetInstance = colorWidget;
        colorWidget->Init(colorWidgetModel);
    }
    // These three models must exist before OnColorSchemeChanged, which fills them without a null
    // check.
    presetsModel = MakeDropdown("Пресет", presetsList, &ColorSchemeView::OnPresetChanged);
    targetsModel = MakeDropdown("Целевой объект", targetsList, &ColorSchemeView::OnTargetChanged);
    propertiesModel = MakeDropdown("Параметр", propertiesList, &ColorSchemeView::OnPropertyChanged);
    // With a single scheme there is nothing to choose, so its dropdown is hidden and gets no
    // model.
    if (colorSchemes.size() == 1) {
        if (schemesList) schemesList->gameObject()->SetActive(false);
        OnColorSchemeChanged(0);
    } else {
        schemesModel = std::make_shared<UaMenu::V2::DropdownModel>();
        schemesModel->SetLabel("Цветовая схема");
        schemesModel->SetValue(-1);
        schemesModel->onIndexChange = [self = Engine::Ref<ColorSchemeView>(this)](int index) {
            if (auto* view = self.Get()) view->OnColorSchemeChanged(index);
        };
        if (schemesList) schemesModel->widgetInstance = schemesList;
        schemesModel->SetOptions(Names(manager->colorSchemes, [](const auto& s) { return s->displayName; }));
        schemesModel->SetValue(0);
        OnColorSchemeChanged(0);
        if (schemesList) schemesList->Init(schemesModel);
    }
    // Set last: until then OnColorChanged ignores what the colour field reports while it is being
    // filled.
    isInitialized = true;
}

void ColorSchemeView::OnColorSchemeChanged(int index) {
    if (index < 0 || index >= static_cast<int>(colorSchemes.size())) return;
    currentScheme = colorSchemes[static_cast<size_t>(index)].get();
    // Presets come before targets, so that the current preset is set when filling the targets
    // leads through the parameter dropdown to RefreshColor.
    Fill(*presetsModel, Names(currentScheme->presets, [](const auto& p) { return p.displayName; }),
         currentScheme->activePreset);
    Fill(*targetsModel, Names(currentScheme->targets, [](const auto& t) { return t->displayName; }), 0);
}

void ColorSchemeView::OnPresetChanged(int index) {
    if (!currentScheme || index < 0 || index >= static_cast<int>(currentScheme->presets.size())) return;
    // Points into the copy's preset list, which keeps its size after Init, so the pointer holds
    // until the copies are rebuilt.
    currentPreset = &currentScheme->presets[static_cast<size_t>(index)];
    // Applies the whole preset to materials and listeners, so choosing a preset already shows it
    // in the scene.
    currentScheme->SetActivePreset(index);
    RefreshColor();
}

void ColorSchemeView::OnTargetChanged(int index) {
    if (!currentScheme || index < 0 || index >= static_cast<int>(currentScheme->targets.size())) return;
    currentTarget = currentScheme->targets[static_cast<size_t>(index)].get();
    // Starts again at the first parameter, because the old index may not exist in the new target.
    Fill(*propertiesModel, currentTarget->ShaderParams(), 0);
}

void ColorSchemeView::OnPropertyChanged(int index) {
    // Stored unchecked; RefreshColor and ColorScheme::SetColor both test the range before they use
    // it.
    currentParameterIndex = index;
    RefreshColor();
}

void ColorSchemeView::RefreshColor() {
    // While the first scheme is being filled, the preset handler gets here before a target is
    // chosen.
    if (!currentScheme || !currentPreset || !currentTarget) return;
    if (currentParameterIndex < 0 || currentParameterIndex >= currentTarget->ParamCount()) return;
    const std::string colorId = *currentTarget->GetColorId(currentParameterIndex);
    const auto working = currentPreset->GetColor(colorId);
    // Without a colour in the preset, the field keeps its last value and default.
    if (!working) return;
    // What the colour view's revert returns to: the asset's colour in the preset at the working active index.
    if (auto manager = Manager()) {
        for (const auto& source : manager->colorSchemes) {
            if (source->id != currentScheme->id) continue;
            const int active = currentScheme->activePreset;
            // Presets are matched by position, which works because the copies keep the asset's
            // order. With working index 1 the default comes from the asset's second preset.
            if (active >= 0 && active < static_cast<int>(source->presets.size())) {
                if (auto original = source->presets[static_cast<size_t>(active)].GetColor(colorId)) {
                    colorWidgetModel->SetDefaultColor(*original);
                }
            }
            break;
        }
    }
    // The value shown is the edited one. If the field reports it back, the distance to the held
    // colour is 0 and ColorScheme::SetColor ignores it.
    colorWidgetModel->SetValue(*working);
}

void ColorSchemeView::OnColorChanged(Engine::Color color) {
    if (!isInitialized || !currentScheme || !currentPreset || !currentTarget) return;
    // Changes the working copy only. As the chosen preset is also the copy's active one, the edit
    // is announced too.
    currentScheme->SetColor(*currentPreset, *currentTarget, currentParameterIndex, color);
}

}  // namespace ColorSchemes
