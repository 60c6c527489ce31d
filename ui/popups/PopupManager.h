// The scene's popup manager: knows whether a reward popup is up, which pauses the pitcher while it is. The
// message popups join it with their templates.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/helpers/SingletonSceneComponent.h"

class PopupManager : public Modules::General::SingletonSceneComponent<PopupManager> {
public:
    // True while the manager exists and the reward popup it was given still exists; never creates the manager.
    static bool IsRewardPopupActive();

    // The reward popup now shown (none when it closes); destroying the popup ends it as well.
    void SetRewardPopup(Engine::Ref<Engine::GameObject> popup) { rewardPopup = std::move(popup); }

private:
    Engine::Ref<Engine::GameObject> rewardPopup;
};
