// The canvas wires its parts when it is made and leaves every subscription when destroyed.
#include "devtools/devmenu/DevCanvas.h"

#include <memory>

#include "devtools/devmenu/BaseDevContent.h"
#include "engine/input/Input.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/events/EventSystem.h"

// Switches between the open button and the menu panel and tells listeners about each switch.
// Clicks on the button, the panel's close event and the four-touch gesture all lead to
// ChangeDevMenuVisibility. Awake also subscribes to the content's static events for button
// visibility and menu opacity, and OnDestroy drops all four subscriptions by their tokens. The
// template is held apart from the instances and made on first use.
Core::Event<bool> DevCanvas::OnDevContentEnable;

namespace {

// Returned by reference so that Template can fill the holder and ResetForTests can empty it.
std::unique_ptr<Modules::General::ResourceSceneObject<DevCanvas>>& Holder() {
    static std::unique_ptr<Modules::General::ResourceSceneObject<DevCanvas>> holder;
    return holder;
}

constexpr int TouchesToOpen = 4;

}  // namespace

Modules::General::ResourceSceneObject<DevCanvas>& DevCanvas::Template() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<Modules::General::ResourceSceneObject<DevCanvas>>(TemplatePath);
    return *holder;
}

void DevCanvas::ResetForTests() { Holder().reset(); }

void DevCanvas::Awake() {
    // This handler and the next capture a raw this, so OnDestroy has to unsubscribe them.
    if (buttonDevMenu) openToken = buttonDevMenu->OnClick.Subscribe([this] { ChangeDevMenuVisibility(true); });
    if (devMenu) closeToken = devMenu->OnClose.Subscribe([this] { ChangeDevMenuVisibility(false); });
    // The static events hold the canvas by handle: a canvas freed without its OnDestroy is skipped.
    buttonVisibilityToken =
        BaseDevContent::OnChangeDebugButtonVisibility.Subscribe([self = Engine::Ref<DevCanvas>(this)](bool visible) {
            auto* canvas = self.Get();
            auto image =
                canvas && canvas->buttonDevMenu ? canvas->buttonDevMenu->image() : Engine::Ref<Engine::UI::Image>();
            // Hiding only makes the image transparent; the button object stays active. Showing it
            // again restores the image's starting colour.
            if (image) image->SetColor(visible ? canvas->buttonDevMenu->imageStartColor() : Engine::Color(0, 0, 0, 0));
        });
    opacityToken = BaseDevContent::OnChangeMenuOpacity.Subscribe([self = Engine::Ref<DevCanvas>(this)](float value) {
        if (auto* canvas = self.Get(); canvas && canvas->devMenu) canvas->devMenu->SetOpacity(value);
    });
    // The template is used only when the search finds no event system, so an existing one is not
    // doubled.
    if (Engine::Object::FindObjectsOfType<Engine::EventSystems::EventSystem>().empty() && eventSystemTemplate) {
        Engine::Instantiate(eventSystemTemplate, transform())->SetActive(true);
    }
}

void DevCanvas::OnDestroy() {
    if (buttonDevMenu) buttonDevMenu->OnClick.Unsubscribe(openToken);
    if (devMenu) devMenu->OnClose.Unsubscribe(closeToken);
    BaseDevContent::OnChangeDebugButtonVisibility.Unsubscribe(buttonVisibilityToken);
    BaseDevContent::OnChangeMenuOpacity.Unsubscribe(opacityToken);
}

void DevCanvas::LateUpdate() {
    // The count must be exactly four, which also keeps the indices 0 to 3 below valid. Five
    // touches do not open the panel.
    if (Engine::Input::touchCount() != TouchesToOpen) return;
    for (int i = 0; i < TouchesToOpen; ++i) {
        if (Engine::Input::GetTouch(i).phase != Engine::TouchPhase::Ended) return;
    }
    ShowDevMenuIfHidden();
}

void DevCanvas::ChangeDevMenuVisibility(bool isDevMenuVisible) {
    if (devMenu) devMenu->gameObject()->SetActive(isDevMenuVisible);
    if (buttonDevMenu) buttonDevMenu->gameObject()->SetActive(!isDevMenuVisible);
    // Raised last, so listeners already see the new state of both objects. It is raised even when
    // the state did not change.
    OnDevContentEnable.Raise(isDevMenuVisible);
}

void DevCanvas::ShowDevMenuIfHidden() {
    // The check keeps the gesture from raising OnDevContentEnable again while the panel is open.
    if (devMenu && !devMenu->gameObject()->activeSelf()) ChangeDevMenuVisibility(true);
}
