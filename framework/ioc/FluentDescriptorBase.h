// What every registration builder shares: its container, its bindings and the values it will register.
#pragma once

#include <memory>
#include <vector>

#include "framework/ioc/IServiceContainer.h"

namespace Modules::General::Ioc {

// A builder is itself the descriptor its Apply adds. Builders live in a shared_ptr (their setters return it)
// and are meant for one thread at a time.
class FluentDescriptorBase : public IServiceDescriptor {
public:
    ServiceLifetime Lifetime() const override { return lifetime; }
    const Core::Type* ImplementationType() const override { return implementationType; }
    // A new copy on every read.
    std::vector<ServiceBinding> Bindings() const override { return abstractions; }
    Core::Object ImplementationInstance() const override { return implementationInstance; }
    ServiceFactory ImplementationFactory() const override { return implementationFactory; }

    // Fills in what the builder's kind implies (the implementation type) just before Apply registers it.
    virtual void Build() = 0;
    // Build, then container->AddService(*this).
    virtual void Apply();

    const std::shared_ptr<IServiceContainer>& Container() const noexcept { return container; }

protected:
    // ArgumentNullException("container") without one.
    explicit FluentDescriptorBase(std::shared_ptr<IServiceContainer> container);
    void AddBinding(const Core::Type* abstractionType, ServiceBindingOptions bindingOptions);

    std::shared_ptr<IServiceContainer> container;
    std::vector<ServiceBinding> abstractions;
    ServiceLifetime lifetime = ServiceLifetime::Singleton;
    const Core::Type* implementationType = nullptr;
    Core::Object implementationInstance;
    ServiceFactory implementationFactory;
};

}  // namespace Modules::General::Ioc
