// A service class the start-up queue can create by its configured name, and the fixed table of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "framework/initialization/IInitializableService.h"
#include "framework/initialization/InitQueueServiceAttribute.h"
#include "framework/ioc/IServiceContainer.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"

namespace Modules::General::InitializationQueue {

// Where an instance comes from: a template path, a settings-asset path, or neither (the class's constructor).
struct ServiceSource {
    std::string serviceTemplate;
    std::string serviceAsset;
};

// One created service.
struct CreatedService {
    std::shared_ptr<void> instance;                        // the service object, as the events see it
    std::shared_ptr<IInitializableService> initializable;  // null: registered as soon as its turn comes
    // Registers the instance as a singleton under the attribute's interface; null when it names none.
    std::function<void(const std::shared_ptr<Ioc::IServiceContainer>&)> registerInstance;
};

struct InitQueueServiceClass {
    std::string name;       // assembly-qualified: full name with namespace, ", ", module name
    std::string shortName;  // for messages
    std::type_index type = typeid(void);
    std::optional<InitQueueServiceAttribute> attribute;  // absent: the class cannot take part
    // Gives no instance when the class cannot be made from the source.
    std::function<std::optional<CreatedService>(const ServiceSource&)> create;
};

// The registration of instance as TService bound to TInterface, as a singleton.
template <class TInterface, class TService>
std::function<void(const std::shared_ptr<Ioc::IServiceContainer>&)> SingletonRegistration(
    std::shared_ptr<TService> instance) {
    return [instance](const std::shared_ptr<Ioc::IServiceContainer>& container) {
        auto builder = Ioc::ServiceFluentDescriptorExtensions::CreateService<TService>(container);
        builder->SetImplementationInstance(instance);
        builder->template BindTo<TInterface>();
        builder->AsSingleton();
    };
}

namespace Detail {
// Gives the engine's error line for an entry whose template or asset path loads nothing.
void LogMissingSource(const std::string& shortName, const char* kind, const std::string& path);

// A service that is an engine object: the shared pointer does not own it (the engine does) but holds a handle, so
// an asset stays loaded while the container keeps the service.
template <class T>
std::shared_ptr<T> EngineOwned(const Engine::Ref<T>& object) {
    return std::shared_ptr<T>(object.Get(), [hold = object](T*) {});
}

template <class TService, class TInterface>
CreatedService Created(std::shared_ptr<TService> service) {
    CreatedService created;
    created.instance = service;
    if constexpr (std::is_base_of_v<IInitializableService, TService>) created.initializable = service;
    if constexpr (!std::is_void_v<TInterface>) {
        created.registerInstance = SingletonRegistration<TInterface, TService>(std::move(service));
    }
    return created;
}

// A scene-component service: a copy of the template, or a new object of its own; either survives scene loads.
template <class TService>
std::optional<Engine::Ref<TService>> MakeComponent(const ServiceSource& source, const std::string& shortName) {
    if (source.serviceTemplate.empty()) {
        Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create(shortName);
        Engine::Object::DontDestroyOnLoad(holder);
        return holder->AddComponent<TService>();
    }
    Engine::Ref<Engine::GameObject> original = Engine::Resources::Load<Engine::GameObject>(source.serviceTemplate);
    if (!original) {
        LogMissingSource(shortName, "template", source.serviceTemplate);
        return std::nullopt;
    }
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(original);
    if (!copy) return std::nullopt;
    Engine::Object::DontDestroyOnLoad(copy);
    return copy->GetComponent<TService>();
}
}  // namespace Detail

// The service class TService bound to TInterface (void: not registered), made from its configuration entry:
// - with a template (TService a scene component): a copy of the template that survives scene loads; the service
//   is the copy's TService component, and a copy without one gives no instance;
// - with an asset (TService an engine object, usually a settings asset): the asset loaded from that path as a
//   TService;
// - with neither: a new TService from its parameterless constructor (a scene component on an object of its own).
// A template or asset path that loads nothing logs an engine error naming it and gives no instance, so the queue
// skips the entry; so does a source the class cannot be made from. TService needs a type registration.
template <class TService, class TInterface = void>
InitQueueServiceClass ServiceClassFor(std::string name, std::string shortName, int order) {
    InitQueueServiceClass cls;
    cls.name = std::move(name);
    cls.shortName = std::move(shortName);
    cls.type = typeid(TService);
    if constexpr (std::is_void_v<TInterface>) {
        cls.attribute = InitQueueServiceAttribute(order);
    } else {
        cls.attribute = InitQueueServiceAttribute(order, Core::TypeOf<TInterface>());
    }
    cls.create = [shortName = cls.shortName](const ServiceSource& source) -> std::optional<CreatedService> {
        constexpr bool isComponent = std::is_base_of_v<Engine::Component, TService>;
        constexpr bool isAsset = std::is_base_of_v<Engine::Object, TService> && !isComponent;
        if (!source.serviceTemplate.empty() && !isComponent) return std::nullopt;
        if (!source.serviceAsset.empty() && source.serviceTemplate.empty()) {
            if constexpr (isAsset) {
                Engine::Ref<TService> asset = Engine::Resources::Load<TService>(source.serviceAsset);
                if (!asset) {
                    Detail::LogMissingSource(shortName, "asset", source.serviceAsset);
                    return std::nullopt;
                }
                return Detail::Created<TService, TInterface>(Detail::EngineOwned(asset));
            } else {
                return std::nullopt;
            }
        }
        if constexpr (isComponent) {
            std::optional<Engine::Ref<TService>> component = Detail::MakeComponent<TService>(source, shortName);
            if (!component || !*component) return std::nullopt;
            return Detail::Created<TService, TInterface>(Detail::EngineOwned(*component));
        } else if constexpr (isAsset) {
            if constexpr (std::is_base_of_v<Engine::ScriptableObject, TService>) {
                return Detail::Created<TService, TInterface>(
                    Detail::EngineOwned(Engine::ScriptableObject::CreateInstance<TService>()));
            } else {
                return std::nullopt;
            }
        } else {
            return Detail::Created<TService, TInterface>(std::make_shared<TService>());
        }
    };
    return cls;
}

// The fixed table of service classes compiled into the program: configured names are looked up here, never
// loaded. RegisterKnownServices fills it explicitly at start-up; nothing registers itself.
class ServiceClassRegistry {
public:
    ServiceClassRegistry() = delete;

    // Adds the framework's own service classes (the scheduler); later calls add nothing twice.
    static void RegisterKnownServices();
    // Adds or replaces the class of that name.
    static void Register(InitQueueServiceClass serviceClass);
    static std::optional<InitQueueServiceClass> Find(const std::string& name);
    static std::optional<InitQueueServiceClass> Find(std::type_index type);

    static void ResetForTests();
};

}  // namespace Modules::General::InitializationQueue
