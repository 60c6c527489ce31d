// The object subscriber's handlers, read from its runtime class, and its warning for an event it does not handle.
#include "framework/helpers/SubscriberDescriptors.h"

#include "core/text/Format.h"
#include "core/types/ClassName.h"
#include "engine/loop/Debug.h"

namespace Modules::General::Ioc {

// Lists an object subscriber's event handlers once, in the constructor, and answers every later
// event from that list. Publish asks Find for one delivery and runs it on the stored subscriber;
// when Find gives null, it logs a warning and returns an absent task. A subscriber without a
// runtime type keeps an empty list and so handles nothing.
ComplexSubscriberDescriptor::ComplexSubscriberDescriptor(Core::Object subscriber) : subscriber(std::move(subscriber)) {
    const Core::Type* type = this->subscriber.GetType();
    if (!type) return;
    const Core::Type* deliveryType = Core::TypeOf<Detail::EventDelivery>();
    for (const Core::Type* contract : type->GetInterfaces()) {
        if (contract->GetGenericTypeDefinition() != Detail::EventSubscriberDefinition() ||
            !contract->IsConstructedGenericType())
            continue;
        // An interface without this attribute adds no delivery, so its event type is not handled
        // through it.
        if (Core::Object delivery = contract->GetCustomAttribute(deliveryType, false)) {
            deliveries.push_back(delivery.Unbox<Detail::EventDelivery>());
        }
    }
}

const Detail::EventDelivery* ComplexSubscriberDescriptor::Find(const EventTypeProbe& probe) const {
    // Exact matches are sought through the whole list first, so a handler of a base type listed
    // earlier cannot take an event that has its own handler.
    for (const Detail::EventDelivery& delivery : deliveries) {
        if (*delivery.eventType == *probe.type) return &delivery;
    }
    for (const Detail::EventDelivery& delivery : deliveries) {
        if (delivery.accepts(probe)) return &delivery;
    }
    return nullptr;
}

std::optional<Core::Task<>> ComplexSubscriberDescriptor::Publish(const EventTypeProbe& probe,
                                                                 const std::shared_ptr<IEvent>& evt) {
    // One delivery at most runs per call, even if several would accept the event.
    if (const Detail::EventDelivery* delivery = Find(probe)) return delivery->deliver(subscriber, evt);
    const Core::Type* type = subscriber.GetType();
    Engine::Debug::LogWarning(
        Core::Format("Failed to pass an event of type '{0}' to subscriber of type '{1}' because the subscriber "
                     "doesn't inherit interface {2}",
                     Core::ClassName(*probe.type), type ? type->Name() : std::string(), "IEventSubscriber"));
    return std::nullopt;
}

}  // namespace Modules::General::Ioc
