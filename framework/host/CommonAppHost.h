// The application host: starts its plug-ins layer by layer, then forwards launch, resume, pause and quit.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "core/types/TypeOf.h"
#include "engine/objects/Ref.h"
#include "framework/host/AppHostPluginsHub.h"
#include "framework/host/AppLifecycleDispatcher.h"
#include "framework/host/IAppHost.h"

namespace Modules::Quarrin::Host {

class CommonAppHostBehaviour;

// Make hosts through Create so that the host can register itself in its container as IAppHost.
class CommonAppHost : public IAppHost, public std::enable_shared_from_this<CommonAppHost> {
public:
    std::shared_ptr<General::Ioc::IServiceContainer> ServiceContainer() const override { return serviceContainer; }
    std::shared_ptr<General::Ioc::IEventAggregator> EventAggregator() const override { return eventAggregator; }
    IAppLifecycleDispatcher& AppLifecycleDispatcher() override { return *appLifecycleDispatcher; }
    std::shared_ptr<Storage::IStorageService> StorageService() override;
    // Attaches the host, runs the platform part, configures then runs each chunk of plug-ins (highest layer
    // first, strictly one after another), then launches.
    Core::Task<> RunAsync() override;

    // What the host's scene component drives: the application paused (true) or resumed (false), and quit.
    void ProcessApplicationPause(bool paused);
    // Every handler's OnAppQuit runs; errors come afterwards as one AggregateException.
    void ProcessQuit();
    bool IsLaunched() const { return isLaunched; }
    bool IsPaused() const { return isPaused; }
    // The component on the scene object "QuarrinAppHost" made by RunAsync; none before.
    const Engine::Ref<CommonAppHostBehaviour>& AppHostBehaviour() const { return appHostBehaviour; }

    // Subscribing and unsubscribing are safe from any thread. A raise calls a snapshot in subscription order: a
    // handler subscribed during it runs from the next raise; an exception from one ends that raise.
    Core::Event<> AppLaunch, AppResume, AppPause, AppQuit;

protected:
    CommonAppHost(std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer,
                  std::shared_ptr<General::Ioc::IEventAggregator> eventAggregator,
                  std::shared_ptr<Host::AppLifecycleDispatcher> appLifecycleDispatcher,
                  std::shared_ptr<AppHostPluginsHub> plugins);
    // Registers the new host in its container; called by the subclasses' Create.
    void RegisterInContainer();

    virtual Core::Task<> RunAsyncImpl() = 0;
    virtual void OnAppLaunch() { AppLaunch.Raise(); }
    virtual void OnAppResume() { AppResume.Raise(); }
    virtual void OnAppPause() { AppPause.Raise(); }
    virtual void OnAppQuit() { AppQuit.Raise(); }

private:
    void ProcessLaunch();
    void ProcessResume();
    void ProcessPause();

    std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer;
    std::shared_ptr<General::Ioc::IEventAggregator> eventAggregator;
    std::shared_ptr<Host::AppLifecycleDispatcher> appLifecycleDispatcher;
    std::shared_ptr<AppHostPluginsHub> plugins;
    std::shared_ptr<Storage::IStorageService> storageService;
    Engine::Ref<CommonAppHostBehaviour> appHostBehaviour;
    bool isLaunched = false;
    bool isPaused = true;
};

// Starts the platform's Java host class.
class CommonAppHostAndroid : public CommonAppHost {
public:
    static std::shared_ptr<CommonAppHostAndroid> Create(
        std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer,
        std::shared_ptr<General::Ioc::IEventAggregator> eventAggregator,
        std::shared_ptr<Host::AppLifecycleDispatcher> appLifecycleDispatcher,
        std::shared_ptr<AppHostPluginsHub> plugins);

protected:
    using CommonAppHost::CommonAppHost;
    Core::Task<> RunAsyncImpl() override;
};

// No platform part.
class CommonAppHostDummy : public CommonAppHost {
public:
    static std::shared_ptr<CommonAppHostDummy> Create(
        std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer,
        std::shared_ptr<General::Ioc::IEventAggregator> eventAggregator,
        std::shared_ptr<Host::AppLifecycleDispatcher> appLifecycleDispatcher,
        std::shared_ptr<AppHostPluginsHub> plugins);

protected:
    using CommonAppHost::CommonAppHost;
    Core::Task<> RunAsyncImpl() override { return Core::Task<>::CompletedTask(); }
};

BREWDOCK_INTERFACE(IAppHost, "Modules.Quarrin", "IAppHost") {}
BREWDOCK_CLASS(CommonAppHost, "Modules.Quarrin", "CommonAppHost") { type.Implements<IAppHost>(); }

class AppHostBuilderExtension {
public:
    AppHostBuilderExtension() = delete;
    static Core::Task<> BuildAndRunAsync(IAppHostBuilder& builder);
    static Core::Task<> BuildAndRunAsync(IAppHostBuilder& builder, std::shared_ptr<IAppLifecycleHandler> handler);
    // A task that completes normally once the run ends, after logging "Thread Id = {0}" and any error of the run
    // on the calling thread's context.
    static Core::Task<> ApplyEngineExceptionLogger(Core::Task<> task);
};

}  // namespace Modules::Quarrin::Host
