// The container's contracts: registration, scope creation and the scope itself.
#pragma once

#include <memory>

#include "framework/ioc/IDisposable.h"
#include "framework/ioc/IServiceDescriptor.h"
#include "framework/ioc/IServiceProvider.h"

namespace Modules::General::Ioc {

class IServiceContainer;
class IServiceScope;

class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
    // A new scope: scoped registrations get one instance per scope; singletons stay shared.
    virtual std::shared_ptr<IServiceScope> CreateScope() = 0;
};

// Disposing a scope disposes the instances it captured, newest first; it then refuses requests.
class IServiceScope : public IServiceProvider, public IDisposable {
public:
    // The container that made the scope (its engine).
    virtual std::shared_ptr<IServiceContainer> ServiceContainer() = 0;
};

// Registration and lookup. After Dispose every operation but Count fails with ObjectDisposedException naming
// "IServiceContainer".
class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public IDisposable {
public:
    // Registrations, the three built-in ones (IServiceProvider, IServiceContainer, IServiceScopeFactory) included.
    virtual int Count() const = 0;
    // Copies the descriptor's values. A duplicate implementation type or an exclusivity conflict fails with
    // InvalidOperationException and leaves the registry as it was.
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
    // True when a registration equal to the descriptor (lifetime, type, instance, factory, bindings in order)
    // was removed. Instances already made stay cached in the scopes that made them.
    virtual bool RemoveService(const IServiceDescriptor& descriptor) = 0;
};

BREWDOCK_INTERFACE(IServiceScopeFactory, "Modules.General.Ioc", "IServiceScopeFactory") {}
BREWDOCK_INTERFACE(IServiceScope, "Modules.General.Ioc", "IServiceScope") {
    type.Implements<IServiceProvider>().Implements<IDisposable>();
}
BREWDOCK_INTERFACE(IServiceContainer, "Modules.General.Ioc", "IServiceContainer") {
    type.Implements<IServiceProvider>().Implements<IServiceScopeFactory>().Implements<IDisposable>();
}

}  // namespace Modules::General::Ioc
