// Making message popups and answering whether a reward popup is up.
#include "ui/popups/PopupManager.h"

#include <utility>

#include "engine/loop/Debug.h"
#include "engine/resources/Instantiate.h"
#include "game/flow/GameRoots.h"

bool PopupManager::IsRewardPopupActive() {
    // Read every frame by the pitcher, so it must not make a manager where the scene has none.
    auto manager = InstanceIfExist();
    return manager && static_cast<bool>(manager->rewardPopup);
}

Engine::Ref<Modules::General::BasePopup> PopupManager::ShowMessagePopup(std::function<void(bool)> callback,
                                                                        const std::string& message,
                                                                        Engine::Ref<Engine::Transform> root) {
    if (!root) root = GameRoots::GuiRoot();
    std::string text = message;
    if (text.empty()) {
        if (noInternetPopupTemplate) {
            auto popup = Engine::Instantiate(noInternetPopupTemplate, root);
            popup->Show(std::move(callback));
            return popup;
        }
        text = NoInternetMessage;
    }
    if (!messagePopupTemplate) {
        Engine::Debug::LogError(
            "PopupManager: the messagePopupTemplate is not set; the popup \"" + text + "\" is not shown.",
            Engine::Ref<PopupManager>(this));
        return {};
    }
    auto popup = Engine::Instantiate(messagePopupTemplate, root);
    popup->Show(std::move(callback), text);
    return popup;
}
