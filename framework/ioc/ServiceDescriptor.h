// Immutable registration requests: ServiceDescriptor<> names its implementation type, ServiceDescriptor<T> is T's.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/types/TypeOf.h"
#include "framework/ioc/IServiceDescriptor.h"

namespace Modules::General::Ioc {

// Holds the values of one registration and presents them through IServiceDescriptor, whichever
// form they were given in. The primary template keeps typed values beside untyped copies made in
// its constructors, so the virtual getters only return what is stored. The void specialization
// stores the untyped values directly and takes its implementation type at run time. A container
// reads the getters when the descriptor is added and compares the same values when asked to remove
// it.
template <class TImplementation = void>
class ServiceDescriptor;

template <>
class ServiceDescriptor<void> final : public IServiceDescriptor {
public:
    ServiceDescriptor(ServiceLifetime lifetime, const Core::Type* implementationType,
                      std::vector<ServiceBinding> bindings);
    ServiceDescriptor(ServiceLifetime lifetime, const Core::Type* implementationType,
                      std::vector<ServiceBinding> bindings, ServiceFactory implementationFactory);
    // A ready instance: lifetime Singleton, implementation type the instance's runtime type.
    ServiceDescriptor(Core::Object implementationInstance, std::vector<ServiceBinding> bindings);

    ServiceLifetime Lifetime() const override { return lifetime; }
    const Core::Type* ImplementationType() const override { return implementationType; }
    // Returned by value, so a caller can change its list without touching the descriptor; the
    // order is kept because removal compares bindings in order.
    std::vector<ServiceBinding> Bindings() const override { return bindings; }
    Core::Object ImplementationInstance() const override { return implementationInstance; }
    ServiceFactory ImplementationFactory() const override { return implementationFactory; }

private:
    ServiceLifetime lifetime;
    // Declared before implementationInstance on purpose: the instance constructor derives the type
    // from its argument before moving that argument into the field below.
    const Core::Type* implementationType;
    std::vector<ServiceBinding> bindings;
    Core::Object implementationInstance;
    ServiceFactory implementationFactory;
};

// The implementation type is always TImplementation, even for an instance of a more derived class.
template <class TImplementation>
class ServiceDescriptor final : public IServiceDescriptor {
public:
    using Factory = Core::Delegate<std::shared_ptr<TImplementation>(IServiceProvider&)>;

    ServiceDescriptor(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings)
        : lifetime(lifetime), bindings(std::move(bindings)) {}
    ServiceDescriptor(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings, Factory implementationFactory)
        : lifetime(lifetime), bindings(std::move(bindings)), typedFactory(std::move(implementationFactory)) {
        // Made once, so every read through the interface gives the same (equal) delegate.
        if (typedFactory) {
            // The lambda holds its own copy of the typed factory, so the delegate keeps working
            // after this descriptor is gone. An empty typed factory is not wrapped, leaving
            // objectFactory empty so that it reads as no factory. Each descriptor makes its own
            // wrapper, so to remove a factory registration, pass the descriptor it was added with
            // or a copy of it.
            objectFactory = ServiceFactory(
                [factory = typedFactory](IServiceProvider& provider) { return Core::Object::From(factory(provider)); });
        }
    }
    // objectInstance is built from the typedInstance member, not the parameter, which has been
    // moved from by then; both therefore refer to the same object.
    ServiceDescriptor(std::shared_ptr<TImplementation> implementationInstance, std::vector<ServiceBinding> bindings)
        : lifetime(ServiceLifetime::Singleton),
          bindings(std::move(bindings)),
          typedInstance(std::move(implementationInstance)),
          objectInstance(Core::Object::From(typedInstance)) {}

    const std::shared_ptr<TImplementation>& TypedImplementationInstance() const { return typedInstance; }
    const Factory& TypedImplementationFactory() const { return typedFactory; }

    ServiceLifetime Lifetime() const override { return lifetime; }
    const Core::Type* ImplementationType() const override { return Core::TypeOf<TImplementation>(); }
    std::vector<ServiceBinding> Bindings() const override { return bindings; }
    Core::Object ImplementationInstance() const override { return objectInstance; }
    ServiceFactory ImplementationFactory() const override { return objectFactory; }

private:
    ServiceLifetime lifetime;
    std::vector<ServiceBinding> bindings;
    // Must stay declared above objectInstance, whose initializer reads it.
    std::shared_ptr<TImplementation> typedInstance;
    Core::Object objectInstance;
    Factory typedFactory;
    // Set only by the factory constructor, and empty for registrations by type or instance.
    ServiceFactory objectFactory;
};

}  // namespace Modules::General::Ioc
