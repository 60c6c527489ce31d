// The content's adding operations and its subscriptions.
#include "devtools/devmenu/BaseDevContent.h"

#include <charconv>

#include "devtools/devmenu/DevCanvas.h"
#include "devtools/devmenu/DevMenuSettings.h"

namespace {

// Builds the ordered list of widget descriptions that a menu shows. The adding methods pack their
// arguments into a description, and Add appends it and returns the content, so calls chain and
// list order is call order. Input descriptions take their default as text, so numbers are
// converted first. The constructor adds the opacity slider and then subscribes to two static
// events with handlers that hold this; the destructor must end both subscriptions with the stored
// tokens. Opacity changes leave through another static event.
std::string FloatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// Both events are shared by all contents: a subscriber receives the value but not which content
// raised it.
Core::Event<bool> BaseDevContent::OnChangeDebugButtonVisibility;
Core::Event<float> BaseDevContent::OnChangeMenuOpacity;

BaseDevContent::BaseDevContent() {
    // This takes index 0 in Widgets, ahead of anything a derived constructor adds. The handler
    // calls the virtual method, so moving the slider later reaches a derived class's override.
    AddSlider("Прозрачность меню", 0.0f, 0.0f, 1.0f, [this](float value) { ChangeMenuOpacity(value); });
    // The handler keeps a raw this and calls a virtual method. An event raised while this
    // constructor is still running would reach the base version, not an override.
    canvasToken =
        DevCanvas::OnDevContentEnable.Subscribe([this](bool showing) { DevCanvas_OnDevContentEnable(showing); });
    outlineToken =
        DevMenuSettings::OnOutlineColorChanged.Subscribe([this] { DevMenuSettings_OnOutlineColorChanged(); });
}

// Each token goes back to the event that issued it. Leaving out either call would let that event
// call into a destroyed object.
BaseDevContent::~BaseDevContent() {
    DevCanvas::OnDevContentEnable.Unsubscribe(canvasToken);
    DevMenuSettings::OnOutlineColorChanged.Unsubscribe(outlineToken);
}

void BaseDevContent::DevMenuSettings_OnOutlineColorChanged() {
    // Widgets is public and may hold null entries, hence the check. UpdateOutlineColor must not
    // add to this list, since growing the vector would invalidate the loop's iterators.
    for (const auto& widget : Widgets) {
        if (widget) widget->UpdateOutlineColor();
    }
}

// The value is passed on unclamped; the range 0 to 1 comes from the slider's limits, so a direct
// call can send any number.
void BaseDevContent::ChangeMenuOpacity(float value) { OnChangeMenuOpacity.Raise(value); }

BaseDevContent& BaseDevContent::AddButtonWidget(std::string label, std::string text, std::function<void()> onClick) {
    // Texts and handlers are taken by value and moved on into the description, here and in the
    // methods below, so the parameters must not be used after that.
    return Add(std::make_shared<ButtonWidget>(std::move(label), std::move(text), std::move(onClick)));
}

BaseDevContent& BaseDevContent::AddColorWidget(std::string label, Engine::Color currentColor,
                                               std::function<void(Engine::Color)> onChange) {
    return Add(std::make_shared<ColorWidget>(std::move(label), currentColor, std::move(onChange)));
}

BaseDevContent& BaseDevContent::AddDropdownWidget(std::string label, std::vector<std::string> options,
                                                  std::function<void(int)> onChange, int selected,
                                                  std::optional<std::string> widgetName) {
    auto widget = std::make_shared<DropdownWidget>(std::move(label), std::move(options), std::move(onChange), selected);
    // Set before the pointer is moved into Add. GetWidget searches by this name and stops at the
    // first match, so a later dropdown with the same name is not found; one without a name can't
    // be looked up.
    widget->InstanceName = std::move(widgetName);
    return Add(std::move(widget));
}

BaseDevContent& BaseDevContent::AddRadiobuttonsWidget(std::string label, std::vector<std::string> options,
                                                      std::function<void(int)> onChange, int selected) {
    return Add(
        std::make_shared<RadioButtonsWidget>(std::move(label), std::move(options), std::move(onChange), selected));
}

BaseDevContent& BaseDevContent::AddColorSchemeWidget(std::function<void(Engine::Color, int)> onChange) {
    return Add(std::make_shared<ColorSchemeWidget>(std::move(onChange)));
}

BaseDevContent& BaseDevContent::AddStaticCameraPresetsWidget() {
    return Add(std::make_shared<StaticCameraPresetWidget>());
}

BaseDevContent& BaseDevContent::AddInputWidget(std::string label, std::function<void(const std::string&)> setValue) {
    // No default means empty text, passed through the longer overload so that the description is
    // created in one place.
    return AddInputWidget(std::move(label), "", std::move(setValue));
}

BaseDevContent& BaseDevContent::AddInputWidget(std::string label, std::string defaulValue,
                                               std::function<void(const std::string&)> setValue) {
    return Add(std::make_shared<InputWidget>(std::move(label), std::move(defaulValue), std::move(setValue)));
}

BaseDevContent& BaseDevContent::AddInputIntWidget(std::string label, std::function<void(int)> setValue) {
    // Empty text marks the absence of a default. The overload below shows a default of 0 as "0",
    // so the two are not the same.
    return Add(std::make_shared<InputIntWidget>(std::move(label), "", std::move(setValue)));
}

BaseDevContent& BaseDevContent::AddInputIntWidget(std::string label, int defaulValue,
                                                  std::function<void(int)> setValue) {
    return Add(std::make_shared<InputIntWidget>(std::move(label), std::to_string(defaulValue), std::move(setValue)));
}

BaseDevContent& BaseDevContent::AddInputFloatWidget(std::string label, std::function<void(float)> setValue) {
    return Add(std::make_shared<InputFloatWidget>(std::move(label), "", std::move(setValue)));
}

BaseDevContent& BaseDevContent::AddInputFloatWidget(std::string label, float defaulValue,
                                                    std::function<void(float)> setValue) {
    // FloatText turns 0.1f into "0.1", where std::to_string would give "0.100000". It picks the
    // shorter notation, so 100000.0f becomes "1e+05".
    return Add(std::make_shared<InputFloatWidget>(std::move(label), FloatText(defaulValue), std::move(setValue)));
}

// The three overloads differ only in the handler's signature, and each fills its own callback
// field. A handler that fits several of them, such as nullptr or a lambda with auto parameters,
// makes the call ambiguous.
BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, std::vector<std::string> items, int currentIndex,
                                                std::function<void(const std::string&)> onValueChange) {
    auto widget = std::make_shared<SwitchWidget>(std::move(label), std::move(items), currentIndex);
    widget->OnValueChange = std::move(onValueChange);
    return Add(std::move(widget));
}

BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, std::vector<std::string> items, int currentIndex,
                                                std::function<void(int)> onIndexChange) {
    auto widget = std::make_shared<SwitchWidget>(std::move(label), std::move(items), currentIndex);
    widget->OnIndexChange = std::move(onIndexChange);
    return Add(std::move(widget));
}

BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, std::vector<std::string> items, int currentIndex,
                                                std::function<void(int, const std::string&)> onChange) {
    auto widget = std::make_shared<SwitchWidget>(std::move(label), std::move(items), currentIndex);
    // Only the combined callback is set; the text-only and index-only ones stay as the description
    // created them.
    widget->OnChange = std::move(onChange);
    return Add(std::move(widget));
}

BaseDevContent& BaseDevContent::AddTumblerWidget(std::string label, bool isOn, std::function<void(bool)> onChange) {
    return Add(std::make_shared<TumblerWidget>(std::move(label), isOn, std::move(onChange)));
}

BaseDevContent& BaseDevContent::AddSeparator(std::string label) {
    return Add(std::make_shared<SeparatorWidget>(std::move(label)));
}

BaseDevContent& BaseDevContent::AddSlider(std::string label, float value, float minValue, float maxValue,
                                          std::function<void(float)> onChange) {
    // The starting value comes before the limits, so the constructor's 0, 0, 1 means value 0 in
    // the range 0 to 1.
    return Add(std::make_shared<SliderWidget>(std::move(label), value, minValue, maxValue, std::move(onChange)));
}
