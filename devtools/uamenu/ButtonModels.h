// The button kinds: one captioned button with a label, and a pair of buttons.
#pragma once

#include <functional>
#include <string>

#include "devtools/uamenu/WidgetModel.h"

namespace UaMenu::V2 {

// Holds the state and click callbacks of two button widgets, apart from any view. ButtonView and
// DoubleButtonView read the captions in Init and call the callbacks when clicked, while the
// setters carry later changes the other way.
class ButtonModel : public LabelledModel {
public:
    ButtonModel() : LabelledModel(false) {}
    // May stay empty, as the view tests it at each click. It can therefore also be assigned or
    // replaced after Init.
    std::function<void()> onClick;

    const std::string& Button() const { return caption; }
    void SetButton(std::string value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    std::string caption;
    // Buttons can be pressed unless code or the values file says otherwise.
    bool interactable = true;
};

// Unlike ButtonModel this has no label and no interactable state, only the two captions.
class DoubleButtonModel : public WidgetModel {
public:
    DoubleButtonModel() : WidgetModel(false) {}
    std::function<void()> onMainButtonClick;
    std::function<void()> onSecondaryButtonClick;

    const std::string& MainButton() const { return mainCaption; }
    void SetMainButton(std::string value);
    const std::string& SecondaryButton() const { return secondaryCaption; }
    void SetSecondaryButton(std::string value);

    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    std::string mainCaption;
    std::string secondaryCaption;
};

}  // namespace UaMenu::V2
