// Answering whether a reward popup is up.
#include "ui/popups/PopupManager.h"

bool PopupManager::IsRewardPopupActive() {
    // Read every frame by the pitcher, so it must not make a manager where the scene has none.
    auto manager = InstanceIfExist();
    return manager && static_cast<bool>(manager->rewardPopup);
}
