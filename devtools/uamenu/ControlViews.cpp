// The button, choice and plain-value views: Init shows the model; user input goes through the model's writes.
#include "devtools/uamenu/ControlViews.h"

#include <cstdint>

#include "core/text/NumberParse.h"
#include "core/text/ToText.h"
#include "engine/resources/Instantiate.h"

namespace UaMenu::V2 {

namespace {

// Connects widget models to engine controls in both directions. Each Init casts the model to its
// own kind, leaves if it does not fit, binds it, shows its current state and only then listens for
// user input. Input is written to the model's SetValue or runs its click callback, while the Show
// and Set methods are the way back from model to control. Where a control could report such a
// change as user input, it is set without notification, so the two sides do not call each other in
// a loop.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<WidgetModel>& model) {
    return std::dynamic_pointer_cast<T>(model);
}

}  // namespace

void ButtonView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto buttonModel = As<ButtonModel>(model);
    // A model of another kind is refused before Bind, so the view does not become tied to a model
    // it cannot show.
    if (!buttonModel) return;
    Bind(model);
    ShowLabel(buttonModel->Label());
    ShowCaption(buttonModel->Button());
    ShowInteractable(buttonModel->Interactable());
    if (button) {
        // The button holds the model weakly, so a listener that outlives the model does nothing.
        // The callback is looked up at the click, not now.
        button->onClick().AddListener([weak = std::weak_ptr<ButtonModel>(buttonModel)] {
            if (auto m = weak.lock(); m && m->onClick) m->onClick();
        });
    }
}

void ButtonView::ShowCaption(const std::string& text) {
    if (buttonText) buttonText->SetText(text);
}

void ButtonView::ShowInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

void DoubleButtonView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto buttons = As<DoubleButtonModel>(model);
    if (!buttons) return;
    Bind(model);
    ShowCaptions(buttons->MainButton(), buttons->SecondaryButton());
    // One weak pointer is copied into both listeners, so neither button keeps the model alive.
    std::weak_ptr<DoubleButtonModel> weak = buttons;
    if (button) {
        button->onClick().AddListener([weak] {
            if (auto m = weak.lock(); m && m->onMainButtonClick) m->onMainButtonClick();
        });
    }
    if (secondaryButton) {
        secondaryButton->onClick().AddListener([weak] {
            if (auto m = weak.lock(); m && m->onSecondaryButtonClick) m->onSecondaryButtonClick();
        });
    }
}

void DoubleButtonView::ShowCaptions(const std::string& main, const std::string& secondary) {
    if (buttonText) buttonText->SetText(main);
    if (secondaryButtonText) secondaryButtonText->SetText(secondary);
}

void DropdownView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto dropdownModel = As<DropdownModel>(model);
    if (!dropdownModel) return;
    Bind(model);
    ShowLabel(dropdownModel->Label());
    // The options go in before the index, because SetOptions restores the control's old selection
    // and ShowIndex then replaces it with the model's.
    SetOptions(dropdownModel->Options());
    ShowIndex(dropdownModel->Value());
    if (!dropdown) return;
    dropdown->onValueChanged().AddListener([weak = std::weak_ptr<DropdownModel>(dropdownModel)](int index) {
        // An index that the model already holds is not written back.
        if (auto m = weak.lock(); m && index != m->Value()) m->SetValue(index);
    });
}

void DropdownView::SetOptions(const std::vector<std::string>& options) {
    if (!dropdown) return;
    // The selection is read before the list is cleared and put back without notification, so a new
    // list is not mistaken for a user's choice.
    const int selected = dropdown->value();
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    dropdown->SetValueWithoutNotify(selected);
}

void DropdownView::ShowIndex(int index) {
    if (dropdown) dropdown->SetValueWithoutNotify(index);
}

