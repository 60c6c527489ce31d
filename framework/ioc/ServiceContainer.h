// The public container: checks its options and forwards every operation to its engine.
#pragma once

#include <memory>

#include "framework/ioc/ServiceProviderEngine.h"

namespace Modules::General::Ioc {

// Resolving IServiceProvider, IServiceContainer or IServiceScopeFactory gives the engine, which offers the same
// operations. Instances a singleton keeps of the engine (constructor parameters of those types) form a cycle
// with it that only Dispose breaks.
class ServiceContainer final : public IServiceContainer {
public:
    // Absent options mean ServiceContainerOptions::Default(). NotSupportedException "Mode" for a mode other
    // than RuntimeMultiThread.
    explicit ServiceContainer(std::shared_ptr<ServiceContainerOptions> options = nullptr);

    int Count() const override { return engine->Count(); }
    void AddService(const IServiceDescriptor& descriptor) override { engine->AddService(descriptor); }
    bool RemoveService(const IServiceDescriptor& descriptor) override { return engine->RemoveService(descriptor); }
    Core::Object GetService(const Core::Type* serviceType) override { return engine->GetService(serviceType); }
    std::shared_ptr<IServiceScope> CreateScope() override { return engine->CreateScope(); }
    void Dispose() override { engine->Dispose(); }

    const std::shared_ptr<ServiceProviderEngine>& Engine() const noexcept { return engine; }

private:
    static std::shared_ptr<ServiceContainerOptions> CheckedOptions(std::shared_ptr<ServiceContainerOptions> options);

    std::shared_ptr<ServiceProviderEngine> engine;
};

BREWDOCK_CLASS(ServiceContainer, "Modules.General.Ioc", "ServiceContainer") {
    type.Implements<IServiceContainer>()
        .Implements<IServiceProvider>()
        .Implements<IServiceScopeFactory>()
        .Implements<IDisposable>();
}

}  // namespace Modules::General::Ioc
