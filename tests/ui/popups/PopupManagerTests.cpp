// Whether a reward popup is up: only while the scene's popup manager and the popup it was given both exist.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "framework/helpers/EngineSingleton.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/popups/PopupManager.h"

namespace {

using Engine::GameObject;

// Takes the static query through the states of its two conditions: no manager, a manager without a
// popup, both alive, then the popup destroyed, replaced and cleared. The second test removes the
// manager instead and leaves the popup alone.
TEST(PopupManager, ARewardPopupIsActiveWhileItAndTheManagerExist) {
    GameplayTests::ContentWorld content;
    EXPECT_FALSE(PopupManager::IsRewardPopupActive());
    EXPECT_FALSE(PopupManager::HasFoundInstance());  // asking never makes a manager
    auto manager = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    EXPECT_FALSE(PopupManager::IsRewardPopupActive());
    auto popup = GameObject::Create("RewardPopup");
    manager->SetRewardPopup(popup);
    EXPECT_TRUE(PopupManager::IsRewardPopupActive());
    // The manager was not told about this, so the query has to notice that the object it was given
    // is dead.
    Engine::Object::DestroyImmediate(popup);
    EXPECT_FALSE(PopupManager::IsRewardPopupActive());
    manager->SetRewardPopup(GameObject::Create("NextRewardPopup"));
    EXPECT_TRUE(PopupManager::IsRewardPopupActive());
    manager->SetRewardPopup({});
    EXPECT_FALSE(PopupManager::IsRewardPopupActive());
}

TEST(PopupManager, NoRewardPopupCountsOnceTheManagerIsGone) {
    GameplayTests::ContentWorld content;
    auto manager = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    auto popup = GameObject::Create("RewardPopup");
    manager->SetRewardPopup(popup);
    // Removes the object that carries the component; the popup still lives, so the answer turns
    // false for the manager alone.
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(PopupManager::IsRewardPopupActive());
}

}  // namespace
