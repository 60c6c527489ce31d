// A service class the start-up queue can create by its configured name, and the fixed table of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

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

// A plain class made with its parameterless constructor, bound to TInterface (void: not registered). It cannot
// come from a template or an asset, so such an entry gives no instance. TService needs a type registration.
template <class TService, class TInterface = void>
InitQueueServiceClass PlainServiceClass(std::string name, std::string shortName, int order) {
    InitQueueServiceClass cls;
    cls.name = std::move(name);
    cls.shortName = std::move(shortName);
    cls.type = typeid(TService);
    if constexpr (std::is_void_v<TInterface>) {
        cls.attribute = InitQueueServiceAttribute(order);
    } else {
        cls.attribute = InitQueueServiceAttribute(order, Core::TypeOf<TInterface>());
    }
    cls.create = [](const ServiceSource& source) -> std::optional<CreatedService> {
        if (!source.serviceTemplate.empty() || !source.serviceAsset.empty()) return std::nullopt;
        auto service = std::make_shared<TService>();
        CreatedService created;
        created.instance = service;
        if constexpr (std::is_base_of_v<IInitializableService, TService>) created.initializable = service;
        if constexpr (!std::is_void_v<TInterface>) {
            created.registerInstance = SingletonRegistration<TInterface, TService>(service);
        }
        return created;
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
