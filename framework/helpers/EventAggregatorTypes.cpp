// The generic definition behind every IEventSubscriber<E> descriptor.
#include "framework/helpers/EventAggregatorTypes.h"

namespace Modules::General::Ioc::Detail {

// Builds the contravariant definition once, on the first call, and returns that same pointer
// afterwards, so each closed IEventSubscriber<E> shell that CreateShell makes refers to one shared
// generic definition.
const Core::Type* EventSubscriberDefinition() {
    static const Core::Type* const definition =
        Core::Type::Define({.kind = Core::TypeKind::Interface,
                            .namespaceName = "Modules.General.Ioc",
                            .name = "IEventSubscriber",
                            .genericParameters = {{"T", Core::GenericParameterVariance::Contravariant}}});
    return definition;
}

}  // namespace Modules::General::Ioc::Detail
