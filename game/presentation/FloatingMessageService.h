// The floating praise messages on the interface: the service lists every message now showing so that all of
// them can be hidden at once. Showing messages and the order bubble join it with the floating-message data.
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/presentation/FloatingMessage.h"

class FloatingMessageService {
public:
    FloatingMessageService() = default;
    FloatingMessageService(const FloatingMessageService&) = delete;
    FloatingMessageService& operator=(const FloatingMessageService&) = delete;

    // Lists a message that has just been shown; it leaves the list when it has hidden.
    void AddActiveMessage(const Engine::Ref<FloatingMessage>& message);
    // Hides every showing message, from the last shown to the first.
    void HideAllMessages();

    const std::vector<Engine::Ref<FloatingMessage>>& ActiveMessages() const { return activeMessages; }

private:
    void RemoveActiveMessage(const Engine::Ref<FloatingMessage>& message);

    std::vector<Engine::Ref<FloatingMessage>> activeMessages;
};
