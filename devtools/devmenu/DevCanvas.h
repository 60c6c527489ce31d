// The older developer menu's overlay: the draggable open button and the panel, one shown at a time. Four
// touches that all end in the same frame open a hidden panel.
#pragma once

#include "core/events/Event.h"
#include "devtools/devmenu/DevMenu.h"
#include "devtools/devmenu/DraggableButton.h"
#include "framework/helpers/ResourceAsset.h"

class DevCanvas final : public Engine::SceneComponent {
public:
    static constexpr const char* TemplatePath = "DevCanvas";

    Engine::Ref<DraggableButton> buttonDevMenu;
    Engine::Ref<::DevMenu> devMenu;
    Engine::Ref<Engine::GameObject> eventSystemTemplate;  // made under the canvas when the scene has none

    static Modules::General::ResourceSceneObject<DevCanvas>& Template();
    static Core::Event<bool> OnDevContentEnable;

    // Shows or hides the panel, shows the open button exactly when the panel is hidden, then raises
    // OnDevContentEnable(isDevMenuVisible).
    void ChangeDevMenuVisibility(bool isDevMenuVisible);
    void ShowDevMenuIfHidden();
    Engine::Ref<::DevMenu> DevMenu() const { return devMenu; }

    static void ResetForTests();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Core::SubscriptionToken openToken, closeToken, buttonVisibilityToken, opacityToken;
};
