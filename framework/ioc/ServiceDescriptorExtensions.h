// One-call registrations of TImplementation bound to TAbstraction, without a builder.
#pragma once

#include <memory>
#include <type_traits>

#include "framework/ioc/IServiceContainer.h"
#include "framework/ioc/ServiceDescriptor.h"

namespace Modules::General::Ioc {

// Each adds a ServiceDescriptor<TImplementation> with the single binding (TAbstraction, bindingOptions); failures
// are those of AddService.
class ServiceDescriptorExtensions {
public:
    ServiceDescriptorExtensions() = delete;

    // With no factory argument, Add gets its empty default and picks the two-argument descriptor
    // constructor, so the descriptor carries neither an instance nor a factory. Making
    // TImplementation is then left to the container, and nothing in this class checks that the
    // type can be constructed.
    template <class TImplementation, class TAbstraction>
    static void AddSingletonService(IServiceContainer& container,
                                    ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        Add<TImplementation, TAbstraction>(container, ServiceLifetime::Singleton, bindingOptions);
    }
    // No lifetime is passed here, because an entity holding an instance is accepted by
    // ServiceEntity::Validate only as a singleton. That is also why the scoped and transient
    // groups have no overload taking an instance.
    template <class TImplementation, class TAbstraction>
    static void AddSingletonService(IServiceContainer& container,
                                    std::shared_ptr<TImplementation> implementationInstance,
                                    ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        // This overload builds its descriptor directly instead of going through Add, so it has to
        // run the type check itself.
        CheckTypes<TImplementation, TAbstraction>();
        container.AddService(ServiceDescriptor<TImplementation>(std::move(implementationInstance),
                                                                Bindings<TAbstraction>(bindingOptions)));
    }
    // An empty factory is not an error: Add tests it and registers exactly as the overload without
    // a factory would.
    template <class TImplementation, class TAbstraction>
    static void AddSingletonService(IServiceContainer& container,
                                    typename ServiceDescriptor<TImplementation>::Factory factory,
                                    ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        Add<TImplementation, TAbstraction>(container, ServiceLifetime::Singleton, bindingOptions, std::move(factory));
    }
    template <class TImplementation, class TAbstraction>
    static void AddScopedService(IServiceContainer& container,
                                 ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        Add<TImplementation, TAbstraction>(container, ServiceLifetime::Scoped, bindingOptions);
    }
    // For example, AddScopedService<Impl, IFoo>(container, factory) adds a descriptor with
    // lifetime Scoped, the one binding (IFoo, None) and that factory.
    template <class TImplementation, class TAbstraction>
    static void AddScopedService(IServiceContainer& container,
                                 typename ServiceDescriptor<TImplementation>::Factory factory,
                                 ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        Add<TImplementation, TAbstraction>(container, ServiceLifetime::Scoped, bindingOptions, std::move(factory));
    }
    template <class TImplementation, class TAbstraction>
    static void AddTransientService(IServiceContainer& container,
                                    ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        Add<TImplementation, TAbstraction>(container, ServiceLifetime::Transient, bindingOptions);
    }
    template <class TImplementation, class TAbstraction>
    static void AddTransientService(IServiceContainer& container,
                                    typename ServiceDescriptor<TImplementation>::Factory factory,
                                    ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        Add<TImplementation, TAbstraction>(container, ServiceLifetime::Transient, bindingOptions, std::move(factory));
    }

private:
    // The check happens at compile time and costs nothing at run time. TImplementation must be a
    // complete type here, since std::is_base_of needs the definition of a derived class. For a
    // class, is_base_of already holds when both types are the same; the is_same half matters for
    // non-class types, where is_base_of is false.
    template <class TImplementation, class TAbstraction>
    static void CheckTypes() {
        static_assert(std::is_base_of_v<TAbstraction, TImplementation> || std::is_same_v<TAbstraction, TImplementation>,
                      "TImplementation must derive from or implement TAbstraction.");
    }
    // TAbstraction cannot be deduced from the arguments, so callers have to name it. The list has
    // exactly one element; a service with several abstractions needs a descriptor built with a
    // longer list.
    template <class TAbstraction>
    static std::vector<ServiceBinding> Bindings(ServiceBindingOptions bindingOptions) {
        return {ServiceBinding{Core::TypeOf<TAbstraction>(), bindingOptions}};
    }
    // Shared path of the overloads that take no instance. TImplementation and TAbstraction appear
    // in no deducible parameter, so each caller names both.
    template <class TImplementation, class TAbstraction>
    static void Add(IServiceContainer& container, ServiceLifetime lifetime, ServiceBindingOptions bindingOptions,
                    typename ServiceDescriptor<TImplementation>::Factory factory = {}) {
        CheckTypes<TImplementation, TAbstraction>();
        // The test keeps an empty factory away from the three-argument constructor: a descriptor
        // gets a factory only when there is one to call.
        if (factory) {
            container.AddService(ServiceDescriptor<TImplementation>(lifetime, Bindings<TAbstraction>(bindingOptions),
                                                                    std::move(factory)));
        } else {
            container.AddService(ServiceDescriptor<TImplementation>(lifetime, Bindings<TAbstraction>(bindingOptions)));
        }
    }
};

}  // namespace Modules::General::Ioc