void RadioView::Init(const std::shared_ptr<WidgetModel>& model) {
    // The model is kept in a field because OnToggleChanged needs it later. A model of the wrong
    // kind leaves the field null, and toggle changes are then ignored.
    radioModel = As<RadioModel>(model);
    if (!radioModel) return;
    Bind(model);
    ShowLabel(radioModel->Label());
    // The toggles must exist before one of them can be turned on, as SetToggleOn ignores an index
    // beyond them.
    SetOptions(radioModel->Options());
    SetToggleOn(radioModel->Value());
}

void RadioView::SetOptions(const std::vector<std::string>& options) {
    // Existing toggles are reused and only get new captions. Going from two options to four makes
    // two toggles, and going from four to two destroys the last two below.
    for (size_t i = 0; i < options.size(); ++i) {
        if (i >= toggles.size()) {
            // Without a template or a group no toggle can be made, so the remaining options are
            // not shown.
            if (!toggleTemplate || !toggleGroup) return;
            auto toggle = Engine::Instantiate(toggleTemplate, toggleGroup->transform());
            toggle->gameObject()->SetActive(true);
            // The copy is turned off before it joins the group and before its listener is added,
            // so setting it up does not reach the model.
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetGroup(toggleGroup);
            toggleGroup->RegisterToggle(toggle);
            toggles.push_back(toggle);
            // The new state is ignored, because OnToggleChanged looks through the toggles to find
            // which one is on.
            toggle->onValueChanged().AddListener([self = Engine::Ref<RadioView>(this)](bool) {
                if (auto* view = self.Get()) view->OnToggleChanged();
            });
        }
        if (auto caption = toggles[i]->GetComponentInChildren<Engine::UI::Text>(true)) caption->SetText(options[i]);
    }
    while (toggles.size() > options.size()) {
        // The toggle leaves the group before it is destroyed, so the group does not keep a
        // reference to it.
        if (toggleGroup) toggleGroup->UnregisterToggle(toggles.back());
        Engine::Object::Destroy(toggles.back()->gameObject());
        toggles.pop_back();
    }
}

void RadioView::SetToggleOn(int index) {
    if (index < 0 || static_cast<size_t>(index) >= toggles.size()) return;
    toggles[index]->SetIsOnWithoutNotify(true);
    // The toggle was set without notification, so the group is told separately which one is on.
    if (toggleGroup) toggleGroup->NotifyToggleOn(toggles[index], false);
}

void RadioView::OnToggleChanged() {
    if (!radioModel) return;
    for (size_t i = 0; i < toggles.size(); ++i) {
        // The toggle that matches the model is skipped, so only a newly chosen one is written.
        // With the model at 0 and toggle 2 turned on, SetValue(2) runs; it shows the choice
        // without notification and so does not come back here.
        if (toggles[i] && toggles[i]->isOn() && static_cast<int>(i) != radioModel->Value()) {
            radioModel->SetValue(static_cast<int>(i));
        }
    }
}

void SwitchView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto switchModel = As<SwitchModel>(model);
    if (!switchModel) return;
    Bind(model);
    ShowLabel(switchModel->Label());
    const auto& options = switchModel->Options();
    const int index = switchModel->Value();
    // An index outside the options gives an empty text here, because wrapping happens only in the
    // model's SetValue.
    ShowText(index >= 0 && static_cast<size_t>(index) < options.size() ? options[index] : std::string());
    std::weak_ptr<SwitchModel> weak = switchModel;
    if (leftButton) {
        leftButton->onClick().AddListener([weak] {
            // The step may pass -1, or the option count on the right side. The model wraps it and
            // calls ShowText with the result.
            if (auto m = weak.lock()) m->SetValue(m->Value() - 1);
        });
    }
    if (rightButton) {
        rightButton->onClick().AddListener([weak] {
            if (auto m = weak.lock()) m->SetValue(m->Value() + 1);
        });
    }
}

void SwitchView::ShowText(const std::string& text) {
    if (value) value->SetText(text);
}

void TumblerView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto tumbler = As<TumblerModel>(model);
    if (!tumbler) return;
    Bind(model);
    ShowLabel(tumbler->Label());
    SetState(tumbler->Value());
    if (!button) return;
    button->onClick().AddListener([weak = std::weak_ptr<TumblerModel>(tumbler)] {
        // The new state is derived from the model and not from the indicators, which only display
        // it.
        if (auto m = weak.lock()) m->SetValue(!m->Value());
    });
}

