// The button kinds' captions and their members in the values file.
#include "devtools/uamenu/ButtonModels.h"

#include "devtools/uamenu/ControlViews.h"

namespace UaMenu::V2 {

// Keeps the captions and the interactable state of the button models, and pushes each change to
// the bound view if there is one. A setter stores first and shows second, so a model without a
// view holds the value until a view's Init reads it. Reading saved members goes through the same
// setters, which updates a view that is already on screen.
void ButtonModel::SetButton(std::string value) {
    caption = std::move(value);
    if (auto* view = BoundView<ButtonView>()) view->ShowCaption(caption);
}

void ButtonModel::SetInteractable(bool value) {
    interactable = value;
    if (auto* view = BoundView<ButtonView>()) view->ShowInteractable(interactable);
}

// The keys must match those in ReadMembers, or a saved value would not be found again. The click
// callback is not written.
void ButtonModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["Button"] = caption;
    members["Interactable"] = interactable;
}

void ButtonModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    ReadMember<std::string>(members, "Button", [this](std::string v) { SetButton(std::move(v)); });
    ReadMember<bool>(members, "Interactable", [this](bool v) { SetInteractable(v); });
}

void DoubleButtonModel::SetMainButton(std::string value) {
    mainCaption = std::move(value);
    // The view takes both captions in one call, so the unchanged one is passed along with the new
    // one.
    if (auto* view = BoundView<DoubleButtonView>()) view->ShowCaptions(mainCaption, secondaryCaption);
}

void DoubleButtonModel::SetSecondaryButton(std::string value) {
    secondaryCaption = std::move(value);
    if (auto* view = BoundView<DoubleButtonView>()) view->ShowCaptions(mainCaption, secondaryCaption);
}

void DoubleButtonModel::WriteMembers(UaJson& members) const {
    members["MainButton"] = mainCaption;
    members["SecondaryButton"] = secondaryCaption;
}

void DoubleButtonModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "MainButton", [this](std::string v) { SetMainButton(std::move(v)); });
    ReadMember<std::string>(members, "SecondaryButton", [this](std::string v) { SetSecondaryButton(std::move(v)); });
}

}  // namespace UaMenu::V2
