// InitializationQueue: services made from their configured template or asset, and entries whose source is missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/types/TypeRegistration.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/SceneComponent.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/initialization/InitializationQueue.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/IScheduler.h"
#include "framework/scheduling/Scheduler.h"
#include "tests/engine/resources/JsonAssetTestSupport.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Modules::General::AndroidTarget;
using Modules::General::Services;
using Modules::General::InitializationQueue::IInitializableService;
using Modules::General::InitializationQueue::InitializationQueue;
using Modules::General::InitializationQueue::InitializationQueueConfiguration;
using Modules::General::InitializationQueue::ServiceClassFor;
using Modules::General::InitializationQueue::ServiceClassRegistry;
using Modules::General::InitializationQueue::SupportedPlarforms;

namespace InitializationQueueSourcesTests {

// Shared record of which services were initialized and in what order. It is global because the
// queue creates the services itself, leaving the test no way to pass them a list. Fixture clears
// it.
std::vector<std::string> started;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greeting() const = 0;
};
class IPlainGreeter {
public:
    virtual ~IPlainGreeter() = default;
};

// A scene-component service whose greeting comes from the template that built it.
class GreeterComponent final : public Engine::SceneComponent, public IGreeter, public IInitializableService {
public:
    // The value left when nothing configures the component, so a test can tell a copy of the
    // template from a newly made component.
    std::string greeting = "default";
    std::string Greeting() const override { return greeting; }
    // Completes before returning, which lets the tests check results straight after Apply without
    // stepping frames.
    void InitializeService(std::shared_ptr<Modules::General::Ioc::IServiceContainer>, CompleteCallback onComplete,
                           ErrorCallback) override {
        started.push_back("Greeter:" + greeting);
        onComplete();
    }
};

// Neither a scene component nor an asset: it is created through the constructor registered below,
// so a template or an asset path has no meaning for it.
class PlainGreeter final : public IPlainGreeter, public IInitializableService {
public:
    void InitializeService(std::shared_ptr<Modules::General::Ioc::IServiceContainer>, CompleteCallback onComplete,
                           ErrorCallback) override {
        started.push_back("Plain");
        onComplete();
    }
};

class ISettingsGreeter {
public:
    virtual ~ISettingsGreeter() = default;
    virtual std::string Greeting() const = 0;
};

// A settings-asset service: the instance is the asset loaded from the configured path.
class GreeterSettings final : public Engine::ScriptableObject, public ISettingsGreeter {
public:
    // Replaced by the JSON reader that Fixture registers, so "default" would mean that the asset's
    // content was not applied. The class has no InitializeService, so it adds nothing to the
    // started list.
    std::string greeting = "default";
    std::string Greeting() const override { return greeting; }
};

BREWDOCK_INTERFACE(ISettingsGreeter, "InitializationQueueSourcesTests", "ISettingsGreeter") {}
// Ties the class to its interface in the type registry under the same namespace and class name
// that the service name string below uses.
BREWDOCK_CLASS(GreeterSettings, "InitializationQueueSourcesTests", "GreeterSettings") {
    type.Implements<ISettingsGreeter>();
}
BREWDOCK_INTERFACE(IGreeter, "InitializationQueueSourcesTests", "IGreeter") {}
BREWDOCK_INTERFACE(IPlainGreeter, "InitializationQueueSourcesTests", "IPlainGreeter") {}
BREWDOCK_CLASS(GreeterComponent, "InitializationQueueSourcesTests", "GreeterComponent") { type.Implements<IGreeter>(); }
// Unlike the component and the settings class, this one registers a default constructor, as it has
// no template or asset to come from.
BREWDOCK_CLASS(PlainGreeter, "InitializationQueueSourcesTests", "PlainGreeter") {
    type.Implements<IPlainGreeter>().Constructor<>();
}