// The two indicators get opposite states, so at most one of them is active.
void TumblerView::SetState(bool on) {
    if (onIndicator) onIndicator->SetActive(on);
    if (offIndicator) offIndicator->SetActive(!on);
}

void SliderView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto sliderModel = As<SliderModel>(model);
    if (!sliderModel) return;
    Bind(model);
    ShowLabel(sliderModel->Label());
    // The limits are set first, so the value is placed in the model's range and not in the one the
    // slider had before.
    ShowLimits(sliderModel->Min(), sliderModel->Max(), sliderModel->WholeNumbers());
    ShowValue(sliderModel->Value());
    if (!slider) return;
    slider->onValueChanged().AddListener(
        [self = Engine::Ref<SliderView>(this), weak = std::weak_ptr<SliderModel>(sliderModel)](float value) {
            // The text follows the slider even when the model is gone or the change is too small
            // to be written.
            if (auto* view = self.Get()) view->ShowValueText();
            // Floats are compared approximately, so a rounding difference does not count as a new
            // value.
            if (auto m = weak.lock(); m && !Approximately(value, m->Value())) m->SetValue(value);
        });
}

void SliderView::ShowLimits(float minimum, float maximum, bool wholeNumbers) {
    if (!slider) return;
    slider->SetMinValue(minimum);
    slider->SetMaxValue(maximum);
    slider->SetWholeNumbers(wholeNumbers);
    // New limits or whole-number steps may move the slider's value, so the text is read from it
    // again.
    ShowValueText();
}

void SliderView::ShowValue(float value) {
    if (!slider) return;
    slider->SetValueWithoutNotify(value);
    ShowValueText();
}

void SliderView::ShowValueText() {
    // The number comes from the slider and not from the model, so it matches the position of the
    // handle.
    if (slider && currentValue) currentValue->SetText(Core::ToText(slider->value()));
}

void InputView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto input = As<InputModelBase>(model);
    if (!input) return;
    Bind(model);
    ShowLabel(input->Label());
    ShowPlaceholder(input->Placeholder());
    // Text and integer inputs set their content type. A float input keeps the one the field
    // already has.
    if (inputField && As<InputModel>(model)) inputField->SetContentType(Engine::UI::InputField::ContentType::Standard);
    if (inputField && As<IntInputModel>(model)) {
        inputField->SetContentType(Engine::UI::InputField::ContentType::IntegerNumber);
    }
    ShowText(input->ValueText());
    if (!inputField) return;
    // The model is written when editing ends, not at each keystroke, so half-typed numbers are not
    // parsed.
    inputField->onEndEdit().AddListener([weak = std::weak_ptr<InputModelBase>(input)](const std::string& text) {
        auto m = weak.lock();
        // The base class is held, so the concrete kind is found by casts. If the model is gone,
        // each cast gives null and nothing happens.
        if (auto* plain = dynamic_cast<InputModel*>(m.get())) {
            if (text != plain->Value()) plain->SetValue(text);
        } else if (auto* whole = dynamic_cast<IntInputModel*>(m.get())) {
            int32_t number = 0;
            // Text that does not parse leaves the model at its last value, and so does a number
            // equal to it.
            if (Core::TryParseInt32(text, number) && number != whole->Value()) whole->SetValue(number);
        } else if (auto* real = dynamic_cast<FloatInputModel*>(m.get())) {
            float number = 0.0f;
            if (Core::TryParseFloat(text, number) && !Approximately(number, real->Value())) real->SetValue(number);
        }
    });
}

void InputView::ShowText(const std::string& text) {
    // Shown without notification, so a value set by code is not handled as an edit.
    if (inputField) inputField->SetTextWithoutNotify(text);
}

void InputView::ShowPlaceholder(const std::string& text) {
    if (placeholder) placeholder->SetText(text);
}

}  // namespace UaMenu::V2
