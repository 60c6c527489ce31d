// Runtime type descriptors of the bus: IEvent, and IEventSubscriber<E> as the design's contravariant generic
// interface IEventSubscriber`1, each instance carrying how an object subscriber is matched and called through it.
#pragma once

#include <memory>
#include <typeinfo>

#include "core/types/TypeOf.h"
#include "framework/helpers/EventAggregatorInterfaces.h"

namespace Modules::General::Ioc {

BREWDOCK_INTERFACE(IEvent, "Modules.General.Ioc", "IEvent") {}

namespace Detail {

// The definition Modules.General.Ioc.IEventSubscriber`1, contravariant in T.
const Core::Type* EventSubscriberDefinition();

// Attached to the descriptor of each IEventSubscriber<E>, so the bus can call an object through the interfaces
// its runtime class declares without knowing E where it publishes.
struct EventDelivery {
    const std::type_info* eventType = nullptr;
    // True when the probed event type is E or derives from it.
    bool (*accepts)(const EventTypeProbe& probe) = nullptr;
    Core::Task<> (*deliver)(const Core::Object& subscriber, const std::shared_ptr<IEvent>& evt) = nullptr;
};
BREWDOCK_STRUCT(EventDelivery, "Modules.General.Ioc", "EventDelivery") {}

template <class E>
bool AcceptsDerived(const EventTypeProbe& probe) {
    try {
        probe.throwPointer();
    } catch (E*) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

template <class E>
Core::Task<> Deliver(const Core::Object& subscriber, const std::shared_ptr<IEvent>& evt) {
    auto handler = subscriber.As<IEventSubscriber<E>>();
    if (!handler) return Core::CompletedTask();  // an interface known by descriptor only has nothing to call
    return handler->OnHandleEventAsync(std::dynamic_pointer_cast<E>(evt));
}

}  // namespace Detail
}  // namespace Modules::General::Ioc

namespace Core {

// An object subscriber's class registers its handlers as interfaces: type.Implements<IEventSubscriber<E>>(),
// which needs E registered too.
template <class E>
struct TypeTraits<Modules::General::Ioc::IEventSubscriber<E>> {
    using Contract = Modules::General::Ioc::IEventSubscriber<E>;
    static const Type* CreateShell() {
        detail::ShellSpec spec;
        spec.genericDefinition = Modules::General::Ioc::Detail::EventSubscriberDefinition();
        spec.genericArguments = {ShellOf<E>()};
        return detail::TypeFactory::CreateBound(spec, typeid(Contract), &Describe);
    }
    static void Describe(const Type& type, detail::TypeDetails& details) {
        namespace Bus = Modules::General::Ioc::Detail;
        detail::TypeFactory::DescribeWithoutClass(type, details);
        details.attributes.push_back(
            Object::Box(Bus::EventDelivery{&typeid(E), &Bus::AcceptsDerived<E>, &Bus::Deliver<E>}));
    }
};

}  // namespace Core
