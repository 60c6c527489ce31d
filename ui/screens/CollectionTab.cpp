// The tab's looks and its mark.
#include "ui/screens/CollectionTab.h"

#include "engine/ui/Sprite.h"
#include "game/flow/Data.h"

// Turns a tab's state into its visible look and mark, and passes a press on to the owner with the
// tab's category. Initialize stores the owner's two callbacks and ends in SetState, which
// remembers the state so that UpdateNotification can later redo the mark alone. A press does not
// change the look here; that takes a SetState call.
CollectionTab::CollectionTab(const CollectionTab& original)
    : SceneComponent(original),
      tabButton(original.tabButton),
      activeLook(original.activeLook),
      inactiveLook(original.inactiveLook),
      notification(original.notification),
      activeImage(original.activeImage),
      inactiveImage(original.inactiveImage) {}

void CollectionTab::OnEnable() {
    if (tabButton) clickToken = tabButton->onClick().AddListener([this] { TabButton_OnClick(); });
}

void CollectionTab::OnDisable() {
    if (tabButton) tabButton->onClick().RemoveListener(clickToken);
}

void CollectionTab::Initialize(std::string name, CollectionTabType tabType,
                               std::function<void(CollectionTabType)> onSelectTab,
                               std::function<bool()> notificationTest) {
    nameTab = std::move(name);
    type = tabType;
    onSelectTabCallback = std::move(onSelectTab);
    hasNotification = std::move(notificationTest);
    if (auto collections = Data::Collections()) {
        auto picture = Engine::Sprite::Create(collections->GetTabImage(tabType));
        if (activeImage) activeImage->SetSprite(picture);
        if (inactiveImage) inactiveImage->SetSprite(picture);
    }
    // Has to follow the storing of hasNotification, since SetState runs that test at once to set
    // the mark.
    SetState(State::Inactive);
}

void CollectionTab::SetState(State state) {
    if (activeLook) activeLook->SetActive(state == State::Active);
    if (inactiveLook) inactiveLook->SetActive(state == State::Inactive);
    // Passes the new state explicitly because cachedState still holds the previous one at this
    // point.
    UpdateNotificationState(state);
    cachedState = state;
}

void CollectionTab::UpdateNotificationState(State state) {
    if (!notification) return;
    if (state == State::Active) {
        notification->SetActive(false);
    } else if (hasNotification) {
        notification->SetActive(hasNotification());
    }
}

void CollectionTab::TabButton_OnClick() {
    if (onSelectTabCallback) onSelectTabCallback(type);
}
