// The scene's popup manager: makes the message popups from its templates, and knows whether a reward popup is up,
// which pauses the pitcher while it is.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "framework/helpers/SingletonSceneComponent.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/MessagePopup.h"

class PopupManager : public Modules::General::SingletonSceneComponent<PopupManager> {
public:
    // What a message popup says when it is asked for none and there is no no-internet template.
    static constexpr const char* NoInternetMessage = "No internet connection";

    // Set in the scene.
    Engine::Ref<MessagePopup> messagePopupTemplate;
    Engine::Ref<Modules::General::BasePopup> noInternetPopupTemplate;

    // A new popup as the last child of root (the interface root when none), shown with the callback: without a
    // message the no-internet popup (or, lacking its template, the message popup saying NoInternetMessage),
    // else the message popup with that text. A missing message-popup template logs an engine error naming it
    // and shows nothing (none is returned).
    Engine::Ref<Modules::General::BasePopup> ShowMessagePopup(std::function<void(bool)> callback = {},
                                                              const std::string& message = {},
                                                              Engine::Ref<Engine::Transform> root = {});

    // True while the manager exists and the reward popup it was given still exists; never creates the manager.
    static bool IsRewardPopupActive();

    // The reward popup now shown (none when it closes); destroying the popup ends it as well.
    void SetRewardPopup(Engine::Ref<Engine::GameObject> popup) { rewardPopup = std::move(popup); }

private:
    Engine::Ref<Engine::GameObject> rewardPopup;
};
