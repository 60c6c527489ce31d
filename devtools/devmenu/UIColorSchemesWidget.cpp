// The widget points into the storage's schemes, which live for the process and never change size at run time.
#include "devtools/devmenu/UIColorSchemesWidget.h"

#include "devtools/devmenu/ColorSchemeStorage.h"
#include "devtools/devmenu/ShaderUtils.h"
#include "engine/objects/GameObject.h"

namespace {

// Links three dropdowns, a colour picker and a gradient picture to the stored schemes. Choosing a
// scheme selects its first preset and refills the lower lists, choosing a preset applies it, and
// choosing a property points the picker at one colour. A picker edit is written into the preset,
// which is then applied again. The current scheme, preset and property index carry the selection
// from one handler to the next. Init comes first, and the next LateUpdate makes the opening
// selection.
template <class T>
void SetShown(const Engine::Ref<T>& control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

}  // namespace

void UIColorSchemesWidget::Init(std::function<void(Engine::Color, int)> onChange) {
    auto& schemes = ColorSchemeStorage::Instance()->Schemes();
    // Returning here leaves initialized false, so LateUpdate never selects from an empty list.
    if (schemes.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    // Old options go before the handlers are attached, so clearing them cannot reach a handler.
    for (const auto& list : {schemesList, presetsList, propertiesList}) {
        if (list) list->ClearOptions();
    }
    if (schemesList) schemesList->onValueChanged().AddListener([this](int i) { OnChangeColorScheme(i); });
    if (presetsList) presetsList->onValueChanged().AddListener([this](int i) { OnChangePreset(i); });
    if (propertiesList) propertiesList->onValueChanged().AddListener([this](int i) { OnAdapterPropertyChanged(i); });
    if (revertButton) revertButton->onClick().AddListener([this] { OnRevertPreset(); });
    if (schemesList) {
        std::vector<std::string> names;
        for (const auto& scheme : schemes) names.push_back(scheme.schemeName);
        schemesList->AddOptions(names);
    }
    onColorChangedCallback = std::move(onChange);
    if (colorWidget) colorWidget->Init("", Engine::Color::white, [this](Engine::Color c) { OnColorChanged(c); });
    initialized = true;
}

// Makes the opening selection once, on the first late update after Init; firstFrameDone blocks
// every later pass.
void UIColorSchemesWidget::LateUpdate() {
    if (!initialized || firstFrameDone) return;
    firstFrameDone = true;
    OnChangeColorScheme(0);
    if (currentScheme && !currentScheme->Presets().empty()) {
        OnChangePreset(0);
        OnAdapterPropertyChanged(0);
    }
}

// These listeners hold a bare this, so they have to leave the controls before the widget goes.
void UIColorSchemesWidget::OnDestroy() {
    if (schemesList) schemesList->onValueChanged().RemoveAllListeners();
    if (presetsList) presetsList->onValueChanged().RemoveAllListeners();
    if (propertiesList) propertiesList->onValueChanged().RemoveAllListeners();
    if (revertButton) revertButton->onClick().RemoveAllListeners();
}

// An index outside the storage keeps the current selection. Otherwise the scheme's first preset,
// if it has one, is applied at once, so the targets follow the choice.
void UIColorSchemesWidget::OnChangeColorScheme(int index) {
    auto& schemes = ColorSchemeStorage::Instance()->Schemes();
    if (index < 0 || index >= static_cast<int>(schemes.size())) return;
    currentScheme = &schemes[static_cast<size_t>(index)];
    SetUpScheme();
    if (currentPreset) {
        currentScheme->Apply(*currentPreset);
        ShowGradient();
    }
}

// Needs currentScheme to be set. It moves the preset pointer into that scheme, or clears it, so
// that no edit lands in a preset of the scheme selected before.
void UIColorSchemesWidget::SetUpScheme() {
    auto& presets = currentScheme->Presets();
    IColorAccess* access = currentScheme->ColorAccess();
    if (presets.empty()) {
        currentPreset = nullptr;
        currentAdapterProperty = -1;
        SetShown(presetsList, false);
    } else {
        currentPreset = &presets.front();
        if (presetsList) {
            std::vector<std::string> aliases;
            for (const auto& preset : presets) aliases.push_back(preset.PresetAlias);
            presetsList->ClearOptions();
            presetsList->AddOptions(aliases);
        }
        // A single preset is still selected and listed, but leaves nothing to choose, so the
        // dropdown appears only from two.
        SetShown(presetsList, presets.size() >= 2);
    }
    // A material adapter with no property names has a count of 0 and so hides the list.
    if (access && currentPreset && access->ColorsCount() > 0) {
        if (propertiesList) {
            std::vector<std::string> names;
            for (int i = 0; i < access->ColorsCount(); ++i) names.push_back(access->GetColorFieldNameByIndex(i));
            propertiesList->ClearOptions();
            propertiesList->AddOptions(names);
        }
        SetShown(propertiesList, true);
        // An index chosen under the previous scheme may not exist here, so the picker starts again
        // at the first colour.
        OnAdapterPropertyChanged(0);
    } else {
        SetShown(propertiesList, false);
    }
    SetShown(gradientImage, access && access->IsGradientApplicable());
}

void UIColorSchemesWidget::ShowGradient() {
    IColorAccess* access = currentScheme ? currentScheme->ColorAccess() : nullptr;
    if (!access || !access->IsGradientApplicable() || !currentPreset || !gradientImage) return;
    gradientImage->SetTexture(ShaderUtils::GenerateTextureFromGradient(currentPreset->Gradient, 256, 8));
}

void UIColorSchemesWidget::OnChangePreset(int index) {
    if (!currentScheme || index < 0 || index >= static_cast<int>(currentScheme->Presets().size())) return;
    currentPreset = &currentScheme->Presets()[static_cast<size_t>(index)];
    // Brings the dropdown back to the first property silently; the handler is called directly
    // below, after the preset is applied.
    if (propertiesList) propertiesList->SetValueWithoutNotify(0);
    currentScheme->Apply(*currentPreset);
    OnAdapterPropertyChanged(0);
}

void UIColorSchemesWidget::OnAdapterPropertyChanged(int index) {
    // Stored before the checks, so the choice is kept even when there is no picker or colour
    // access.
    currentAdapterProperty = index;
    IColorAccess* access = currentScheme ? currentScheme->ColorAccess() : nullptr;
    if (!colorWidget || !access) return;
    colorWidget->SetLabel(access->GetColorFieldNameByIndex(index));
    // A property the preset has no colour for changes only the label: with two colours, index 2
    // leaves the picker's colour as it was.
    if (currentPreset && index >= 0 && index < static_cast<int>(currentPreset->Colors.size())) {
        colorWidget->SetCurrentColor(currentPreset->Colors[static_cast<size_t>(index)]);
    }
}

void UIColorSchemesWidget::OnColorChanged(Engine::Color color) {
    if (!currentScheme) return;
    // The outside callback hears of the edit even when the scheme has no preset to store it in.
    if (onColorChangedCallback) onColorChangedCallback(color, currentScheme->schemeId);
    if (!currentPreset || currentAdapterProperty == -1) return;
    if (currentAdapterProperty >= static_cast<int>(currentPreset->Colors.size())) return;
    // The preset belongs to the scheme, so the edit remains there and is shown again when the
    // preset is next chosen.
    currentPreset->Colors[static_cast<size_t>(currentAdapterProperty)] = color;
    currentScheme->Apply(*currentPreset);
}

// Applies the starting preset, when there is one, without changing which preset or property is
// selected.
void UIColorSchemesWidget::OnRevertPreset() {
    if (currentScheme && currentScheme->StartingPreset()) currentScheme->Apply(*currentScheme->StartingPreset());
}
