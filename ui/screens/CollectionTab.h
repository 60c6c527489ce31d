// One tab button of a collection grid: its category, its active or inactive look with the category's picture,
// and a mark telling that something of the category can be bought now.
#pragma once

#include <functional>
#include <string>

#include "core/enums/EnumNames.h"
#include "core/events/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/screens/CollectionTabType.h"

class CollectionTab : public Engine::SceneComponent {
public:
    enum class State {
        None = 0,
        Active = 1,
        Inactive = 2,
    };

    CollectionTab() = default;
    // Copies keep the template references; the callbacks and the listener stay with the original.
    CollectionTab(const CollectionTab& original);

    // Set on the template.
    Engine::Ref<Engine::UI::Button> tabButton;
    Engine::Ref<Engine::GameObject> activeLook;
    Engine::Ref<Engine::GameObject> inactiveLook;
    Engine::Ref<Engine::GameObject> notification;
    Engine::Ref<Engine::UI::Image> activeImage;
    Engine::Ref<Engine::UI::Image> inactiveImage;

    // Both images take the category's tab picture (none without the collections asset); Inactive.
    void Initialize(std::string name, CollectionTabType tabType, std::function<void(CollectionTabType)> onSelectTab,
                    std::function<bool()> notificationTest);
    void SetState(State state);
    // Hidden for Active; otherwise shown exactly when the notification test holds (unchanged without one).
    void UpdateNotificationState(State state);
    void UpdateNotification() { UpdateNotificationState(cachedState); }
    void TabButton_OnClick();

    const std::string& NameTab() const { return nameTab; }
    CollectionTabType TabType() const { return type; }
    State CachedState() const { return cachedState; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void(CollectionTabType)> onSelectTabCallback;
    std::function<bool()> hasNotification;
    State cachedState = State::None;
    std::string nameTab;
    CollectionTabType type = CollectionTabType::None;
    Core::SubscriptionToken clickToken;
};

BREWDOCK_ENUM_MEMBERS(CollectionTab::State, None, Active, Inactive)
