// The registration builder of engine-object services: the instance is a template or asset loaded by resource path.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/errors/Exception.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "framework/ioc/EngineObjectTypes.h"
#include "framework/ioc/FluentDescriptorBase.h"
#include "framework/ioc/FluentInterfaces.h"

namespace Modules::General::Ioc {

template <class T>
class IEngineFluentDescriptor : public IFluentGeneral<IEngineFluentDescriptor<T>>,
                                public IFluentImplementationInstance<IEngineFluentDescriptor<T>, Engine::Ref<T>> {
public:
    using Fluent = std::shared_ptr<IEngineFluentDescriptor<T>>;
    virtual Fluent SetPathToResource(std::string pathToResource) = 0;
    // A loaded asset to use instead of loading one; a destroyed one is loaded again from the path.
    virtual Fluent SetReferenceToResource(Engine::Ref<T> referenceToResource) = 0;
    // Keep the asset loaded by the first request and use it for the later ones.
    virtual Fluent SetKeepReferenceToResource(bool keepReference) = 0;
    // True (the default): each request gets a new copy of the asset; false: the asset itself.
    virtual Fluent SetInstantiateOnDemand(bool instantiateOnBuild) = 0;
    // Drops the loading factory, so the instance given by SetImplementationInstance is what gets registered.
    virtual Fluent SetUseInstance() = 0;
};

// Registers a boxed Engine::Ref<T> under implementation type Engine::Ref<T> unless one is set; resolve it with
// GetEngineService<T>. The factory loads and instantiates through the engine, so it is resolved on the main
// thread only, as every engine call is.
template <class T>
class EngineFluentDescriptor final : public FluentDescriptorBase,
                                     public IEngineFluentDescriptor<T>,
                                     public std::enable_shared_from_this<EngineFluentDescriptor<T>> {
    static_assert(std::is_base_of_v<Engine::Object, T>, "T must be an engine object type.");

public:
    using Fluent = typename IEngineFluentDescriptor<T>::Fluent;
    using IFluentGeneral<IEngineFluentDescriptor<T>>::BindTo;

    explicit EngineFluentDescriptor(std::shared_ptr<IServiceContainer> container)
        : FluentDescriptorBase(std::move(container)), state(std::make_shared<ResourceState>()) {
        // The factory shares the builder's resource settings rather than the builder, so a registration never
        // points into a builder that has gone away.
        implementationFactory =
            ServiceFactory([resource = state](IServiceProvider&) { return CreateInstance(*resource); });
    }

    // The factory this builder registers: step 1 takes the kept reference, or loads the asset at the path (and
    // keeps it when asked); step 2 returns a new copy of it when instantiating, else the asset itself. A missing
    // asset gives absent, or, when instantiating, the engine's ArgumentException for a none original.
    Core::Object CreateInstance(IServiceProvider&) { return CreateInstance(*state); }

    Fluent SetPathToResource(std::string pathToResource) override {
        state->path = std::move(pathToResource);
        return this->shared_from_this();
    }
    Fluent SetReferenceToResource(Engine::Ref<T> referenceToResource) override {
        state->reference = std::move(referenceToResource);
        return this->shared_from_this();
    }
    Fluent SetKeepReferenceToResource(bool keepReference) override {
        state->shouldKeepReference = keepReference;
        return this->shared_from_this();
    }
    Fluent SetInstantiateOnDemand(bool instantiateOnBuild) override {
        state->shouldInstantiate = instantiateOnBuild;
        return this->shared_from_this();
    }
    Fluent SetUseInstance() override {
        implementationFactory = ServiceFactory();
        return this->shared_from_this();
    }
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
    Fluent SetImplementationInstance(Engine::Ref<T> instance) override {
        implementationInstance = instance ? Core::Object::Box(std::move(instance)) : Core::Object();
        return this->shared_from_this();
    }
    void Build() override {
        if (!implementationType) implementationType = Core::TypeOf<Engine::Ref<T>>();
    }

private:
    struct ResourceState {
        std::string path;
        Engine::Ref<T> reference;
        bool shouldKeepReference = false;
        bool shouldInstantiate = true;
    };

    static Core::Object CreateInstance(ResourceState& resource) {
        Engine::Ref<T> asset = resource.reference;
        if (!asset) {
            asset = Engine::Resources::Load<T>(resource.path);
            if (resource.shouldKeepReference) resource.reference = asset;
        }
        if (resource.shouldInstantiate) return Core::Object::Box(Instantiated(asset));
        return asset ? Core::Object::Box(asset) : Core::Object();
    }

    static Engine::Ref<T> Instantiated(const Engine::Ref<T>& asset) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return Engine::Instantiate(asset);
        } else if constexpr (std::is_base_of_v<Engine::Component, T>) {
            return Engine::Instantiate(asset);
        } else {
            throw Core::NotSupportedException("Only game objects and components can be instantiated.");
        }
    }

    std::shared_ptr<ResourceState> state;
};

class EngineFluentDescriptorExtensions {
public:
    EngineFluentDescriptorExtensions() = delete;

    template <class T>
    static std::shared_ptr<EngineFluentDescriptor<T>> CreateEngineService(
        std::shared_ptr<IServiceContainer> container) {
        return std::make_shared<EngineFluentDescriptor<T>>(std::move(container));
    }

    // The engine object registered under Engine::Ref<T>; none when nothing is, or when it has been destroyed.
    template <class T>
    static Engine::Ref<T> GetEngineService(IServiceProvider& provider) {
        const Core::Type* handleType = Core::TypeOf<Engine::Ref<T>>();
        Core::Object service = provider.GetService(handleType);
        if (!service || service.GetType() != handleType) return {};
        return service.Unbox<Engine::Ref<T>>();
    }
};

}  // namespace Modules::General::Ioc
