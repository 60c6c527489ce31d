// Where registrations start: CreateService(container, ...) returns a builder that registers nothing until applied.
#pragma once

#include <memory>

#include "framework/ioc/ServiceFluentDescriptor.h"

namespace Modules::General::Ioc {

// The overloads return the concrete builder, not the interface pointer the setters give, so
// callers can still reach members such as Build.
class ServiceFluentDescriptorExtensions {
public:
    ServiceFluentDescriptorExtensions() = delete;

    // The shared_ptr made here is what lets the setters call shared_from_this(); a builder on the
    // stack could not be chained.
    static std::shared_ptr<ServiceFluentDescriptor<>> CreateService(std::shared_ptr<IServiceContainer> container) {
        return std::make_shared<ServiceFluentDescriptor<>>(std::move(container));
    }
    // Passing a null type equals not passing one: Build can still take the type from an instance
    // set later.
    static std::shared_ptr<ServiceFluentDescriptor<>> CreateService(std::shared_ptr<IServiceContainer> container,
                                                                    const Core::Type* implementationType) {
        auto builder = CreateService(std::move(container));
        builder->SetImplementationType(implementationType);
        return builder;
    }
    // No implementation type is set, so Build uses the instance's runtime type unless the caller
    // names one first.
    static std::shared_ptr<ServiceFluentDescriptor<>> CreateService(std::shared_ptr<IServiceContainer> container,
                                                                    Core::Object implementationInstance) {
        auto builder = CreateService(std::move(container));
        builder->SetImplementationInstance(std::move(implementationInstance));
        return builder;
    }
    // T cannot be deduced from the container, so it must be written out; without it the call picks
    // the untyped overload.
    template <class T>
    static std::shared_ptr<ServiceFluentDescriptor<T>> CreateService(std::shared_ptr<IServiceContainer> container) {
        return std::make_shared<ServiceFluentDescriptor<T>>(std::move(container));
    }
    // T can be deduced from the pointer and is then its static type: a shared_ptr<Base> holding a
    // Derived registers Base, whereas the Core::Object overload would use the runtime type.
    template <class T>
    static std::shared_ptr<ServiceFluentDescriptor<T>> CreateService(std::shared_ptr<IServiceContainer> container,
                                                                     std::shared_ptr<T> implementationInstance) {
        auto builder = CreateService<T>(std::move(container));
        builder->SetImplementationInstance(std::move(implementationInstance));
        return builder;
    }
};

}  // namespace Modules::General::Ioc
