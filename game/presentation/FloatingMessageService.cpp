// Showing, listing and hiding the floating messages, and the order bubble.
#include "game/presentation/FloatingMessageService.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/Obsolete/PoolManager.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"

// Shows pooled praise messages and a single order bubble, and keeps a list of the messages on
// show. ShowMessage checks the type, template and data, takes an instance from the pool, places
// it, lists it and starts it with a callback from Remover, which takes it off the list once it has
// hidden. HideAllMessages works from that list. The order bubble goes another way: it is
// instantiated for each order, held in activeOrderMessage and destroyed when its hide sequence
// completes. Both templates are loaded here, and a missing one is logged when something is to be
// shown.
FloatingMessageService::FloatingMessageService() : activeMessages(std::make_shared<MessageList>()) {
    floatingMessageTemplate = Engine::Resources::Load<Engine::GameObject>(Paths::Gui::FloatingMessage);
    if (auto bubble = Engine::Resources::Load<Engine::GameObject>(Paths::Gui::OrderMessage)) {
        orderMessageTemplate = bubble->GetComponent<OrderMessage>();
    }
}

std::string FloatingMessageService::GetMessageTextByType(Type type) const {
    // These three types alone have a text. Any other throws even when the data is missing, because
    // the type is tested first.
    if (type != Type::Perfect && type != Type::CoffeeResult && type != Type::CharacterResult) {
        throw Core::ArgumentOutOfRangeException("type");
    }
    auto data = Data::FloatingMessages();
    if (!data) return {};
    if (type == Type::Perfect) return data->GePerfectMessage();
    auto player = Services::PlayerData();
    // Without player data the text is the one for 0 stars.
    return data->GetMessage(type, player ? player->LastGetStars() : 0);
}

Engine::Ref<FloatingMessage> FloatingMessageService::ShowMessage(Type type,
                                                                 const Engine::Ref<Engine::Transform>& positionRoot,
                                                                 Engine::Vector2 pivot, Engine::Vector2 anchor,
                                                                 Engine::Vector2 anchoredPosition) {
    // Fetched first, so an unsupported type throws before an instance has left the pool.
    const std::string text = GetMessageTextByType(type);
    // At this point message is the template's own component, used just to test that there is one;
    // the pooled instance replaces it below.
    auto message = floatingMessageTemplate ? floatingMessageTemplate->GetComponent<FloatingMessage>()
                                           : Engine::Ref<FloatingMessage>();
    if (!message) {
        Engine::Debug::LogError("[FloatingMessageService]: no floating-message template at \"" +
                                std::string(Paths::Gui::FloatingMessage) + "\"; the message is not shown.");
        return {};
    }
    // Tested before Pop, since returning after it would leave an instance outside the pool and
    // never shown.
    if (!Data::FloatingMessages()) {
        Engine::Debug::LogError("[FloatingMessageService]: no floating-message data at \"" +
                                std::string(Paths::Data::FloatingMessage) + "\"; the message is not shown.");
        return {};
    }
    auto pool = Modules::General::Obsolete::PoolManager::Instance()->PoolForObject(floatingMessageTemplate);
    auto object = pool->Pop();
    message = object->GetComponent<FloatingMessage>();

    auto placement = object->transform();
    auto rect = object->GetComponent<Engine::RectTransform>();
    if (rect) rect->SetPivot(pivot);
    placement->SetParent(positionRoot, true);
    const Engine::Vector3 local = placement->localPosition();
    // Flattens the depth while the root is still the parent, so the message lies in the root's
    // plane before it moves to the interface.
    placement->SetLocalPosition(Engine::Vector3(local.x, local.y, 0.0f));
    placement->SetLocalScale(Engine::Vector3::one);
    if (positionRoot) placement->SetRotation(positionRoot->rotation());
    if (rect) {
        // Both anchors take one point, so anchoredPosition is an offset from that point. This has
        // to come before the move to the interface, while the anchors still refer to the
        // positionRoot's rectangle.
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetAnchoredPosition(anchoredPosition);
    }
    // It appears where its root is but draws with the interface.
    auto gui = GameRoots::GuiRoot();
    // Skipped when the root is the interface itself, as the message is already its child; a
    // message without a root ends up here too.
    if (gui && positionRoot != gui) placement->SetParent(gui, true);

    // Listed before Show, so the entry is there for the callback to remove however soon the
    // message finishes.
    activeMessages->push_back(message);
    message->Show(type, text, Remover(message));
    return message;
}