// Each name is used twice, once to register the class and once to bind it, so sharing the constant
// keeps the two in step. The scheduler has no Register call of its own in Fixture, which relies on
// RegisterKnownServices for it.
const std::string greeterName = "InitializationQueueSourcesTests.GreeterComponent, Tests";
const std::string plainName = "InitializationQueueSourcesTests.PlainGreeter, Tests";
const std::string settingsName = "InitializationQueueSourcesTests.GreeterSettings, Tests";
const std::string schedulerName = "Modules.General.Scheduler, Modules.General";

// A complete world for one test: resources on disk, captured log, service classes, templates, and
// a queue with an empty configuration. Members are destroyed in reverse order, so the
// configuration and the queue go before the log and the world they were used with.
struct Fixture {
    FrameworkTests::FrameworkTestWorld world;
    Engine::LogCapture log;
    std::unique_ptr<InitializationQueue> queue;
    Engine::Ref<InitializationQueueConfiguration> configuration;
    int completions = 0;

    Fixture() {
        // These resets come first because the list, the container, the scheduler and the class
        // registry outlive a single test. The registrations that follow would otherwise mix with
        // earlier ones.
        started.clear();
        Services::ResetForTests();
        Modules::General::Scheduler::ResetForTests();
        ServiceClassRegistry::ResetForTests();
        ServiceClassRegistry::RegisterKnownServices();
        ServiceClassRegistry::Register(ServiceClassFor<GreeterComponent, IGreeter>(greeterName, "GreeterComponent", 1));
        ServiceClassRegistry::Register(ServiceClassFor<PlainGreeter, IPlainGreeter>(plainName, "PlainGreeter", 2));
        ServiceClassRegistry::Register(
            ServiceClassFor<GreeterSettings, ISettingsGreeter>(settingsName, "GreeterSettings", 3));
        Engine::Resources::RegisterJsonAsset<GreeterSettings>(
            [](GreeterSettings& asset, const nlohmann::json& document) { asset.greeting = document.at("greeting"); });
        // Written with the .json extension, but loaded and bound as "Settings/Greeter" without it.
        world.WriteResource("Settings/Greeter.json",
                            ResourcesTests::TypedJson<GreeterSettings>(R"({"greeting": "from asset"})"));
        Engine::Resources::RegisterTemplate("Services/Greeter", [] {
            auto root = Engine::GameObject::Create("Greeter");
            // Set on the template's component after creation, so the value reaches the service
            // when copying carries field values over.
            root->AddComponent<GreeterComponent>()->greeting = "from template";
            return root;
        });
        // Loads successfully but lacks the service component, which separates that situation from
        // a template path that finds nothing.
        Engine::Resources::RegisterTemplate("Services/Empty", [] { return Engine::GameObject::Create("Empty"); });
        Engine::Resources::RegisterTemplate("Services/Scheduler", [] {
            auto root = Engine::GameObject::Create("SchedulerHolder");
            root->AddComponent<Modules::General::Scheduler>();
            return root;
        });
        // Created after the container has been reset, so the queue works with the container that
        // the tests later query.
        queue = std::make_unique<InitializationQueue>(Services::Container());
        // Captures this, so a Fixture must not be copied or moved once built. Counting, in place
        // of a flag, also reveals a completion that is reported twice.
        queue->SetOnComplete([this] { ++completions; });
        configuration = Engine::ScriptableObject::CreateInstance<InitializationQueueConfiguration>();
    }
    // Runs before the members are destroyed, so services are released while the world and the log
    // still exist.
    ~Fixture() {
        ServiceClassRegistry::ResetForTests();
        Modules::General::Scheduler::ResetForTests();
        Services::ResetForTests();
    }
    void Bind(const std::string& name, const std::string& serviceTemplate, const std::string& serviceAsset = "") {
        // Bound for all platforms, so the fixed GooglePlay target in Apply does not decide the
        // outcome of a test.
        configuration->AddBinding(name, serviceTemplate, serviceAsset, SupportedPlarforms::All);
    }
    void Apply() { queue->Apply(*configuration, AndroidTarget::GooglePlay); }
};

}  // namespace InitializationQueueSourcesTests

using namespace InitializationQueueSourcesTests;

