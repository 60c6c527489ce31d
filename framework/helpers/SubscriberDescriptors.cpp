// The object subscriber's matching and its warning for an event it does not handle.
#include "framework/helpers/SubscriberDescriptors.h"

#include "core/text/Format.h"
#include "engine/loop/Debug.h"
#include "engine/objects/Object.h"

namespace Modules::General::Ioc {

const HandledEventType* ComplexSubscriberDescriptor::Find(const EventTypeProbe& probe) const {
    const auto& types = subscriber->HandledEventTypes();
    for (const HandledEventType& handled : types) {
        if (*handled.type == *probe.type) return &handled;
    }
    for (const HandledEventType& handled : types) {
        if (handled.accepts(probe)) return &handled;
    }
    return nullptr;
}

std::optional<Core::Task<>> ComplexSubscriberDescriptor::Publish(const EventTypeProbe& probe,
                                                                 const std::shared_ptr<IEvent>& evt) {
    if (const HandledEventType* handled = Find(probe)) return handled->deliver(*subscriber, evt);
    const ISubscriberObject& object = *subscriber;
    Engine::Debug::LogWarning(Core::Format(
        "Failed to pass an event of type '{0}' to subscriber of type '{1}' because the subscriber "
        "doesn't inherit interface {2}",
        Engine::Detail::ShortTypeName(*probe.type), Engine::Detail::ShortTypeName(typeid(object)), "IEventSubscriber"));
    return std::nullopt;
}

}  // namespace Modules::General::Ioc
