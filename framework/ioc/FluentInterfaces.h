// The chained setters of the registration builders; each returns the builder's own fluent interface.
#pragma once

#include <memory>

#include "core/types/TypeOf.h"
#include "framework/ioc/IServiceDescriptor.h"

namespace Modules::General::Ioc {

template <class TFluentInterface>
class IFluentGeneral {
public:
    virtual ~IFluentGeneral() = default;

    virtual std::shared_ptr<TFluentInterface> SetLifetime(ServiceLifetime lifetime) = 0;
    // Appends the binding; binding one abstraction twice records it twice. ArgumentNullException for none.
    virtual std::shared_ptr<TFluentInterface> BindTo(
        const Core::Type* abstractionType, ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) = 0;
    // The abstraction is the call's own type argument.
    template <class TAbstraction>
    std::shared_ptr<TFluentInterface> BindTo(ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        return BindTo(Core::TypeOf<TAbstraction>(), bindingOptions);
    }
    // Completes the registration and adds the builder to its container, which copies its values now. Fails as
    // AddService does; a second Apply of the same builder fails as a duplicate implementation type.
    virtual void Apply() = 0;

    // The last lifetime set wins, so these override an earlier SetLifetime.
    void AsSingleton() { Finish(ServiceLifetime::Singleton); }
    void AsScoped() { Finish(ServiceLifetime::Scoped); }
    void AsTransient() { Finish(ServiceLifetime::Transient); }

private:
    void Finish(ServiceLifetime lifetime) {
        SetLifetime(lifetime);
        Apply();
    }
};

template <class TFluentInterface>
class IFluentImplementationType {
public:
    virtual ~IFluentImplementationType() = default;
    virtual std::shared_ptr<TFluentInterface> SetImplementationType(const Core::Type* implementationType) = 0;
    template <class TImplementation>
    std::shared_ptr<TFluentInterface> SetImplementationType() {
        return SetImplementationType(Core::TypeOf<TImplementation>());
    }
};

template <class TFluentInterface, class TServiceImplementation>
class IFluentImplementationInstance {
public:
    virtual ~IFluentImplementationInstance() = default;
    virtual std::shared_ptr<TFluentInterface> SetImplementationInstance(
        TServiceImplementation implementationInstance) = 0;
};

template <class TFluentInterface, class TServiceImplementation>
class IFluentImplementationFactory {
public:
    using Factory = Core::Delegate<TServiceImplementation(IServiceProvider&)>;
    virtual ~IFluentImplementationFactory() = default;
    virtual std::shared_ptr<TFluentInterface> SetImplementationFactory(Factory implementationFactory) = 0;
};

// IServiceFluentDescriptor<> names its implementation type; IServiceFluentDescriptor<T> registers T.
template <class T = void>
class IServiceFluentDescriptor : public IFluentGeneral<IServiceFluentDescriptor<T>>,
                                 public IFluentImplementationInstance<IServiceFluentDescriptor<T>, std::shared_ptr<T>>,
                                 public IFluentImplementationFactory<IServiceFluentDescriptor<T>, std::shared_ptr<T>> {
};

template <>
class IServiceFluentDescriptor<void>
    : public IFluentGeneral<IServiceFluentDescriptor<void>>,
      public IFluentImplementationType<IServiceFluentDescriptor<void>>,
      public IFluentImplementationInstance<IServiceFluentDescriptor<void>, Core::Object>,
      public IFluentImplementationFactory<IServiceFluentDescriptor<void>, Core::Object> {};

}  // namespace Modules::General::Ioc
