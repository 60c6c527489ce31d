/*
 * Runs hosts built by CommonAppHostBuilder through their lifecycle and checks what plug-ins and
 * handlers get to see. The recording classes write a line into a shared Log for each call, so the
 * order rules are tested by comparing that Log as a whole. Control runs from the builder to
 * RunAsync, which configures and runs plug-ins and then launches and resumes handlers, and on to
 * ProcessApplicationPause and ProcessQuit. AppHost holds one active host at a time, so the fixture
 * releases it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "android/quarrin/AppHostClass.h"
#include "android/quarrin/StorageServiceClass.h"
#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "framework/host/AppHost.h"
#include "framework/host/CommonAppHost.h"
#include "framework/host/CommonAppHostBehaviour.h"
#include "framework/host/CommonAppHostBuilder.h"
#include "framework/ioc/IServiceContainer.h"
#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceDescriptorExtensions.h"
#include "framework/storage/InMemoryKeyValueStorage.h"
#include "framework/storage/JsonTextSerializer.h"
#include "framework/storage/KeyValueDataSource.h"
#include "framework/storage/StorageServiceBase.h"
#include "framework/storage/StorageServicePlugin.h"
#include "tests/framework/storage/DataSourceTestSupport.h"

using namespace Modules::Quarrin::Host;

namespace {

using Log = std::vector<std::string>;

// Plug-in that logs its calls and finishes at once. The returned tasks are already completed, so
// RunAsync of the host can complete before it returns and the tests need not wait.
class RecordingPlugin : public IAppHostPlugin {
public:
    RecordingPlugin(std::string name, AppHostLayer layer, Log& log) : name(std::move(name)), layer(layer), log(log) {}
    AppHostLayer Layer() const override { return layer; }
    void Setup(IAppHostBuilder&) override {}
    Core::Task<> ConfigureAsync(IAppHost&) override {
        log.push_back("configure " + name);
        return Core::Task<>::CompletedTask();
    }
    Core::Task<> RunAsync(IAppHost&) override {
        log.push_back("run " + name);
        return Core::Task<>::CompletedTask();
    }

private:
    std::string name;
    AppHostLayer layer;
    // A reference: the test's Log must outlive the plug-in, so tests declare it ahead of the
    // builder or hub.
    Log& log;
};
// Distinct classes: the hub keeps one plug-in per class.
struct PluginA : RecordingPlugin {
    using RecordingPlugin::RecordingPlugin;
};
struct PluginB : RecordingPlugin {
    using RecordingPlugin::RecordingPlugin;
};
struct PluginC : RecordingPlugin {
    using RecordingPlugin::RecordingPlugin;
};
struct PluginD : RecordingPlugin {
    using RecordingPlugin::RecordingPlugin;
};
// Derived from a class that may be registered too, to tell a match by exact class from a match by
// base class.
struct PluginASub : PluginA {
    using PluginA::PluginA;
};

// Handler that logs its calls under its name. Two switches let a test interfere: failOnQuit makes
// quit throw, and onLaunch runs code in the middle of the launch round.
class RecordingHandler : public IAppLifecycleHandler {
public:
    RecordingHandler(std::string name, Log& log) : name(std::move(name)), log(log) {}
    void OnAppLaunch() override { Record("launch"); }
    void OnAppResume() override { Record("resume"); }
    void OnAppPause() override { Record("pause"); }
    void OnAppQuit() override {
        Record("quit");
        // Thrown after the entry is logged, so the log shows that a failing handler was reached.
        if (failOnQuit) throw std::runtime_error("quit " + name);
    }
    bool failOnQuit = false;
    std::function<void()> onLaunch;

private:
    void Record(const std::string& what) {
        log.push_back(what + " " + name);
        // Logged first, so whatever onLaunch does comes after this handler's own entry; an empty
        // function is skipped.
        if (what == "launch" && onLaunch) onLaunch();
    }
    std::string name;
    Log& log;
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { Android::Quarrin::DefineAppHostClass(); }
    void TearDown() override {
        // Several tests end with their host still active. Left attached, it would block the next
        // one with "Another application host is already active."
        if (auto current = AppHost::Instance()) AppHost::DetachAppHost(current.get());
    }
};

std::shared_ptr<CommonAppHost> BuildHost(CommonAppHostBuilder& builder) {
    return std::dynamic_pointer_cast<CommonAppHost>(builder.Build());
}

}  // namespace

TEST_F(HostTest, PluginsConfigureThenRunPerLayerHighestFirstThenHandlersLaunchAndResume) {
    Log log;
    CommonAppHostBuilder builder;
    // Added from the lowest layer to the highest, the reverse of the expected order, so insertion
    // order alone cannot pass.
    builder.AddPlugin(std::make_shared<PluginA>("0", AppHostLayer::Application, log));
    builder.AddPlugin(std::make_shared<PluginB>("90 first", AppHostLayer::PostInternal, log));
    builder.AddPlugin(std::make_shared<PluginC>("90 second", AppHostLayer::PostInternal, log));
    builder.AddPlugin(std::make_shared<PluginD>("100", AppHostLayer::Internal, log));
    builder.AddAppLifecycleHandler(std::make_shared<RecordingHandler>("H", log));
    auto host = BuildHost(builder);
    auto run = host->RunAsync();
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // Within a layer all plug-ins are configured before the first one runs, in the order added;
    // the next layer starts after that.
    EXPECT_EQ(log, (Log{"configure 100", "run 100", "configure 90 first", "configure 90 second", "run 90 first",
                        "run 90 second", "configure 0", "run 0", "launch H", "resume H"}));
    EXPECT_EQ(AppHost::Instance(), host);
    EXPECT_TRUE(host->IsLaunched());
    EXPECT_FALSE(host->IsPaused());
}

TEST_F(HostTest, HandlersByLayerDescendingAndOrderAscendingReversedForPauseAndQuit) {
    Log log;
    CommonAppHostBuilder builder;
    auto host = BuildHost(builder);
    auto& dispatcher = host->AppLifecycleDispatcher();
    // No layer or order given: C still launches last, so its default layer lies below
    // PostInternal.
    AppLifecycleDispatcherExtensions::Add(dispatcher, std::make_shared<RecordingHandler>("C", log));
    AppLifecycleDispatcherExtensions::Add(dispatcher, std::make_shared<RecordingHandler>("B", log),
                                          AppHostLayer::PostInternal, 5);
    // Added last but first to launch: -1000 comes before 5 in the same layer.
    AppLifecycleDispatcherExtensions::Add(dispatcher, std::make_shared<RecordingHandler>("A", log),
                                          AppHostLayer::PostInternal, -1000);
    host->ProcessApplicationPause(true);  // before launch: nothing
    host->ProcessQuit();                  // before launch: nothing
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(host->RunAsync().IsCompletedSuccessfully());
    host->ProcessApplicationPause(false);  // not paused: nothing
    host->ProcessApplicationPause(true);
    host->ProcessApplicationPause(false);
    // The host is not paused now, so quitting sends the pause round first and then the quit round.
    host->ProcessQuit();
    EXPECT_EQ(log, (Log{"launch A", "launch B", "launch C", "resume A", "resume B", "resume C", "pause C", "pause B",
                        "pause A", "resume A", "resume B", "resume C", "pause C", "pause B", "pause A", "quit C",
                        "quit B", "quit A"}));
    EXPECT_EQ(AppHost::Instance(), nullptr);
}

TEST_F(HostTest, HandlerAddedDuringLaunchMissesItButGetsTheResume) {
    Log log;
    CommonAppHostBuilder builder;
    auto host = BuildHost(builder);
    auto first = std::make_shared<RecordingHandler>("first", log);
    auto late = std::make_shared<RecordingHandler>("late", log);
    // Adds the second handler from within the launch round, which goes on with the handlers it
    // started with. The resume round begins later and includes it.
    first->onLaunch = [&] { AppLifecycleDispatcherExtensions::Add(host->AppLifecycleDispatcher(), late); };
    AppLifecycleDispatcherExtensions::Add(host->AppLifecycleDispatcher(), first);
    EXPECT_EQ(host->AppLifecycleDispatcher().Count(), 1);
    ASSERT_TRUE(host->RunAsync().IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"launch first", "resume first", "resume late"}));
}

TEST_F(HostTest, QuitRunsEveryHandlerAndAggregatesTheirErrors) {
    Log log;
    CommonAppHostBuilder builder;
    auto host = BuildHost(builder);
    auto a = std::make_shared<RecordingHandler>("A", log);
    auto b = std::make_shared<RecordingHandler>("B", log);
    auto c = std::make_shared<RecordingHandler>("C", log);
    // The failing handlers surround B, so B's entry proves that the round continues past an error.
    a->failOnQuit = c->failOnQuit = true;
    for (auto& handler : {a, b, c}) AppLifecycleDispatcherExtensions::Add(host->AppLifecycleDispatcher(), handler);
    ASSERT_TRUE(host->RunAsync().IsCompletedSuccessfully());
    log.clear();
    try {
        host->ProcessQuit();
        FAIL();
    } catch (const Core::AggregateException& error) {
        ASSERT_EQ(error.InnerExceptions().size(), 2u);
        // Errors are collected in the order of the quit round, which is the reverse of adding: C
        // before A.
        EXPECT_EQ(Core::DescribeException(error.InnerExceptions()[0]), "quit C");
        EXPECT_EQ(Core::DescribeException(error.InnerExceptions()[1]), "quit A");
    }
    EXPECT_EQ(log, (Log{"pause C", "pause B", "pause A", "quit C", "quit B", "quit A"}));
    // The host is detached even though ProcessQuit throws.
    EXPECT_EQ(AppHost::Instance(), nullptr);
}

TEST_F(HostTest, DispatcherIgnoresASecondDescriptorOfTheSameHandler) {
    Log log;
    AppLifecycleDispatcher dispatcher;
    auto handler = std::make_shared<RecordingHandler>("A", log);
    auto first = AppLifecycleDispatcherExtensions::Add(dispatcher, handler);
    // A new descriptor with another argument, but the same handler object; that object decides
    // whether it counts as present.
    auto second = AppLifecycleDispatcherExtensions::Add(dispatcher, handler, 3);
    EXPECT_EQ(dispatcher.Count(), 1);
    EXPECT_TRUE(dispatcher.Contains(first));
    EXPECT_FALSE(dispatcher.Contains(second));
    // The handler alone is enough to remove the entry, although it was added through a descriptor.
    dispatcher.Remove(std::shared_ptr<IAppLifecycleHandler>(handler));
    EXPECT_EQ(dispatcher.Count(), 0);
}

TEST_F(HostTest, PluginHubRejectsASecondPluginOfTheSameClass) {
    Log log;
    AppHostPluginsHub hub;
    hub.AddPlugin(std::make_shared<PluginA>("a", AppHostLayer::Application, log));
    try {
        hub.AddPlugin(std::make_shared<PluginA>("again", AppHostLayer::Application, log));
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "Failed to add plugin of type '(anonymous namespace).PluginA' because it already exists.");
    }
    // Accepted beside PluginA, since the exact class counts and not the base; for the same reason
    // removing PluginA leaves it in place.
    hub.AddPlugin(std::make_shared<PluginASub>("sub", AppHostLayer::Application, log));
    EXPECT_TRUE(hub.ContainsPlugin<PluginASub>());
    EXPECT_THROW(hub.GetPlugin<PluginB>(), Core::KeyNotFoundException);
    EXPECT_TRUE(hub.RemovePlugin<PluginA>());
    EXPECT_TRUE(hub.RemovePlugin<PluginASub>());
    // Removing the last plug-in of a layer also removes the layer's chunk.
    EXPECT_FALSE(hub.ContainsChunk(AppHostLayer::Application));
}

TEST_F(HostTest, AttachDetachRules) {
    CommonAppHostBuilder first;
    CommonAppHostBuilder second;
    auto a = first.Build();
    auto b = second.Build();
    AppHost::AttachAppHost(a);
    // Attaching the active host again is allowed and changes nothing; a different host is refused
    // below.
    AppHost::AttachAppHost(a);
    try {
        AppHost::AttachAppHost(b);
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Another application host is already active.");
    }
    Engine::LogCapture log;
    // Detaching a host that is not active logs a warning, does not throw and leaves the active one
    // alone.
    AppHost::DetachAppHost(b.get());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "Failed to detach application host because it is not attached."));
    EXPECT_EQ(AppHost::Instance(), a);
    AppHost::DetachAppHost(a.get());
    EXPECT_EQ(AppHost::Instance(), nullptr);
}

TEST_F(HostTest, SetServiceContainerOnlyBeforeAnyRegistration) {
    CommonAppHostBuilder builder;
    auto replacement = std::make_shared<Modules::General::Ioc::ServiceContainer>();
    builder.SetServiceContainer(replacement);
    EXPECT_EQ(builder.ServiceContainer(), replacement);
    builder.Build();  // registers the host
    try {
        builder.SetServiceContainer(std::make_shared<Modules::General::Ioc::ServiceContainer>());
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "Failed to change a ServiceContainer implementation because current implementation is already in "
                  "use. To avoid this issue you should call SetServiceContainer on top before any other methods of "
                  "IAppHostBuilder.");
    }
}

TEST_F(HostTest, DefaultHostRunsTheStorageServiceWhichSavesOnPause) {
    DataSourceTests::TempDirectory directory;
    Engine::Application::SetPersistentDataPath((directory / "data").string());
    Engine::Application::SetTemporaryCachePath((directory / "cache").string());
    Android::Quarrin::DefineStorageServiceClass();
    auto builder = AppHost::CreateDefault();
    std::shared_ptr<Modules::Quarrin::Storage::StorageServiceConfig> seen;
    Modules::Quarrin::Storage::StorageServicePluginExtension::ConfigureStorageService(
        *builder, [&](Modules::Quarrin::Storage::StorageServiceConfig& config) {
            // The configuration arrives by reference and is owned elsewhere, so the deleter does
            // nothing; seen stays valid only as long as that owner does.
            seen = std::shared_ptr<Modules::Quarrin::Storage::StorageServiceConfig>(&config, [](auto*) {});
        });
    // Holds because the callback runs during ConfigureStorageService, not at Build.
    ASSERT_NE(seen, nullptr);
    auto host = std::dynamic_pointer_cast<CommonAppHost>(builder->Build());
    ASSERT_TRUE(host->RunAsync().IsCompletedSuccessfully());
    auto service = host->StorageService();
    ASSERT_NE(std::dynamic_pointer_cast<Modules::Quarrin::Storage::StorageServiceAndroid>(service), nullptr);
    EXPECT_EQ(service->DataSources(), seen->DataSources());
    // Being a handler of the dispatcher is what lets the service hear of the pause further down.
    EXPECT_TRUE(host->AppLifecycleDispatcher().Contains(std::dynamic_pointer_cast<IAppLifecycleHandler>(service)));

    auto storage = std::make_shared<Modules::Quarrin::Storage::InMemoryKeyValueStorage>();
    auto source = std::make_shared<Modules::Quarrin::Storage::KeyValueDataSource<DataSourceTests::Profile>>(
        "k", storage, std::make_shared<Modules::Quarrin::Serialization::JsonTextSerializer>());
    service->DataSources()->Add(source);
    source->Load();
    // No save is requested by the test; the pause has to travel from the host over the dispatcher
    // to the service, which then writes its sources.
    host->ProcessApplicationPause(true);
    EXPECT_TRUE(storage->ContainsKey("k"));
}

// A bare builder lacks the plug-in that CreateDefault supplies. The lookup fails first, so the
// callback is never called.
TEST_F(HostTest, ConfigureStorageServiceWithoutThePluginFails) {
    CommonAppHostBuilder builder;
    bool called = false;
    EXPECT_THROW(Modules::Quarrin::Storage::StorageServicePluginExtension::ConfigureStorageService(
                     builder, [&](auto&) { called = true; }),
                 Core::KeyNotFoundException);
    EXPECT_FALSE(called);
}

TEST_F(HostTest, SceneComponentForwardsPauseAndQuitsWhenDestroyed) {
    Log log;
    CommonAppHostBuilder builder;
    builder.AddAppLifecycleHandler(std::make_shared<RecordingHandler>("H", log));
    auto host = BuildHost(builder);
    ASSERT_TRUE(host->RunAsync().IsCompletedSuccessfully());
    auto behaviour = host->AppHostBehaviour();
    ASSERT_TRUE(static_cast<bool>(behaviour));
    EXPECT_EQ(behaviour->gameObject()->name(), "QuarrinAppHost");
    behaviour->OnApplicationPause(true);
    behaviour->OnApplicationPause(false);
    // Immediate destruction matters because the log is compared right after. The host was resumed,
    // so a pause goes out before the quit.
    Engine::Object::DestroyImmediate(behaviour->gameObject());
    EXPECT_EQ(log, (Log{"launch H", "resume H", "pause H", "resume H", "pause H", "quit H"}));
    EXPECT_EQ(AppHost::Instance(), nullptr);
}
