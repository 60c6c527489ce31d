// The older developer menu's user-interface widgets: each is set up once by Init from its description and wires
// its controls there (listeners are never copied with a template).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class UIButtonWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Text> buttonText;
    Engine::Ref<Engine::UI::Button> button;
    void Init(const std::string& labelText, const std::string& text, std::function<void()> onClick);
};

class UISliderWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Text> minText;
    Engine::Ref<Engine::UI::Text> maxText;
    Engine::Ref<Engine::UI::Text> valueText;
    // Minimum, maximum, then value; the three texts in the format "0.0".
    void Init(const std::string& labelText, float value, float minValue, float maxValue,
              std::function<void(float)> setValue);
};

class UIColorWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::ColorPicker> colorPicker;
    Engine::Ref<UISliderWidget> alphaSlider;
    // The picker shows the colour; onChange follows the picker; the alpha slider "Альфа канал" (1, 0 to 1) sets
    // the picker's alpha.
    void Init(const std::string& labelText, Engine::Color currentColor, std::function<void(Engine::Color)> onChange);
    void SetLabel(const std::string& text);
    // Shows the colour without calling the listeners.
    void SetCurrentColor(Engine::Color color);
    void OnColorChanged(std::function<void(Engine::Color)> listener);
};

class UIInputWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::InputField> inputField;
    // setValue receives the field's whole text when editing ends.
    void Init(const std::string& labelText, const std::string& defaultValue,
              std::function<void(const std::string&)> setValue);
};

class UISwitchWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Text> value;
    Engine::Ref<Engine::UI::Button> leftButton;
    Engine::Ref<Engine::UI::Button> rightButton;
    // Left steps back (below 0 to the last item), right forward (past the end to 0); after a step it shows the
    // item and calls onChange(index, item), onValueChange(item), onIndexChange(index), each when given.
    void Init(const std::string& labelText, std::vector<std::string> items, int currentIndex,
              std::function<void(const std::string&)> onValueChange, std::function<void(int)> onIndexChange,
              std::function<void(int, const std::string&)> onChange);
    int CurrentIndex() const { return index; }

private:
    void Step(int by);
    std::vector<std::string> entries;
    int index = 0;
    std::function<void(const std::string&)> valueChanged;
    std::function<void(int)> indexChanged;
    std::function<void(int, const std::string&)> changed;
};

class UITumblerWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::GameObject> onIndicator;
    Engine::Ref<Engine::GameObject> offIndicator;
    Engine::Ref<Engine::UI::Image> background;
    Engine::Color onColor{0.28f, 0.62f, 0.95f, 1.0f};
    Engine::Color offColor{0.32f, 0.36f, 0.44f, 1.0f};
    void Init(const std::string& labelText, bool isEnabled, std::function<void(bool)> onChange);
    bool IsOn() const { return on; }

private:
    void Show();
    bool on = false;
};

class UISeparatorWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;
};

class UIDropdownWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Dropdown> dropdown;
    // Options replaced (value -1, clear, add), callback attached, then value = selectedIndex.
    void Init(const std::string& labelText, const std::vector<std::string>& options, std::function<void(int)> callback,
              int selectedIndex);
    void SetOptions(const std::vector<std::string>& options);
};

class UIRadioButtonsWidget final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Toggle> toggleTemplate;
    Engine::Ref<Engine::UI::ToggleGroup> toggleGroup;
    // One toggle per option, on exactly for selected; a change makes each later toggle that is on and differs
    // from the selection the selection, calling callback with it.
    void Init(const std::string& labelText, const std::vector<std::string>& options, std::function<void(int)> callback,
              int selected);
    const std::vector<Engine::Ref<Engine::UI::Toggle>>& Toggles() const { return toggles; }

private:
    void OnToggleChanged();
    std::vector<Engine::Ref<Engine::UI::Toggle>> toggles;
    std::function<void(int)> selectionChanged;
    int selection = -1;
};
