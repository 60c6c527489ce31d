// Listing and hiding the floating messages.
#include "game/presentation/FloatingMessageService.h"

#include <algorithm>

void FloatingMessageService::AddActiveMessage(const Engine::Ref<FloatingMessage>& message) {
    if (!message) return;
    activeMessages.push_back(message);
    message->SetOnHideCallback([this, message] { RemoveActiveMessage(message); });
}

void FloatingMessageService::HideAllMessages() {
    // A copy: a message that hides at once leaves the list while this walks it.
    const auto showing = activeMessages;
    for (auto it = showing.rbegin(); it != showing.rend(); ++it) {
        if (*it) (*it)->Hide();
    }
    // Messages destroyed without hiding leave no dead entries behind.
    activeMessages.erase(std::remove_if(activeMessages.begin(), activeMessages.end(), [](const auto& m) { return !m; }),
                         activeMessages.end());
}

void FloatingMessageService::RemoveActiveMessage(const Engine::Ref<FloatingMessage>& message) {
    auto found = std::find(activeMessages.begin(), activeMessages.end(), message);
    if (found != activeMessages.end()) activeMessages.erase(found);
}
