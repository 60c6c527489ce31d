// The floating praise messages on the interface, pooled and listed while they show so all can be hidden at once,
// and the order bubble over the front customer, at most one at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "game/levels/LevelInfo.h"
#include "game/presentation/FloatingMessage.h"
#include "ui/screens/OrderMessage.h"

class FloatingMessageService {
public:
    using Type = FloatingMessagesData::Type;

    // Loads the floating-message template (Paths::Gui::FloatingMessage) and the order bubble's
    // (Paths::Gui::OrderMessage); a missing one is reported when it is first needed.
    FloatingMessageService();
    FloatingMessageService(const FloatingMessageService&) = delete;
    FloatingMessageService& operator=(const FloatingMessageService&) = delete;

    // A message of the type from the template's pool, put where positionRoot is (keeping its world placement,
    // local z 0, scale 1, positionRoot's rotation) with the pivot, both anchors at anchor and the anchored
    // position, then moved under the interface root (GameRoots::GuiRoot) where it stays in place, listed and
    // shown with GetMessageTextByType. A type other than the three is ArgumentOutOfRangeException("type"), before
    // anything is taken from the pool. Without the template or the data (Data::FloatingMessages) an engine error
    // is logged and nothing shows. Returns the message shown, or none.
    Engine::Ref<FloatingMessage> ShowMessage(Type type, const Engine::Ref<Engine::Transform>& positionRoot,
                                             Engine::Vector2 pivot, Engine::Vector2 anchor,
                                             Engine::Vector2 anchoredPosition);
    // Anchored at (0, 0), at (0, 0).
    Engine::Ref<FloatingMessage> ShowMessage(Type type, const Engine::Ref<Engine::Transform>& root,
                                             Engine::Vector2 pivot);
    // On the interface root with the pivot in the middle.
    Engine::Ref<FloatingMessage> ShowMessage(Type type, Engine::Vector2 anchor, Engine::Vector2 anchoredPosition);

    // Lists a message that has just been shown; it leaves the list when it has hidden.
    void AddActiveMessage(const Engine::Ref<FloatingMessage>& message);
    // Hides every showing message, from the last shown to the first.
    void HideAllMessages();
    const std::vector<Engine::Ref<FloatingMessage>>& ActiveMessages() const { return *activeMessages; }

    // Perfect: a random perfect text; the two verdicts: a random text for the stars of the level just played
    // (PlayerDataService::LastGetStars, 0 without the service). Any other type is
    // ArgumentOutOfRangeException("type"); "" without the data.
    std::string GetMessageTextByType(Type type) const;

    // Hides the bubble shown, then makes a new one (not pooled) under messageRoot at its origin, turned to look at
    // twice its place as made minus the game camera's position, and fills it for the level.
    void ShowMessageOrder(const LevelInfo& levelInfo, const Engine::Ref<Engine::Transform>& messageRoot);
    // The bubble shown shrinks away and is destroyed when that ends; it is forgotten at once.
    void HideMessageOrder();
    Engine::Ref<OrderMessage> ActiveOrderMessage() const { return activeOrderMessage; }

private:
    using MessageList = std::vector<Engine::Ref<FloatingMessage>>;

    // A callback that takes the message off the list, harmless once the service is gone.
    std::function<void()> Remover(const Engine::Ref<FloatingMessage>& message) const;

    Engine::Ref<Engine::GameObject> floatingMessageTemplate;
    Engine::Ref<OrderMessage> orderMessageTemplate;
    // Shared with the messages' hide callbacks, which may run after the service has gone.
    std::shared_ptr<MessageList> activeMessages;
    Engine::Ref<OrderMessage> activeOrderMessage;
};
