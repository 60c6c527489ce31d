// The plain-value kinds: a new value equal to the stored one changes nothing; otherwise the view shows it, then
// the kind's callback and onWidgetValueChanged run.
#include "devtools/uamenu/ValueModels.h"

#include "core/text/ToText.h"
#include "devtools/uamenu/ControlViews.h"

namespace UaMenu::V2 {

// Stores the values of the tumbler, the slider and the three inputs and carries each change
// outward. The new value is stored before the view and the callback hear of it, so a call that
// comes back with the same value stops at the comparison. With no bound view only the model
// changes. WriteMembers and ReadMembers share their key names, and reading goes through the
// setters, so a loaded value that differs from the stored one is shown and reported like any other
// change.
void TumblerModel::SetValue(bool state) {
    if (state == value) return;
    value = state;
    if (auto* view = BoundView<TumblerView>()) view->SetState(value);
    if (onChange) onChange(value);
    RaiseValueChanged();
}

void TumblerModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["Value"] = value;
}

void TumblerModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    ReadMember<bool>(members, "Value", [this](bool v) { SetValue(v); });
}

// A limit is not the widget's value, so no callback runs. The view is given both limits and the
// whole-number flag together, whichever of them changed.
void SliderModel::SetMin(float value) {
    minimum = value;
    if (auto* view = BoundView<SliderView>()) view->ShowLimits(minimum, maximum, wholeNumbers);
}

// The current value is left alone: lowering the maximum from 10 to 3 keeps a stored 8.
void SliderModel::SetMax(float value) {
    maximum = value;
    if (auto* view = BoundView<SliderView>()) view->ShowLimits(minimum, maximum, wholeNumbers);
}

// Does not round the stored value; 2.5 stays 2.5 in the model.
void SliderModel::SetWholeNumbers(bool value) {
    wholeNumbers = value;
    if (auto* view = BoundView<SliderView>()) view->ShowLimits(minimum, maximum, wholeNumbers);
}

void SliderModel::SetValue(float value) {
    // The comparison is exact, with no tolerance, so even a tiny step counts as a change.
    if (value == current) return;
    current = value;
    if (auto* view = BoundView<SliderView>()) view->ShowValue(current);
    if (onChange) onChange(current);
    RaiseValueChanged();
}

void SliderModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["Min"] = minimum;
    members["Max"] = maximum;
    members["Value"] = current;
    members["WholeNumbers"] = wholeNumbers;
}

// The limits come before the value, so for a range of 0 to 100 and a value of 50 a bound view is
// given the range first.
void SliderModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    ReadMember<float>(members, "Min", [this](float v) { SetMin(v); });
    ReadMember<float>(members, "Max", [this](float v) { SetMax(v); });
    ReadMember<float>(members, "Value", [this](float v) { SetValue(v); });
    ReadMember<bool>(members, "WholeNumbers", [this](bool v) { SetWholeNumbers(v); });
}

// The placeholder is not the value: it is passed to the view without a comparison, and no callback
// runs.
void InputModelBase::SetPlaceholder(std::string value) {
    placeholder = std::move(value);
    if (auto* view = BoundView<InputView>()) view->ShowPlaceholder(placeholder);
}

// ValueText is virtual, so this one method serves all three inputs. It reads the stored value,
// which is why the setters assign first and call it afterwards.
void InputModelBase::ShowValue() {
    if (auto* view = BoundView<InputView>()) view->ShowText(ValueText());
}

void InputModel::SetValue(std::string text) {
    if (text == value) return;
    value = std::move(text);
    ShowValue();
    if (onChange) onChange(value);
    RaiseValueChanged();
}

// The placeholder is not written, here or in the other two inputs, so a model being read keeps the
// one it has.
void InputModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["Value"] = value;
}

void InputModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    ReadMember<std::string>(members, "Value", [this](std::string v) { SetValue(std::move(v)); });
}

void IntInputModel::SetValue(int32_t number) {
    if (number == value) return;
    value = number;
    ShowValue();
    if (onChange) onChange(value);
    RaiseValueChanged();
}

std::string IntInputModel::ValueText() const { return Core::ToText(value); }

void IntInputModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["Value"] = value;
}

void IntInputModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    ReadMember<int32_t>(members, "Value", [this](int32_t v) { SetValue(v); });
}

void FloatInputModel::SetValue(float number) {
    // NaN is unequal to itself, so setting it again counts as a change each time.
    if (number == value) return;
    value = number;
    ShowValue();
    if (onChange) onChange(value);
    RaiseValueChanged();
}

std::string FloatInputModel::ValueText() const { return Core::ToText(value); }

void FloatInputModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["Value"] = value;
}

void FloatInputModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    ReadMember<float>(members, "Value", [this](float v) { SetValue(v); });
}

}  // namespace UaMenu::V2
