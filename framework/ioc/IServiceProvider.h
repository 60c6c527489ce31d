// The lookup side of the container: an instance by runtime type, with typed shortcuts for C++ callers.
#pragma once

#include <memory>

#include "core/errors/Exception.h"
#include "core/types/Collections.h"
#include "core/types/KnownTypes.h"
#include "core/types/TypeOf.h"
#include "framework/ioc/ServiceProviderUtilities.h"

namespace Modules::General::Ioc {

class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    // The instance that answers for serviceType, or absent when nothing does; a missing registration is not an
    // error here. Registration, plan and constructor errors reach the caller.
    virtual Core::Object GetService(const Core::Type* serviceType) = 0;

    // The instance bound to T seen as a T; null when nothing is bound or the instance is not a T.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return GetService(Core::TypeOf<T>()).template As<T>();
    }

    // As Resolve, but null fails with InvalidOperationException "There is no service of type '{0}'.".
    template <class T>
    std::shared_ptr<T> ResolveRequired() {
        std::shared_ptr<T> service = Resolve<T>();
        if (!service) {
            throw Core::InvalidOperationException(ServiceProviderUtilities::MissingServiceExceptionMessage(
                ServiceProviderUtilities::DisplayName(Core::TypeOf<T>())));
        }
        return service;
    }

    // Every instance bound to T, in binding order; an absent view (not an empty one) when nothing is bound.
    // InvalidCastException when a registration bound to T holds an instance that is not a T.
    template <class T>
    Core::IReadOnlyList<std::shared_ptr<T>> ResolveAll() {
        using List = Core::IReadOnlyList<std::shared_ptr<T>>;
        return List(GetService(Core::TypeOf<List>()));
    }
};

BREWDOCK_INTERFACE(IServiceProvider, "Modules.General.Ioc", "IServiceProvider") {}

}  // namespace Modules::General::Ioc
