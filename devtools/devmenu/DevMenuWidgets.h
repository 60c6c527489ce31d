// The older developer menu's widget descriptions: plain objects that BaseDevContent collects and
// DevMenuManager turns into user-interface widgets. Every callback may be absent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"

class Widget {
public:
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget() = default;
    std::string Label;
    std::optional<std::string> InstanceName;  // set only for dropdowns given a widget name

    Engine::Ref<Engine::GameObject> InstantiatedWidget() const { return instantiated; }
    // Keeps the created widget's object and gives its outlined texts the settings' outline.
    void SetInstantiatedWidget(Engine::Ref<Engine::GameObject> value);
    // Every text under the created widget (inactive ones included) that carries an outline effect gets
    // DevMenuSettings' outline colour and distance; nothing before the widget exists.
    void UpdateOutlineColor() const;

protected:
    explicit Widget(std::string label) : Label(std::move(label)) {}

private:
    Engine::Ref<Engine::GameObject> instantiated;
};

struct ButtonWidget : Widget {
    ButtonWidget(std::string label, std::string text, std::function<void()> onClick)
        : Widget(std::move(label)), Text(std::move(text)), OnClick(std::move(onClick)) {}
    std::string Text;
    std::function<void()> OnClick;
};

struct ColorWidget : Widget {
    ColorWidget(std::string label, Engine::Color currentColor, std::function<void(Engine::Color)> onChange)
        : Widget(std::move(label)), CurrentColor(currentColor), OnChange(std::move(onChange)) {}
    Engine::Color CurrentColor;
    std::function<void(Engine::Color)> OnChange;
};

// The fields of the two choice kinds.
struct OptionsWidget : Widget {
    std::vector<std::string> Options;
    std::function<void(int)> OnChange;
    int SelectedIndex = -1;

    OptionsWidget(std::string label, std::vector<std::string> options, std::function<void(int)> onChange, int selected)
        : Widget(std::move(label)),
          Options(std::move(options)),
          OnChange(std::move(onChange)),
          SelectedIndex(selected) {}
};

struct DropdownWidget : OptionsWidget {
    using OptionsWidget::OptionsWidget;
};

struct RadioButtonsWidget : OptionsWidget {
    using OptionsWidget::OptionsWidget;
};

struct ColorSchemeWidget : Widget {
    explicit ColorSchemeWidget(std::function<void(Engine::Color, int)> onChange)
        : Widget("Color schemes"), OnChange(std::move(onChange)) {}
    std::function<void(Engine::Color, int)> OnChange;
};

struct StaticCameraPresetWidget : Widget {
    StaticCameraPresetWidget() : Widget("") {}
};

// Without a text callback, SetValue is the kind's own DefaultChangeValue: nothing for a plain input; the integer
// and float kinds parse the text and, when it parses whole, store and pass on the number.
struct InputWidget : Widget {
    InputWidget(std::string label, std::string defaultValue, std::function<void(const std::string&)> setValue);
    std::function<void(const std::string&)> SetValue;
    std::string defaultValue;
    virtual void DefaultChangeValue(const std::string& text) { (void)text; }
};

struct InputIntWidget : InputWidget {
    InputIntWidget(std::string label, std::string defaultValue, std::function<void(int)> setValue);
    std::function<void(int)> IntSetValue;
    int value = 0;
    void DefaultChangeValue(const std::string& text) override;
};

struct InputFloatWidget : InputWidget {
    InputFloatWidget(std::string label, std::string defaultValue, std::function<void(float)> setValue);
    std::function<void(float)> FloatSetValue;
    float value = 0.0f;
    void DefaultChangeValue(const std::string& text) override;
};

struct SwitchWidget : Widget {
    SwitchWidget(std::string label, std::vector<std::string> items, int currentIndex)
        : Widget(std::move(label)), Items(std::move(items)), CurrentIndex(currentIndex) {}
    std::vector<std::string> Items;
    int CurrentIndex = 0;
    std::function<void(const std::string&)> OnValueChange;
    std::function<void(int)> OnIndexChange;
    std::function<void(int, const std::string&)> OnChange;
};

struct TumblerWidget : Widget {
    TumblerWidget(std::string label, bool isOn, std::function<void(bool)> onChange)
        : Widget(std::move(label)), IsOn(isOn), OnChange(std::move(onChange)) {}
    bool IsOn = false;
    std::function<void(bool)> OnChange;
};

struct SeparatorWidget : Widget {
    explicit SeparatorWidget(std::string label) : Widget(std::move(label)) {}
};

struct SliderWidget : Widget {
    SliderWidget(std::string label, float value, float minValue, float maxValue, std::function<void(float)> onChange)
        : Widget(std::move(label)),
          Value(value),
          MinValue(minValue),
          MaxValue(maxValue),
          OnChange(std::move(onChange)) {}
    float Value = 0.0f;
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    std::function<void(float)> OnChange;
};
