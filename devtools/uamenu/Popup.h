// The UA menu's message box: a text, a "Больше не показывать" switch, and a callback that receives the switch's
// state when the box is closed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "devtools/uamenu/ControlViews.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Text.h"

namespace UaMenu::V2 {

class Popup : public Engine::SceneComponent {
public:
    static constexpr const char* DontShowLabel = "Больше не показывать";

    Popup() = default;
    Popup(const Popup&) = delete;

    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<TumblerView> dontShowTumbler;

    // Shows the message with the switch off; the callback waits for Hide.
    void Show(const std::string& message, std::function<void(bool)> onClosed);
    // Hides the box, then calls the kept callback with the switch's state (the close control calls it).
    void Hide();
    const std::shared_ptr<TumblerModel>& TumblerModelInUse() const { return tumblerModel; }

private:
    std::shared_ptr<TumblerModel> tumblerModel;
    std::function<void(bool)> callback;
};

}  // namespace UaMenu::V2