TEST(InitializationQueueSources, AComponentServiceIsTheComponentOfACopyOfItsTemplateThatSurvivesSceneLoads) {
    Fixture f;
    f.Bind(greeterName, "Services/Greeter");
    f.Apply();

    auto greeter = Services::GetService<IGreeter>();
    ASSERT_NE(greeter, nullptr);
    EXPECT_EQ(greeter->Greeting(), "from template");
    EXPECT_EQ(started, (std::vector<std::string>{"Greeter:from template"}));
    // Casts across from the interface to the concrete component, which works because both are
    // polymorphic bases or types of the same object.
    auto component = dynamic_cast<GreeterComponent*>(greeter.get());
    ASSERT_NE(component, nullptr);
    Engine::Ref<Engine::GameObject> copy = component->gameObject();
    // The "(Clone)" suffix shows that the service lives on a copy and not on the template's own
    // object.
    EXPECT_EQ(copy->name(), "Greeter(Clone)");

    // Loading another scene and stepping one frame gives the old scene's objects the chance to go
    // away; the service's object has to remain.
    Engine::SceneManager::LoadScene("Next");
    Engine::FrameLoop::Step(1.0f / 60);
    EXPECT_TRUE(copy);
    // Still 1 after the scene change and the extra frame, so completion is not reported again.
    EXPECT_EQ(f.completions, 1);
}

TEST(InitializationQueueSources, AComponentServiceWithoutATemplateGetsAnObjectOfItsOwn) {
    Fixture f;
    f.Bind(greeterName, "");
    f.Apply();
    auto greeter = Services::GetService<IGreeter>();
    ASSERT_NE(greeter, nullptr);
    // The value "default" shows that the component was newly added and did not come from the
    // registered template.
    EXPECT_EQ(greeter->Greeting(), "default");
    EXPECT_EQ(f.completions, 1);
}

