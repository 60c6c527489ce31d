// The older menu API over the UA menu's models: each call builds one model with its initial values (set before
// it is added, so they reach the view at binding and call nothing), adds it at tabIndex (negative: the default
// tab) and returns it; none without a menu.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"

namespace UaMenu::V2 {

class DevContent;
class ButtonModel;
class ColorModel;
class ColorSchemeModel;
class DropdownModel;
class FloatInputModel;
class InputModel;
class IntInputModel;
class SeparatorModel;
class SliderModel;
class TumblerModel;

class V1Bridge {
public:
    // Takes the menu, creating it from its template when there is none yet.
    V1Bridge();
    virtual ~V1Bridge() = default;
    V1Bridge(const V1Bridge&) = delete;
    V1Bridge& operator=(const V1Bridge&) = delete;

    Engine::Ref<DevContent> Menu() const { return devContent; }

    std::shared_ptr<ButtonModel> AddButtonWidget(const std::string& label, const std::string& text,
                                                 std::function<void()> callback, int tabIndex = -1);
    std::shared_ptr<ColorModel> AddColorWidget(const std::string& label, Engine::Color currentColor,
                                               std::function<void(Engine::Color)> onChange, int tabIndex = -1);
    std::shared_ptr<DropdownModel> AddDropdownWidget(const std::string& label, const std::vector<std::string>& options,
                                                     std::function<void(int)> onChange, int selected,
                                                     int tabIndex = -1);
    std::shared_ptr<DropdownModel> AddRadiobuttonsWidget(const std::string& label,
                                                         const std::vector<std::string>& options,
                                                         std::function<void(int)> onChange, int selected,
                                                         int tabIndex = -1);
    std::shared_ptr<ColorSchemeModel> AddColorSchemeWidget(int tabIndex = -1);
    void AddStaticCameraPresetsWidget() {}
    std::shared_ptr<InputModel> AddInputWidget(const std::string& label,
                                               std::function<void(const std::string&)> setValue, int tabIndex = -1);
    std::shared_ptr<IntInputModel> AddInputIntWidget(const std::string& label, std::function<void(int)> setValue,
                                                     int tabIndex = -1);
    std::shared_ptr<FloatInputModel> AddInputFloatWidget(const std::string& label, std::function<void(float)> setValue,
                                                         int tabIndex = -1);
    // A dropdown of items at currentIndex; the three forms call back with the option, the index, or both.
    std::shared_ptr<DropdownModel> AddSwitchWidget(const std::string& label, const std::vector<std::string>& items,
                                                   int currentIndex, std::function<void(const std::string&)> callback,
                                                   int tabIndex = -1);
    std::shared_ptr<DropdownModel> AddSwitchWidget(const std::string& label, const std::vector<std::string>& items,
                                                   int currentIndex, std::function<void(int)> callback,
                                                   int tabIndex = -1);
    std::shared_ptr<DropdownModel> AddSwitchWidget(const std::string& label, const std::vector<std::string>& items,
                                                   int currentIndex,
                                                   std::function<void(int, const std::string&)> callback,
                                                   int tabIndex = -1);
    std::shared_ptr<TumblerModel> AddTumblerWidget(const std::string& label, bool isOn,
                                                   std::function<void(bool)> onChange, int tabIndex = -1);
    std::shared_ptr<SeparatorModel> AddSeparator(const std::string& label, int tabIndex = -1);
    // Value, then Max, then Min, in this order.
    std::shared_ptr<SliderModel> AddSlider(const std::string& label, float value, float minValue, float maxValue,
                                           std::function<void(float)> onChange, int tabIndex = -1);

protected:
    Engine::Ref<DevContent> devContent;
};

}  // namespace UaMenu::V2
