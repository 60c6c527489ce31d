// A popup that shows a message text.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"

class MessagePopup : public Modules::General::BasePopup {
public:
    Engine::Ref<Engine::UI::Text> messageLabel;  // optional

    using BasePopup::Show;
    // The base Show, then the label (when there is one) shows the message.
    void Show(std::function<void(bool)> callback, const std::string& message);
};