Engine::Ref<FloatingMessage> FloatingMessageService::ShowMessage(Type type, const Engine::Ref<Engine::Transform>& root,
                                                                 Engine::Vector2 pivot) {
    return ShowMessage(type, root, pivot, Engine::Vector2::zero, Engine::Vector2::zero);
}

Engine::Ref<FloatingMessage> FloatingMessageService::ShowMessage(Type type, Engine::Vector2 anchor,
                                                                 Engine::Vector2 anchoredPosition) {
    // With the interface root as positionRoot, the anchor refers to the whole interface and the
    // message keeps that parent.
    return ShowMessage(type, GameRoots::GuiRoot(), Engine::Vector2(0.5f, 0.5f), anchor, anchoredPosition);
}

void FloatingMessageService::AddActiveMessage(const Engine::Ref<FloatingMessage>& message) {
    if (!message) return;
    activeMessages->push_back(message);
    // Replaces the callback given to the message's own Show, which then no longer runs. Add a
    // message once: its callback takes off a single entry.
    message->SetOnHideCallback(Remover(message));
}

std::function<void()> FloatingMessageService::Remover(const Engine::Ref<FloatingMessage>& message) const {
    // The list is held weakly because a message may hide after the service is gone; the callback
    // then does nothing.
    return [list = std::weak_ptr<MessageList>(activeMessages), message] {
        auto messages = list.lock();
        if (!messages) return;
        auto found = std::find(messages->begin(), messages->end(), message);
        // The entry may already be missing, which is fine.
        if (found != messages->end()) messages->erase(found);
    };
}

void FloatingMessageService::HideAllMessages() {
    // A copy: a message that hides at once leaves the list while this walks it.
    const auto showing = *activeMessages;
    // Newest first. Messages that animate their hiding stay listed until their sequence completes.
    for (auto it = showing.rbegin(); it != showing.rend(); ++it) {
        if (*it) (*it)->Hide();
    }
    // Messages destroyed without hiding leave no dead entries behind.
    std::erase_if(*activeMessages, [](const auto& m) { return !m; });
}

void FloatingMessageService::ShowMessageOrder(const LevelInfo& levelInfo,
                                              const Engine::Ref<Engine::Transform>& messageRoot) {
    // Done before the template test, so the previous order's bubble goes away even when the new
    // one can't be shown.
    HideMessageOrder();
    if (!orderMessageTemplate) {
        Engine::Debug::LogError("[FloatingMessageService]: no order bubble template at \"" +
                                std::string(Paths::Gui::OrderMessage) + "\"; the order is not shown.");
        return;
    }
    auto bubble = Engine::Instantiate(orderMessageTemplate);
    activeOrderMessage = bubble;
    auto placement = bubble->transform();
    // Read before SetParent and SetLocalPosition below, which replace the position the bubble was
    // made with.
    const Engine::Vector3 made = placement->position();
    auto camera = GameRoots::GameCamera();
    const Engine::Vector3 eye = camera ? camera->transform()->position() : Engine::Vector3::zero;
    placement->SetParent(messageRoot, false);
    placement->SetLocalPosition(Engine::Vector3::zero);
    placement->SetRotation(Engine::Quaternion::identity);
    placement->SetLocalRotation(Engine::Quaternion::identity);
    // The point is the camera's position mirrored through made: with made at x = 3 and the eye at
    // x = 10 it is x = -4. Seen from made, it lies directly away from the camera.
    placement->LookAt(made * 2.0f - eye);
    bubble->Initialize(levelInfo);
}

void FloatingMessageService::HideMessageOrder() {
    auto bubble = activeOrderMessage;
    // Cleared before the animation starts, so a second call does not hide the same bubble again
    // and a new bubble can be stored while the old one is still hiding.
    activeOrderMessage = {};
    if (!bubble) return;
    auto hide = bubble->Hide();
    // Captures the bubble's object and not the service, so the clean-up does not depend on the
    // service still existing. The object may be gone by then, for example with its parent.
    hide.OnComplete([object = bubble->gameObject()] {
        if (object) Engine::Object::Destroy(object);
    });
}
