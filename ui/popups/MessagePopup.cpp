// Showing a message popup.
#include "ui/popups/MessagePopup.h"

#include <utility>

// Starts the base popup's show animation, then puts the message on the label.
void MessagePopup::Show(std::function<void(bool)> callback, const std::string& message) {
    BasePopup::Show(std::move(callback));
    if (messageLabel) messageLabel->SetText(message);
}
