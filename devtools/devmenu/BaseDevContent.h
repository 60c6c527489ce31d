// What an older developer menu shows: an ordered list of widget descriptions, added through chained operations,
// starting with the menu's transparency slider. Subscribed to the canvas's visibility and the outline settings
// from construction to destruction.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "devtools/devmenu/DevMenuWidgets.h"

class BaseDevContent {
public:
    BaseDevContent();
    BaseDevContent(const BaseDevContent&) = delete;
    BaseDevContent& operator=(const BaseDevContent&) = delete;
    virtual ~BaseDevContent();

    std::vector<std::shared_ptr<Widget>> Widgets;

    static Core::Event<bool> OnChangeDebugButtonVisibility;
    static Core::Event<float> OnChangeMenuOpacity;

    // Gives every created widget the settings' outline.
    virtual void DevMenuSettings_OnOutlineColorChanged();
    // Raises OnChangeMenuOpacity(value).
    virtual void ChangeMenuOpacity(float value);
    virtual void DevCanvas_OnDevContentEnable(bool isShowing) { (void)isShowing; }

    BaseDevContent& AddButtonWidget(std::string label, std::string text, std::function<void()> onClick);
    BaseDevContent& AddColorWidget(std::string label, Engine::Color currentColor,
                                   std::function<void(Engine::Color)> onChange);
    BaseDevContent& AddDropdownWidget(std::string label, std::vector<std::string> options,
                                      std::function<void(int)> onChange, int selected = 0,
                                      std::optional<std::string> widgetName = std::nullopt);
    BaseDevContent& AddRadiobuttonsWidget(std::string label, std::vector<std::string> options,
                                          std::function<void(int)> onChange, int selected = 0);
    BaseDevContent& AddColorSchemeWidget(std::function<void(Engine::Color, int)> onChange);
    BaseDevContent& AddStaticCameraPresetsWidget();
    BaseDevContent& AddInputWidget(std::string label, std::function<void(const std::string&)> setValue);
    BaseDevContent& AddInputWidget(std::string label, std::string defaulValue,
                                   std::function<void(const std::string&)> setValue);
    BaseDevContent& AddInputIntWidget(std::string label, std::function<void(int)> setValue);
    // The default shows as its decimal text.
    BaseDevContent& AddInputIntWidget(std::string label, int defaulValue, std::function<void(int)> setValue);
    BaseDevContent& AddInputFloatWidget(std::string label, std::function<void(float)> setValue);
    // The default shows in the shortest text that reads back as the same float.
    BaseDevContent& AddInputFloatWidget(std::string label, float defaulValue, std::function<void(float)> setValue);
    BaseDevContent& AddSwitchWidget(std::string label, std::vector<std::string> items, int currentIndex,
                                    std::function<void(const std::string&)> onValueChange);
    BaseDevContent& AddSwitchWidget(std::string label, std::vector<std::string> items, int currentIndex,
                                    std::function<void(int)> onIndexChange);
    BaseDevContent& AddSwitchWidget(std::string label, std::vector<std::string> items, int currentIndex,
                                    std::function<void(int, const std::string&)> onChange);
    BaseDevContent& AddTumblerWidget(std::string label, bool isOn, std::function<void(bool)> onChange);
    BaseDevContent& AddSeparator(std::string label);
    BaseDevContent& AddSlider(std::string label, float value, float minValue, float maxValue,
                              std::function<void(float)> onChange);

    // Component T of the created widget of the first description named widgetInstanceName; none when no
    // description has the name or its widget is not created yet.
    template <class T>
    Engine::Ref<T> GetWidget(const std::string& widgetInstanceName) const {
        for (const auto& widget : Widgets) {
            if (widget && widget->InstanceName == widgetInstanceName) {
                auto created = widget->InstantiatedWidget();
                return created ? created->template GetComponent<T>() : Engine::Ref<T>();
            }
        }
        return {};
    }

private:
    template <class W>
    BaseDevContent& Add(std::shared_ptr<W> widget) {
        Widgets.push_back(std::move(widget));
        return *this;
    }
    Core::SubscriptionToken canvasToken;
    Core::SubscriptionToken outlineToken;
};
