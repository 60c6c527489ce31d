// The older menu API: models built with their initial values, then added.
#include "devtools/uamenu/V1Bridge.h"

#include "devtools/uamenu/DevContent.h"

namespace UaMenu::V2 {

namespace {

// Turns calls in the older style into models. Each method builds one model, gives it the values
// and callback it was passed, and hands it to Add, which puts it in the menu the constructor
// fetched. Callbacks are attached after the initial values, so a caller is not called back for a
// value it supplied itself. Without a menu the model is dropped and the result is empty, so
// callers must test it before use.
template <class T>
std::shared_ptr<T> Add(const Engine::Ref<DevContent>& menu, std::shared_ptr<T> model, int tabIndex) {
    return menu ? menu->AddWidget(std::move(model), tabIndex) : std::shared_ptr<T>{};
}

// The options go in before the index, so the index refers to a list that is already there. No
// callback is attached here: callers choose between onIndexChange, which takes the index, and
// onChange, which takes the index and the option.
std::shared_ptr<DropdownModel> Dropdown(const std::string& label, const std::vector<std::string>& options,
                                        int selected) {
    auto model = std::make_shared<DropdownModel>();
    model->SetLabel(label);
    model->SetOptions(options);
    model->SetValue(selected);
    return model;
}

// Sets no initial value, so the model starts at its own default: empty text or 0. The callback's
// type is a template parameter because onChange takes a different argument in each of the three
// input models.
template <class T, class Callback>
std::shared_ptr<T> Input(const std::string& label, Callback setValue) {
    auto model = std::make_shared<T>();
    model->SetLabel(label);
    model->onChange = std::move(setValue);
    return model;
}

}  // namespace

// The menu is fetched once and kept for the later calls; Add tests the reference again each time.
V1Bridge::V1Bridge() : devContent(DevContent::Instance()) {}

std::shared_ptr<ButtonModel> V1Bridge::AddButtonWidget(const std::string& label, const std::string& text,
                                                       std::function<void()> callback, int tabIndex) {
    auto model = std::make_shared<ButtonModel>();
    model->SetLabel(label);
    model->SetButton(text);
    model->onClick = std::move(callback);
    return Add(devContent, model, tabIndex);
}

std::shared_ptr<ColorModel> V1Bridge::AddColorWidget(const std::string& label, Engine::Color currentColor,
                                                     std::function<void(Engine::Color)> onChange, int tabIndex) {
    auto model = std::make_shared<ColorModel>();
    model->SetLabel(label);
    model->SetValue(currentColor);
    model->onChange = std::move(onChange);
    return Add(devContent, model, tabIndex);
}

// Only the index reaches the caller, through onIndexChange.
std::shared_ptr<DropdownModel> V1Bridge::AddDropdownWidget(const std::string& label,
                                                           const std::vector<std::string>& options,
                                                           std::function<void(int)> onChange, int selected,
                                                           int tabIndex) {
    auto model = Dropdown(label, options, selected);
    model->onIndexChange = std::move(onChange);
    return Add(devContent, model, tabIndex);
}

// Builds the same model as AddDropdownWidget; nothing passed on tells the two apart.
std::shared_ptr<DropdownModel> V1Bridge::AddRadiobuttonsWidget(const std::string& label,
                                                               const std::vector<std::string>& options,
                                                               std::function<void(int)> onChange, int selected,
                                                               int tabIndex) {
    return AddDropdownWidget(label, options, std::move(onChange), selected, tabIndex);
}

// Has no label, value or callback to set, so the model is added as its constructor leaves it.
std::shared_ptr<ColorSchemeModel> V1Bridge::AddColorSchemeWidget(int tabIndex) {
    return Add(devContent, std::make_shared<ColorSchemeModel>(), tabIndex);
}

std::shared_ptr<InputModel> V1Bridge::AddInputWidget(const std::string& label,
                                                     std::function<void(const std::string&)> setValue, int tabIndex) {
    return Add(devContent, Input<InputModel>(label, std::move(setValue)), tabIndex);
}

// The callback is already attached when the model is returned, so a starting value set on it
// afterwards is reported: SetValue(5) calls setValue(5), while SetValue(0) on a fresh model
// matches the default and calls nothing.
std::shared_ptr<IntInputModel> V1Bridge::AddInputIntWidget(const std::string& label, std::function<void(int)> setValue,
                                                           int tabIndex) {
    return Add(devContent, Input<IntInputModel>(label, std::move(setValue)), tabIndex);
}

std::shared_ptr<FloatInputModel> V1Bridge::AddInputFloatWidget(const std::string& label,
                                                               std::function<void(float)> setValue, int tabIndex) {
    return Add(devContent, Input<FloatInputModel>(label, std::move(setValue)), tabIndex);
}

// The three overloads are told apart by the callback's parameters alone, so a bare nullptr is
// ambiguous and has to be given a std::function type.
std::shared_ptr<DropdownModel> V1Bridge::AddSwitchWidget(const std::string& label,
                                                         const std::vector<std::string>& items, int currentIndex,
                                                         std::function<void(const std::string&)> callback,
                                                         int tabIndex) {
    auto model = Dropdown(label, items, currentIndex);
    // Drops the index and passes on the option. The lambda is never empty, so a test of onChange
    // cannot tell whether the caller gave a callback; the inner test does, as calling an empty
    // std::function throws.
    model->onChange = [callback = std::move(callback)](int, const std::string& option) {
        if (callback) callback(option);
    };
    return Add(devContent, model, tabIndex);
}

// Here the index comes before the callback, while AddDropdownWidget takes them the other way
// round.
std::shared_ptr<DropdownModel> V1Bridge::AddSwitchWidget(const std::string& label,
                                                         const std::vector<std::string>& items, int currentIndex,
                                                         std::function<void(int)> callback, int tabIndex) {
    return AddDropdownWidget(label, items, std::move(callback), currentIndex, tabIndex);
}

std::shared_ptr<DropdownModel> V1Bridge::AddSwitchWidget(const std::string& label,
                                                         const std::vector<std::string>& items, int currentIndex,
                                                         std::function<void(int, const std::string&)> callback,
                                                         int tabIndex) {
    auto model = Dropdown(label, items, currentIndex);
    // The signatures match, so no wrapper is needed and an empty callback leaves onChange empty.
    model->onChange = std::move(callback);
    return Add(devContent, model, tabIndex);
}

// The model starts at false, so passing false ends in SetValue's comparison; passing true stores
// the value while onChange is still empty.
std::shared_ptr<TumblerModel> V1Bridge::AddTumblerWidget(const std::string& label, bool isOn,
                                                         std::function<void(bool)> onChange, int tabIndex) {
    auto model = std::make_shared<TumblerModel>();
    model->SetLabel(label);
    model->SetValue(isOn);
    model->onChange = std::move(onChange);
    return Add(devContent, model, tabIndex);
}

std::shared_ptr<SeparatorModel> V1Bridge::AddSeparator(const std::string& label, int tabIndex) {
    auto model = std::make_shared<SeparatorModel>();
    model->SetLabel(label);
    return Add(devContent, model, tabIndex);
}

// The model does not clamp, so the value may go in before its limits: with value 5 and a range of
// 0 to 10, 5 is stored while the maximum is still the default 1. Whole numbers stay off unless the
// caller sets them on the result.
std::shared_ptr<SliderModel> V1Bridge::AddSlider(const std::string& label, float value, float minValue, float maxValue,
                                                 std::function<void(float)> onChange, int tabIndex) {
    auto model = std::make_shared<SliderModel>();
    model->SetLabel(label);
    model->SetValue(value);
    model->SetMax(maxValue);
    model->SetMin(minValue);
    model->onChange = std::move(onChange);
    return Add(devContent, model, tabIndex);
}

}  // namespace UaMenu::V2
