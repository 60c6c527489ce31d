// Which components an event may reach.
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine::EventSystems {

bool ExecuteEvents::ShouldSendTo(const Component& component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) return behaviour->isActiveAndEnabled();
    return true;
}

}  // namespace Engine::EventSystems
