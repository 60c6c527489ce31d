// The views of the button, choice and plain-value kinds: each shows its model and writes user input back through
// the model's property writes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "devtools/uamenu/ButtonModels.h"
#include "devtools/uamenu/ChoiceModels.h"
#include "devtools/uamenu/ValueModels.h"
#include "devtools/uamenu/WidgetView.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace UaMenu::V2 {

class ButtonView : public WidgetView {
public:
    Engine::Ref<Engine::UI::Text> buttonText;
    Engine::Ref<Engine::UI::Button> button;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowCaption(const std::string& text);
    void ShowInteractable(bool value);
};

class DoubleButtonView : public WidgetView {
public:
    Engine::Ref<Engine::UI::Text> buttonText;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Text> secondaryButtonText;
    Engine::Ref<Engine::UI::Button> secondaryButton;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowCaptions(const std::string& main, const std::string& secondary);
};

class DropdownView : public WidgetView {
public:
    Engine::Ref<Engine::UI::Dropdown> dropdown;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    // Keeps the selected index across the new options.
    void SetOptions(const std::vector<std::string>& options);
    void ShowIndex(int index);
};

class RadioView : public WidgetView {
public:
    Engine::Ref<Engine::UI::Toggle> toggleTemplate;
    Engine::Ref<Engine::UI::ToggleGroup> toggleGroup;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    // One toggle per option, made as needed; toggles beyond the options are destroyed from the last one down.
    void SetOptions(const std::vector<std::string>& options);
    // Nothing for an index outside the toggles (a negative one included).
    void SetToggleOn(int index);
    const std::vector<Engine::Ref<Engine::UI::Toggle>>& Toggles() const { return toggles; }

private:
    void OnToggleChanged();
    std::vector<Engine::Ref<Engine::UI::Toggle>> toggles;
    std::shared_ptr<RadioModel> radioModel;
};

class SwitchView : public WidgetView {
public:
    Engine::Ref<Engine::UI::Text> value;
    Engine::Ref<Engine::UI::Button> leftButton;
    Engine::Ref<Engine::UI::Button> rightButton;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowText(const std::string& text);
};

class TumblerView : public WidgetView {
public:
    Engine::Ref<Engine::GameObject> onIndicator;
    Engine::Ref<Engine::GameObject> offIndicator;
    Engine::Ref<Engine::UI::Button> button;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void SetState(bool on);
};

class SliderView : public WidgetView {
public:
    Engine::Ref<Engine::UI::Text> currentValue;
    Engine::Ref<Engine::UI::Slider> slider;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowLimits(float minimum, float maximum, bool wholeNumbers);
    void ShowValue(float value);

private:
    void ShowValueText();
};

// The text, integer and float inputs.
class InputView : public WidgetView {
public:
    Engine::Ref<Engine::UI::InputField> inputField;
    Engine::Ref<Engine::UI::Text> placeholder;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowText(const std::string& text);
    void ShowPlaceholder(const std::string& text);
};

}  // namespace UaMenu::V2
