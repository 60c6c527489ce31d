// The registration builders of plain services: ServiceFluentDescriptor<> (any type) and ServiceFluentDescriptor<T>.
#pragma once

#include <memory>

#include "framework/ioc/FluentDescriptorBase.h"
#include "framework/ioc/FluentInterfaces.h"

namespace Modules::General::Ioc {

// The default argument makes ServiceFluentDescriptor<> mean the void specialization. The primary
// template is only declared here, so the specialization can come before its definition.
template <class T = void>
class ServiceFluentDescriptor;

// Without an implementation type, an instance's runtime type becomes it.
template <>
class ServiceFluentDescriptor<void> final : public FluentDescriptorBase,
                                            public IServiceFluentDescriptor<void>,
                                            public std::enable_shared_from_this<ServiceFluentDescriptor<void>> {
public:
    using Fluent = std::shared_ptr<IServiceFluentDescriptor<void>>;
    using IFluentGeneral<IServiceFluentDescriptor<void>>::BindTo;
    using IFluentImplementationType<IServiceFluentDescriptor<void>>::SetImplementationType;

    // Constructing a builder directly is possible, but its chaining setters work only once a
    // shared_ptr owns it.
    explicit ServiceFluentDescriptor(std::shared_ptr<IServiceContainer> container)
        : FluentDescriptorBase(std::move(container)) {}

    Fluent SetLifetime(ServiceLifetime value) override;
    Fluent BindTo(const Core::Type* abstractionType,
                  ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) override;
    // The qualified name selects the base implementation; a plain Apply() would call this override
    // again without end.
    void Apply() override { FluentDescriptorBase::Apply(); }
    Fluent SetImplementationType(const Core::Type* type) override;
    Fluent SetImplementationInstance(Core::Object instance) override;
    Fluent SetImplementationFactory(Factory factory) override;
    void Build() override;
};

// The implementation type is T, even when an instance of a more derived class is given.
template <class T>
class ServiceFluentDescriptor final : public FluentDescriptorBase,
                                      public IServiceFluentDescriptor<T>,
                                      public std::enable_shared_from_this<ServiceFluentDescriptor<T>> {
public:
    using Fluent = std::shared_ptr<IServiceFluentDescriptor<T>>;
    using Factory = typename IFluentImplementationFactory<IServiceFluentDescriptor<T>, std::shared_ptr<T>>::Factory;
    using IFluentGeneral<IServiceFluentDescriptor<T>>::BindTo;

    explicit ServiceFluentDescriptor(std::shared_ptr<IServiceContainer> container)
        : FluentDescriptorBase(std::move(container)) {}

    // The this-> is required because enable_shared_from_this<...> depends on T, and an unqualified
    // name is not looked up in a dependent base. The field lifetime needs no prefix, since
    // FluentDescriptorBase is not dependent.
    Fluent SetLifetime(ServiceLifetime value) override {
        lifetime = value;
        return this->shared_from_this();
    }
    Fluent BindTo(const Core::Type* abstractionType,
                  ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) override {
        AddBinding(abstractionType, bindingOptions);
        return this->shared_from_this();
    }
    void Apply() override { FluentDescriptorBase::Apply(); }
    // The parameter type makes the compiler reject an instance that is not a T; after the
    // conversion to Core::Object the base handles it like an untyped one.
    Fluent SetImplementationInstance(std::shared_ptr<T> instance) override {
        implementationInstance = Core::Object::From(std::move(instance));
        return this->shared_from_this();
    }
    // Wrapped once here, so every read of ImplementationFactory gives the same (equal) delegate.
    Fluent SetImplementationFactory(Factory factory) override {
        // The lambda holds its own copy of factory, so it does not depend on the caller's object
        // staying alive, and it boxes each typed result as a Core::Object. An empty factory must
        // become an empty ServiceFactory: a wrapper around it would count as a factory in the
        // checks and fail only when called.
        implementationFactory = factory ? ServiceFactory([factory](IServiceProvider& provider) {
            return Core::Object::From(factory(provider));
        })
                                        : ServiceFactory();
        return this->shared_from_this();
    }
    // Unlike the untyped builder, this never looks at the instance. A builder for Base given a
    // Derived object registers Base, so a second registration for Base would collide with it in
    // AddService.
    void Build() override {
        if (!implementationType) implementationType = Core::TypeOf<T>();
    }
};

}  // namespace Modules::General::Ioc
