// The host's run sequence and its launch, resume, pause and quit processing.
#include "framework/host/CommonAppHost.h"

#include <exception>
#include <sstream>
#include <thread>
#include <vector>

#include "android/java/JavaClass.h"
#include "android/java/JavaVM.h"
#include "android/quarrin/AppHostClass.h"
#include "core/errors/Exception.h"
#include "core/tasks/SynchronizationContext.h"
#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "framework/host/AppHost.h"
#include "framework/host/CommonAppHostBehaviour.h"
#include "framework/ioc/IServiceContainer.h"
#include "framework/ioc/ServiceDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtension.h"
#include "framework/storage/StorageServiceBase.h"
#include "framework/storage/StorageServicePlugin.h"

namespace Modules::Quarrin::Host {

// Drives a host from start to quit. RunAsync attaches the host, creates its scene component, runs
// the platform part and then the plug-ins, and ends in the launch; from then on the component's
// callbacks drive pause, resume and quit. The flags isLaunched and isPaused guard each transition,
// so repeated or early calls do nothing. On launch and resume the dispatcher's handlers run before
// the host's own event, on pause and quit after it and in reverse order. The Create functions
// build a host and register it in its container, and the builder extensions run one with error
// logging.
CommonAppHost::CommonAppHost(std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer,
                             std::shared_ptr<General::Ioc::IEventAggregator> eventAggregator,
                             std::shared_ptr<Host::AppLifecycleDispatcher> appLifecycleDispatcher,
                             std::shared_ptr<AppHostPluginsHub> plugins)
    : serviceContainer(std::move(serviceContainer)),
      eventAggregator(std::move(eventAggregator)),
      appLifecycleDispatcher(std::move(appLifecycleDispatcher)),
      plugins(std::move(plugins)) {}

// Copies of this handle do not extend the host's life either, so whoever resolves IAppHost from
// the container must not use it after the host is gone.
void CommonAppHost::RegisterInContainer() {
    // The host owns its container, so the container gets a non-owning handle to the host: an owning one would
    // make the two keep each other alive for ever.
    std::shared_ptr<CommonAppHost> self(std::shared_ptr<void>(), this);
    General::Ioc::ServiceDescriptorExtensions::AddSingletonService<CommonAppHost, IAppHost>(
        *serviceContainer, std::move(self), General::Ioc::ServiceBindingOptions::Exclusive);
}

// The first service found is kept for the host's lifetime, so a later registration in the
// container does not replace it. A lookup that throws stores nothing, and the next call tries
// again.
std::shared_ptr<Storage::IStorageService> CommonAppHost::StorageService() {
    if (!storageService) {
        storageService =
            General::Ioc::ServiceProviderExtension::GetRequiredService<Storage::IStorageService>(*serviceContainer);
    }
    return storageService;
}

Core::Task<> CommonAppHost::RunAsync() {
    // Requires a host owned by a shared_ptr, as Create makes it. The copy lives in the coroutine's
    // frame and keeps the host alive across every co_await, even when the caller drops its own
    // pointer.
    auto self = shared_from_this();
    // Comes before the scene object is made, so a second host is refused without leaving an object
    // behind.
    AppHost::AttachAppHost(self);
    auto hostObject = Engine::GameObject::Create("QuarrinAppHost");
    appHostBehaviour = hostObject->AddComponent<CommonAppHostBehaviour>();
    // The component becomes an owner of the host until its OnDestroy gives the pointer up and
    // quits.
    appHostBehaviour->SetAppHost(self);
    // Without this a scene change would destroy the object, and its OnDestroy would quit the host.
    Engine::Object::DontDestroyOnLoad(hostObject);
    co_await RunAsyncImpl();
    for (const auto& chunk : plugins->Chunks()) {
        // A copy: a plug-in may change the hub while it is configured.
        auto chunkPlugins = chunk->Plugins();
        // Two loops, so every plug-in of the layer is configured before the first of them runs. A
        // layer finishes both before the next lower one is configured: Internal (100) is running
        // before PreApplication (10) is configured.
        for (const auto& plugin : chunkPlugins) co_await plugin->ConfigureAsync(*this);
        for (const auto& plugin : chunkPlugins) co_await plugin->RunAsync(*this);
    }
    // Reached only when every step above succeeded; an exception from a plug-in leaves the host
    // unlaunched.
    ProcessLaunch();
}

void CommonAppHost::ProcessLaunch() {
    if (isLaunched) return;
    isLaunched = true;
    appLifecycleDispatcher->DispatchForward([](IAppLifecycleHandler& handler) { handler.OnAppLaunch(); });
    OnAppLaunch();
    // isPaused starts as true, so this first resume passes its guard and handlers see a launch
    // followed by a resume.
    ProcessResume();
}

void CommonAppHost::ProcessResume() {
    // Before the launch this returns at once, so an early resume from the engine cannot overtake
    // OnAppLaunch.
    if (!isLaunched || !isPaused) return;
    isPaused = false;
    appLifecycleDispatcher->DispatchForward([](IAppLifecycleHandler& handler) { handler.OnAppResume(); });
    OnAppResume();
}

void CommonAppHost::ProcessPause() {
    if (!isLaunched || isPaused) return;
    // Set before the callbacks, so a pause requested from inside one returns at once.
    isPaused = true;
    OnAppPause();
    appLifecycleDispatcher->DispatchBackward([](IAppLifecycleHandler& handler) { handler.OnAppPause(); });
}

void CommonAppHost::ProcessApplicationPause(bool paused) {
    if (paused) {
        ProcessPause();
    } else {
        ProcessResume();
    }
}

void CommonAppHost::ProcessQuit() {
    if (!isLaunched) return;
    std::vector<std::exception_ptr> errors;
    try {
        // Does nothing when already paused; otherwise handlers get their pause before the quit.
        ProcessPause();
    } catch (...) {
        // A failing pause must not keep the quit handlers from running.
        errors.push_back(std::current_exception());
    }
    try {
        OnAppQuit();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
    appLifecycleDispatcher->DispatchBackward([&errors](IAppLifecycleHandler& handler) {
        // Caught per handler, because an exception leaving the step would end the walk and skip
        // the remaining handlers.
        try {
            handler.OnAppQuit();
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    });
    // Lowered after the handlers, which therefore still see a launched host; a later quit returns
    // at the first check.
    isLaunched = false;
    AppHost::DetachAppHost(this);
    // Thrown last, so the host is already detached when the caller sees the errors.
    if (!errors.empty()) throw Core::AggregateException(std::move(errors));
}

std::shared_ptr<CommonAppHostAndroid> CommonAppHostAndroid::Create(
    std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer,
    std::shared_ptr<General::Ioc::IEventAggregator> eventAggregator,
    std::shared_ptr<Host::AppLifecycleDispatcher> appLifecycleDispatcher, std::shared_ptr<AppHostPluginsHub> plugins) {
    std::shared_ptr<CommonAppHostAndroid> host(
        new CommonAppHostAndroid(std::move(serviceContainer), std::move(eventAggregator),
                                 std::move(appLifecycleDispatcher), std::move(plugins)));
    host->RegisterInContainer();
    return host;
}

Core::Task<> CommonAppHostAndroid::RunAsyncImpl() {
    // JNI calls need a thread attached to the Java VM, so this precedes the class lookup.
    Android::JavaVM::AttachCurrentThread();
    auto appHostClass = Android::JavaClassLoader::FindClass(Android::Quarrin::AppHostClassName);
    appHostClass->CallStatic("run", {}, "V");
    return Core::Task<>::CompletedTask();
}

std::shared_ptr<CommonAppHostDummy> CommonAppHostDummy::Create(
    std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer,
    std::shared_ptr<General::Ioc::IEventAggregator> eventAggregator,
    std::shared_ptr<Host::AppLifecycleDispatcher> appLifecycleDispatcher, std::shared_ptr<AppHostPluginsHub> plugins) {
    std::shared_ptr<CommonAppHostDummy> host(
        new CommonAppHostDummy(std::move(serviceContainer), std::move(eventAggregator),
                               std::move(appLifecycleDispatcher), std::move(plugins)));
    host->RegisterInContainer();
    return host;
}

Core::Task<> AppHostBuilderExtension::BuildAndRunAsync(IAppHostBuilder& builder) {
    return ApplyEngineExceptionLogger(builder.Build()->RunAsync());
}

Core::Task<> AppHostBuilderExtension::BuildAndRunAsync(IAppHostBuilder& builder,
                                                       std::shared_ptr<IAppLifecycleHandler> handler) {
    // Added before the run starts, so the handler also receives the launch.
    builder.AddAppLifecycleHandler(std::move(handler));
    return BuildAndRunAsync(builder);
}

// The continuation logs the error without rethrowing, so awaiting the returned task does not tell
// the caller that the run failed.
Core::Task<> AppHostBuilderExtension::ApplyEngineExceptionLogger(Core::Task<> task) {
    return task.ContinueWith(
        [](Core::Task<> finished) {
            std::ostringstream threadId;
            threadId << std::this_thread::get_id();
            Engine::Debug::Log("Thread Id = " + threadId.str());
            if (finished.IsFaulted()) Engine::Debug::LogException(finished.SharedState()->Error());
        },
        Core::SynchronizationContext::Current());
}

}  // namespace Modules::Quarrin::Host
