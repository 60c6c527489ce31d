// The static hub of the program-wide service container: registration shortcuts, lookups and cached getters.
#pragma once

#include <memory>
#include <type_traits>

#include "framework/ioc/EngineFluentDescriptor.h"
#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"

namespace Modules::General {

class IStatisticsManager;

namespace Abstraction {
class IAdvertisingManager;
class IAbTestService;
class IAdvertisingManagerSettings;
class IAtTrackingManager;
class IAnalyticsManager;
class IAnalyticsProcessor;
class IAnalyticsManagerSettings;
class INotificationManager;
class IPrivacyManager;
class ISystemPopupService;
class IEventsSamplingService;
namespace Privacy {
class IPrivacyPopupContentTexts;
}  // namespace Privacy
}  // namespace Abstraction

// Always written with its namespace: the game has a hub of its own named Services.
//
// The container is made on first use with the default options and is never disposed or destroyed (it outlives
// static destruction). Everything here may be called from any thread. Registration errors of the container
// reach the caller unchanged.
class Services {
public:
    Services() = delete;

    static std::shared_ptr<Ioc::IServiceContainer> Container();

    // The instance bound to T, or null; never fails for a missing service.
    template <class T>
    static std::shared_ptr<T> GetService() {
        return Container()->Resolve<T>();
    }
    // InvalidOperationException "There is no service of type '{0}'." when nothing answers.
    template <class T>
    static std::shared_ptr<T> GetRequiredService() {
        return Container()->ResolveRequired<T>();
    }

    // Builders of TService bound to TInterface (option None), not yet registered: finish with AsSingleton(),
    // AsScoped(), AsTransient() or Apply(). TService is the implementation type, so it can be registered once.
    template <class TInterface, class TService>
    static std::shared_ptr<Ioc::ServiceFluentDescriptor<TService>> CreateService() {
        auto builder = Ioc::ServiceFluentDescriptorExtensions::CreateService<TService>(Container());
        builder->template BindTo<TInterface>();
        return builder;
    }
    template <class TInterface, class TService>
    static std::shared_ptr<Ioc::ServiceFluentDescriptor<TService>> CreateService(std::shared_ptr<TService> instance) {
        static_assert(std::is_base_of_v<TInterface, TService> || std::is_same_v<TInterface, TService>,
                      "TService must derive from or implement TInterface.");
        auto builder = Ioc::ServiceFluentDescriptorExtensions::CreateService<TService>(Container());
        builder->SetImplementationInstance(std::move(instance));
        builder->template BindTo<TInterface>();
        return builder;
    }
    // Null, and nothing built, when the instance is not a TService.
    template <class TInterface, class TService>
    requires(!std::is_same_v<TInterface, TService>) static std::shared_ptr<
        Ioc::ServiceFluentDescriptor<TService>> CreateService(std::shared_ptr<TInterface> instance) {
        auto service = std::dynamic_pointer_cast<TService>(std::move(instance));
        if (!service) return nullptr;
        return CreateService<TInterface, TService>(std::move(service));
    }

    template <class TInterface, class TService>
    static void CreateServiceScoped() {
        CreateService<TInterface, TService>()->AsScoped();
    }
    // TService made by its constructor, once.
    template <class TInterface, class TService>
    static void CreateServiceSingleton() {
        CreateService<TInterface, TService>()->AsSingleton();
    }
    template <class TInterface, class TService>
    static void CreateServiceSingleton(std::shared_ptr<TService> instance) {
        CreateService<TInterface, TService>(std::move(instance))->AsSingleton();
    }
    // Registers nothing, silently, when the instance is not a TService.
    template <class TInterface, class TService>
    requires(!std::is_same_v<TInterface, TService>) static void CreateServiceSingleton(
        std::shared_ptr<TInterface> instance) {
        if (auto builder = CreateService<TInterface, TService>(std::move(instance))) builder->AsSingleton();
    }

    template <class T>
    static std::shared_ptr<Ioc::EngineFluentDescriptor<T>> CreateEngineService() {
        return Ioc::EngineFluentDescriptorExtensions::CreateEngineService<T>(Container());
    }
    // An engine builder of the given object bound to TInterface (Engine::Ref<TService> to resolve it with
    // GetEngineService), registering the object itself; not yet registered.
    template <class TInterface, class TService>
    static std::shared_ptr<Ioc::EngineFluentDescriptor<TService>> CreateEngineService(Engine::Ref<TService> instance) {
        auto builder = CreateEngineService<TService>();
        builder->template BindTo<TInterface>();
        builder->SetInstantiateOnDemand(false);
        builder->SetImplementationInstance(std::move(instance));
        builder->SetUseInstance();
        return builder;
    }

    // Cached getters: null while nothing is bound (asked again next time); the first instance found stays
    // cached for the rest of the process, even if a later registration answers for the same interface.
    static std::shared_ptr<Abstraction::IAdvertisingManager> AdvertisingManager();
    static std::shared_ptr<Abstraction::IAbTestService> AbTestService();
    static std::shared_ptr<Abstraction::IAdvertisingManagerSettings> AdvertisingManagerSettings();
    static std::shared_ptr<IStatisticsManager> StatisticsManager();
    static std::shared_ptr<Abstraction::IAtTrackingManager> AtTrackingManager();
    static std::shared_ptr<Abstraction::IAnalyticsManager> AnalyticsManager();
    static std::shared_ptr<Abstraction::IAnalyticsProcessor> AnalyticsProcessor();
    static std::shared_ptr<Abstraction::IAnalyticsManagerSettings> AnalyticsManagerSettings();
    static std::shared_ptr<Abstraction::INotificationManager> NotificationManager();
    static std::shared_ptr<Abstraction::IPrivacyManager> PrivacyManager();
    static std::shared_ptr<Abstraction::Privacy::IPrivacyPopupContentTexts> PrivacyPopupContentTexts();
    static std::shared_ptr<Abstraction::ISystemPopupService> SystemPopupService();
    static std::shared_ptr<Abstraction::IEventsSamplingService> EventsSamplingService();

    // Test-only: a fresh container (the old one is released, not disposed) and empty getter caches. Not safe
    // while other threads use the hub.
    static void ResetForTests();
};

}  // namespace Modules::General