TEST(InitializationQueueSources, AnEntryThatGivesNoInstanceIsSkippedAndTheRestStarts) {
    struct Case {
        const char* label;
        std::string serviceTemplate;
        std::string serviceAsset;
        const char* loggedPath;  // nullptr: skipped without a log line
    };
    // Three ways for an entry to give no instance. The first finds an object without the
    // component, the second finds no template, and the third names an asset that exists but cannot
    // serve as a scene component. The second alone is expected to log, and its path is searched
    // for with the surrounding quotes.
    const std::vector<Case> cases = {
        {"template without the service component", "Services/Empty", "", nullptr},
        {"template that loads nothing", "Services/Missing", "", "\"Services/Missing\""},
        {"asset for a scene component", "", "Settings/Greeter", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Built inside the loop so that services, log entries and the completion count do not
        // carry over from one case to the next.
        Fixture f;
        f.Bind(greeterName, c.serviceTemplate, c.serviceAsset);
        // Placed after the broken entry, so its start proves that the queue went on.
        f.Bind(plainName, "");
        f.Apply();

        EXPECT_EQ(Services::GetService<IGreeter>(), nullptr);
        EXPECT_EQ(started, (std::vector<std::string>{"Plain"}));
        // A skipped entry does not hold back completion, and it does not add a second one.
        EXPECT_EQ(f.completions, 1);
        auto errors = f.log.Entries(Engine::LogType::Error);
        if (c.loggedPath) {
            ASSERT_EQ(errors.size(), 1u);
            // The message has to name the class as well as the path, so that someone reading the
            // log can find the faulty binding.
            EXPECT_NE(errors[0].message.find("GreeterComponent"), std::string::npos) << errors[0].message;
            EXPECT_NE(errors[0].message.find(c.loggedPath), std::string::npos) << errors[0].message;
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST(InitializationQueueSources, ASettingsServiceIsItsAssetAndStaysLoadedWhileRegistered) {
    Fixture f;
    f.Bind(settingsName, "", "Settings/Greeter");
    f.Apply();

    auto greeter = Services::GetService<ISettingsGreeter>();
    ASSERT_NE(greeter, nullptr);
    EXPECT_EQ(greeter->Greeting(), "from asset");
    Engine::Ref<GreeterSettings> asset = Engine::Resources::Load<GreeterSettings>("Settings/Greeter");
    // Compares addresses, so the service must be the loaded asset itself and not a copy with equal
    // content.
    EXPECT_EQ(asset.Get(), dynamic_cast<GreeterSettings*>(greeter.get()));

    // Gives up the test's own Ref before unloading; otherwise that Ref could be what keeps the
    // asset in use. What remains is the registration and the greeter pointer.
    asset.Reset();
    Engine::Resources::UnloadUnusedAssets();
    Engine::FrameLoop::Step(1.0f / 60);
    // A second load returning the same address shows that the asset stayed in memory and was not
    // unloaded and read again.
    EXPECT_EQ(Engine::Resources::Load<GreeterSettings>("Settings/Greeter").Get(),
              dynamic_cast<GreeterSettings*>(greeter.get()));
    EXPECT_EQ(f.completions, 1);
}

TEST(InitializationQueueSources, ASettingsServiceWhoseAssetIsMissingIsLoggedAndSkipped) {
    Fixture f;
    f.Bind(settingsName, "", "Settings/Missing");
    f.Bind(plainName, "");
    f.Apply();
    EXPECT_EQ(Services::GetService<ISettingsGreeter>(), nullptr);
    EXPECT_EQ(started, (std::vector<std::string>{"Plain"}));
    // The error names both the class and the configured path, and the plain service bound after it
    // still starts.
    EXPECT_TRUE(f.log.HasContaining(Engine::LogType::Error, "GreeterSettings has no asset at \"Settings/Missing\""));
    EXPECT_EQ(f.completions, 1);
}

TEST(InitializationQueueSources, APlainClassGivenATemplateOrAnAssetGivesNoInstance) {
    // The first pair names a template that exists but holds another service's component; the
    // second names an asset that the fixture does not write. Neither falls back to the registered
    // constructor.
    for (const auto& [serviceTemplate, serviceAsset] :
         std::vector<std::pair<std::string, std::string>>{{"Services/Greeter", ""}, {"", "Settings/Plain"}}) {
        Fixture f;
        f.Bind(plainName, serviceTemplate, serviceAsset);
        f.Apply();
        // Also rules out the GreeterComponent inside the template being started by mistake.
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(Services::GetService<IPlainGreeter>(), nullptr);
        // A queue whose one entry was skipped still reports completion.
        EXPECT_EQ(f.completions, 1);
    }
}

TEST(InitializationQueueSources, ASchedulerFromATemplateIsRegisteredAndTickedEveryFrame) {
    Fixture f;
    f.Bind(schedulerName, "Services/Scheduler");
    f.Apply();

    auto scheduler = Services::GetService<Modules::General::Abstraction::IScheduler>();
    ASSERT_NE(scheduler, nullptr);
    auto component = dynamic_cast<Modules::General::Scheduler*>(scheduler.get());
    ASSERT_NE(component, nullptr);
    // The factory names its object "SchedulerHolder", yet the copy is called "Scheduler(Clone)",
    // matching the last part of the template path "Services/Scheduler" and not the name given in
    // the factory.
    EXPECT_EQ(component->gameObject()->name(), "Scheduler(Clone)");
    // The static accessor and the service container have to agree, so code using either one
    // reaches the same scheduler.
    EXPECT_EQ(Modules::General::Scheduler::Instance(), scheduler);

    int calls = 0;
    Engine::Ref<Engine::GameObject> target = Engine::GameObject::Create("Target");
    // The delay is zero, so no waiting time has to elapse before the call is due. Two frames are
    // stepped and the count is 1, which shows that the call was delivered and not repeated on the
    // second frame.
    scheduler->CallMethodWithDelay(
        target.Get(), [&] { ++calls; }, 0.0f, false);
    Engine::FrameLoop::Step(1.0f / 60);
    Engine::FrameLoop::Step(1.0f / 60);
    EXPECT_EQ(calls, 1);
}
