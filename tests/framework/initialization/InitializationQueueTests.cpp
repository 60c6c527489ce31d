// InitializationQueue: order, registration under the interface, Warning and Failed, filters, the shipped asset.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "android/AndroidRuntime.h"
#include "core/errors/Exception.h"
#include "core/types/TypeRegistration.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/initialization/InitializationQueue.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"
#include "tests/engine/resources/JsonAssetTestSupport.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Modules::General::AndroidTarget;
using Modules::General::Services;
using Modules::General::InitializationQueue::IInitializableService;
using Modules::General::InitializationQueue::InitializationQueue;
using Modules::General::InitializationQueue::InitializationQueueConfiguration;
using Modules::General::InitializationQueue::InitQueueServiceClass;
using Modules::General::InitializationQueue::IsSupportedOn;
using Modules::General::InitializationQueue::ServiceClassFor;
using Modules::General::InitializationQueue::ServiceClassRegistry;
using Modules::General::InitializationQueue::SupportedPlarforms;
using Modules::General::ServicesInitialization::InitializationStatus;

namespace InitializationQueueTests {

// The order of the values matters: Complete comes first and so equals zero, which is what a
// std::map creates for a missing key. A service whose outcome was not set therefore completes
// normally.
enum class Outcome { Complete, Warning, Failed, Throw, Never };

// Names in the order their start step ran. It is shared by all scripted services because the queue
// builds the objects itself and a test has no instance to ask beforehand.
std::vector<std::string> started;
// Behaviour per service, keyed by the string that Name() returns ("A", "B", "C", "Unbound"), not
// by the longer registry name such as nameA.
std::map<std::string, Outcome> outcomes;

// A service whose start step is driven by the outcomes map. It calls back from inside
// InitializeService, before returning, so the tests can check results as soon as Apply returns,
// without ticking or waiting.
class ScriptedService : public IInitializableService {
public:
    virtual std::string Name() const = 0;
    void InitializeService(std::shared_ptr<Modules::General::Ioc::IServiceContainer>, CompleteCallback onComplete,
                           ErrorCallback onError) override {
        // Recorded before the outcome is acted on, so a service that fails, throws or stays silent
        // still shows up in started.
        started.push_back(Name());
        // operator[] inserts Complete for an unknown name, so a test lists just the services that
        // should behave differently.
        switch (outcomes[Name()]) {
            case Outcome::Complete:
                onComplete();
                break;
            case Outcome::Warning:
                onError(this, InitializationStatus::Warning);
                break;
            case Outcome::Failed:
                onError(this, InitializationStatus::Failed);
                break;
            case Outcome::Throw:
                // Leaves the method with neither callback called, so the queue learns of the
                // problem from the exception alone.
                throw std::runtime_error("service start broke");
            // Returns normally without a report. The queue cannot tell this from a service that
            // will answer later.
            case Outcome::Never:
                break;
        }
    }
};

// An interface without methods of its own. It gives the container a distinct type to register
// under, and the virtual destructor makes it polymorphic, which the dynamic_cast back to ServiceA
// in the first test needs.
class IServiceA {
public:
    virtual ~IServiceA() = default;
};
class IServiceB {
public:
    virtual ~IServiceB() = default;
};
class IServiceC {
public:
    virtual ~IServiceC() = default;
};
// Two separate bases: the queue starts the object through IInitializableService, while callers
// fetch it through IServiceA. Both lead to the same object.
class ServiceA final : public ScriptedService, public IServiceA {
public:
    std::string Name() const override { return "A"; }
};
class ServiceB final : public ScriptedService, public IServiceB {
public:
    std::string Name() const override { return "B"; }
};
class ServiceC final : public ScriptedService, public IServiceC {
public:
    std::string Name() const override { return "C"; }
};
// Started but bound to nothing.
class Unbound final : public ScriptedService {
public:
    std::string Name() const override { return "Unbound"; }
};
// No start step: registered as soon as its turn comes.
class Plain final : public IServiceA {};

// Type descriptors for the interfaces. The bodies are empty because there are no bases or
// constructors to declare.
BREWDOCK_INTERFACE(IServiceA, "InitializationQueueTests", "IServiceA") {}
BREWDOCK_INTERFACE(IServiceB, "InitializationQueueTests", "IServiceB") {}
BREWDOCK_INTERFACE(IServiceC, "InitializationQueueTests", "IServiceC") {}
// Declares the interface link and the parameterless constructor for the type system. A new test
// service that is to be bound to an interface needs a matching entry here, as well as a
// ServiceClassRegistry registration in the test or Fixture.
BREWDOCK_CLASS(ServiceA, "InitializationQueueTests", "ServiceA") { type.Implements<IServiceA>().Constructor<>(); }
BREWDOCK_CLASS(ServiceB, "InitializationQueueTests", "ServiceB") { type.Implements<IServiceB>().Constructor<>(); }
BREWDOCK_CLASS(ServiceC, "InitializationQueueTests", "ServiceC") { type.Implements<IServiceC>().Constructor<>(); }
BREWDOCK_CLASS(Plain, "InitializationQueueTests", "Plain") { type.Implements<IServiceA>().Constructor<>(); }

// The key that joins a configuration entry to its registry entry. The Fixture registers the class
// under this string and Configure lists the same string, so the two have to match exactly.
const std::string nameA = "InitializationQueueTests.ServiceA, Tests";
const std::string nameB = "InitializationQueueTests.ServiceB, Tests";
const std::string nameC = "InitializationQueueTests.ServiceC, Tests";

// Common setup: a fresh world, three registered service classes, a queue that counts its
// completions and errors, and an empty configuration. Registered classes do not start by
// themselves; a test has to list them with Configure or AddService and then call Apply.
struct Fixture {
    FrameworkTests::FrameworkTestWorld world;
    Engine::LogCapture log;
    std::unique_ptr<InitializationQueue> queue;
    Engine::Ref<InitializationQueueConfiguration> configuration;
    int completions = 0;
    // The service is kept as a bare address, which identifies it but does not keep it alive.
    std::vector<std::pair<void*, InitializationStatus>> errors;

    Fixture() {
        // Both logs are namespace-level and survive from test to test. Since outcomes is emptied
        // here, a test has to set its outcomes after building the Fixture, or they are lost.
        started.clear();
        outcomes.clear();
        Services::ResetForTests();
        ServiceClassRegistry::ResetForTests();
        // The last argument is the start order. The values 10, 1 and -1 run against the alphabet,
        // so a queue that followed registration or listing order would give A, B, C instead of C,
        // B, A. The negative value also checks that orders below zero sort first.
        ServiceClassRegistry::Register(ServiceClassFor<ServiceA, IServiceA>(nameA, "ServiceA", 10));
        ServiceClassRegistry::Register(ServiceClassFor<ServiceB, IServiceB>(nameB, "ServiceB", 1));
        ServiceClassRegistry::Register(ServiceClassFor<ServiceC, IServiceC>(nameC, "ServiceC", -1));
        // Built after Services::ResetForTests, so the queue registers into the container that the
        // tests later query through Services::GetService.
        queue = std::make_unique<InitializationQueue>(Services::Container());
        // Both handlers capture this, so the Fixture must stay where it was built while the queue
        // can still call them.
        queue->SetOnComplete([this] { ++completions; }).SetOnError([this](std::shared_ptr<void> service, auto status) {
            errors.emplace_back(service.get(), status);
        });
        configuration = Engine::ScriptableObject::CreateInstance<InitializationQueueConfiguration>();
    }
    ~Fixture() {
        // Registry and container are process-wide, so they are reset here too and leave nothing
        // behind for tests in other files. This body runs before the members are destroyed, so
        // queue and configuration still exist at this point.
        ServiceClassRegistry::ResetForTests();
        Services::ResetForTests();
    }
    // Adds one entry per name, all with the same platforms. Calls add up, so a test can mix
    // platforms by calling it again with other names.
    void Configure(const std::vector<std::string>& names, SupportedPlarforms platforms = SupportedPlarforms::All) {
        for (const auto& name : names) configuration->AddBinding(name, "", "", platforms);
    }
};

}  // namespace InitializationQueueTests

using namespace InitializationQueueTests;

// The names are listed as A, B, C with orders 10, 1 and -1, and the starts come out as C, B, A.
// Completion is raised once for the whole queue, not once per service.
TEST(InitializationQueue, StartsByAscendingOrderAndRegistersUnderInterfaces) {
    Fixture f;
    f.Configure({nameA, nameB, nameC});
    f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay);
    EXPECT_EQ(started, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(f.completions, 1);
    EXPECT_EQ(f.queue->ServicesCount(), 3);
    auto a = Services::GetService<IServiceA>();
    auto b = Services::GetService<IServiceB>();
    auto c = Services::GetService<IServiceC>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    // GetService returns the interface, so the cast checks that the object behind it really is the
    // ServiceA that was started.
    EXPECT_EQ(dynamic_cast<ServiceA*>(a.get())->Name(), "A");
    EXPECT_EQ(Services::GetService<IServiceA>(), a);  // a singleton
}

// A warning is reported through the error callback but does not end the run. B has order 1 and
// starts before A with order 10, so seeing A in started proves that the queue went on after the
// warning.
TEST(InitializationQueue, WarningRegistersAndContinues) {
    Fixture f;
    outcomes["B"] = Outcome::Warning;
    f.Configure({nameA, nameB});
    f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay);
    EXPECT_EQ(started, (std::vector<std::string>{"B", "A"}));
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_EQ(f.errors[0].second, InitializationStatus::Warning);
    EXPECT_NE(Services::GetService<IServiceB>(), nullptr);
    EXPECT_EQ(f.completions, 1);
}

// The failing service sits in the middle of the order. C (-1) has already started and been
// registered, B (1) fails and is left out, and A (10) never gets its turn. Services registered
// before the failure stay registered; nothing is rolled back.
TEST(InitializationQueue, FailedStopsWithoutRegisteringOrCompleting) {
    Fixture f;
    outcomes["B"] = Outcome::Failed;
    f.Configure({nameA, nameB, nameC});
    f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay);
    EXPECT_EQ(started, (std::vector<std::string>{"C", "B"}));
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_EQ(f.errors[0].second, InitializationStatus::Failed);
    EXPECT_EQ(Services::GetService<IServiceB>(), nullptr);
    EXPECT_EQ(Services::GetService<IServiceA>(), nullptr);
    EXPECT_NE(Services::GetService<IServiceC>(), nullptr);
    EXPECT_EQ(f.completions, 0);
}

// Warning is the one status that lets the queue continue after onError. Even Success stops it when
// it arrives through the error callback, so the choice of callback matters as well as the status.
TEST(InitializationQueue, OtherErrorStatusesAlsoStop) {
    for (InitializationStatus status :
         {InitializationStatus::None, InitializationStatus::Success, InitializationStatus::Skipped}) {
        Fixture f;
        // Filled in by hand because Reporter is local to the creating lambda and cannot be named
        // as a template argument out here. Order -5 puts it ahead of ServiceA with order 10.
        ServiceClassRegistry::Register(InitQueueServiceClass{
            "Reporter, Tests", "Reporter", typeid(int),
            Modules::General::InitializationQueue::InitQueueServiceAttribute(-5),
            [status](const auto&) -> std::optional<Modules::General::InitializationQueue::CreatedService> {
                struct Reporter final : IInitializableService {
                    InitializationStatus status;
                    // A member function of a local class cannot use the lambda's captured status,
                    // so the value is handed over through the constructor.
                    explicit Reporter(InitializationStatus s) : status(s) {}
                    void InitializeService(std::shared_ptr<Modules::General::Ioc::IServiceContainer>, CompleteCallback,
                                           ErrorCallback onError) override {
                        onError(this, status);
                    }
                };
                // The two pointers in the result below share ownership of this one Reporter, so it
                // lives as long as either is held.
                auto reporter = std::make_shared<Reporter>(status);
                return Modules::General::InitializationQueue::CreatedService{reporter, reporter, nullptr};
            }});
        f.Configure({"Reporter, Tests", nameA});
        f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay);
        // Reporter does not write to started, so an empty list means that ServiceA was not
        // reached. The streamed number tells which status of the loop failed.
        EXPECT_TRUE(started.empty()) << static_cast<int>(status);
        EXPECT_EQ(f.completions, 0);
    }
}

// An exception from a start step does not leave Apply. It is logged as an exception and then
// treated like a reported Failed: one error, no registration, no completion, and A (order 10) is
// not started after B (order 1).
TEST(InitializationQueue, ExceptionFromAServiceIsLoggedAndStopsTheQueue) {
    Fixture f;
    outcomes["B"] = Outcome::Throw;
    f.Configure({nameA, nameB});
    EXPECT_NO_THROW(f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay));
    EXPECT_EQ(started, (std::vector<std::string>{"B"}));
    EXPECT_TRUE(f.log.HasContaining(Engine::LogType::Exception, "service start broke"));
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_EQ(f.errors[0].second, InitializationStatus::Failed);
    EXPECT_EQ(Services::GetService<IServiceB>(), nullptr);
    EXPECT_EQ(f.completions, 0);
}

// The queue runs one service at a time and waits for its report. C comes first with order -1 and
// stays silent, so A is not started, and Apply returns with the run still open.
TEST(InitializationQueue, AServiceThatNeverReportsHoldsTheRest) {
    Fixture f;
    outcomes["C"] = Outcome::Never;
    f.Configure({nameA, nameC});
    f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay);
    EXPECT_EQ(started, (std::vector<std::string>{"C"}));
    EXPECT_EQ(f.completions, 0);
}

// The platforms act as a set of flags checked against one target. Google | Huawei on Huawei passes
// because one flag matches, while Google alone on Huawei does not. All is not a wildcard: it
// rejects the targets Samsung and None.
TEST(InitializationQueue, StoreFilterFollowsTheTarget) {
    struct Case {
        SupportedPlarforms platforms;
        AndroidTarget target;
        bool runs;
    };
    const Case cases[] = {
        {SupportedPlarforms::All, AndroidTarget::GooglePlay, true},
        {SupportedPlarforms::Google, AndroidTarget::GooglePlay, true},
        {SupportedPlarforms::iOS, AndroidTarget::GooglePlay, false},
        {SupportedPlarforms::Amazon, AndroidTarget::GooglePlay, false},
        {SupportedPlarforms::Amazon, AndroidTarget::Amazon, true},
        {SupportedPlarforms::Google | SupportedPlarforms::Huawei, AndroidTarget::Huawei, true},
        {SupportedPlarforms::Google, AndroidTarget::Huawei, false},
        {SupportedPlarforms::All, AndroidTarget::Samsung, false},
        {SupportedPlarforms::All, AndroidTarget::None, false},
        {SupportedPlarforms::None, AndroidTarget::GooglePlay, false},
    };
    for (const Case& c : cases) {
        // The streamed numbers name the failing row, since every row shares this one assertion.
        EXPECT_EQ(IsSupportedOn(c.platforms, c.target), c.runs)
            << static_cast<int>(c.platforms) << " on " << static_cast<int>(c.target);
    }
    // Pins the target this build is made for, which is also the one most tests here pass to Apply
    // explicitly.
    EXPECT_EQ(Modules::General::PlatformInfo::AndroidTarget, AndroidTarget::GooglePlay);
}

// The platform filter runs before the class name is looked up. The Amazon entries are dropped on
// GooglePlay, so the unknown name causes no error line and a known class is not even counted in
// ServicesCount.
TEST(InitializationQueue, FilteredEntryIsIgnoredEvenWithAnUnknownName) {
    Fixture f;
    f.Configure({"Nowhere.Missing, Tests"}, SupportedPlarforms::Amazon);
    f.Configure({nameA}, SupportedPlarforms::Amazon);
    f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(f.queue->ServicesCount(), 0);
    EXPECT_TRUE(f.log.Entries(Engine::LogType::Error).empty());
    EXPECT_EQ(f.completions, 1);  // nothing to start completes at once
}

// An unknown name costs just its own entry: ServiceA after it still starts and the queue
// completes. Compare the missing attribute below, which aborts the whole Apply.
TEST(InitializationQueue, UnknownNameIsLoggedAndSkipped) {
    Fixture f;
    f.Configure({"Nowhere.Missing, Tests", nameA});
    f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay);
    EXPECT_EQ(started, (std::vector<std::string>{"A"}));
    // The message is written through CustomDebug, so its text can be checked just when that
    // logging is enabled. The skipping itself is expected either way.
    if (Modules::General::CustomDebug::Enable()) {
        EXPECT_TRUE(
            f.log.Has(Engine::LogType::Error,
                      "Type Nowhere.Missing, Tests doesn't exists. Check your Initialization Queue Configurator"));
    }
    EXPECT_EQ(f.completions, 1);
}

// A class without its attribute has no start order, so Apply throws to its caller instead of
// reporting through the error callback. ServiceB is valid and listed first, yet does not start,
// which shows that the whole list is checked before the first start.
TEST(InitializationQueue, ClassWithoutAttributeFailsApplyBeforeAnythingStarts) {
    Fixture f;
    InitQueueServiceClass bare = ServiceClassFor<ServiceA, IServiceA>("Bare, Tests", "Bare", 0);
    // Removes the attribute that ServiceClassFor has just filled in from the order 0, leaving the
    // rest of the entry intact.
    bare.attribute.reset();
    ServiceClassRegistry::Register(bare);
    f.Configure({nameB, "Bare, Tests"});
    try {
        f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay);
        // Reached when Apply returns normally. A plain try block is used because the message is
        // compared too, and it carries the short name "Bare", not the full "Bare, Tests".
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Type Bare must implement by InitQueueServiceAttribute attribute!");
    }
    EXPECT_TRUE(started.empty());
}

// With no service to wait for, completion is raised inside Apply itself, so callers have to be
// subscribed before they call it.
TEST(InitializationQueue, EmptyQueueCompletesAtOnce) {
    Fixture f;
    f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay);
    EXPECT_EQ(f.completions, 1);
}

// ServiceClassFor gets no interface here, so there is nothing to register the object under, but
// its start step still runs and counts towards completion. This test also adds the service in code
// and applies without a configuration.
TEST(InitializationQueue, ServiceWithoutInterfaceIsStartedNotRegistered) {
    Fixture f;
    ServiceClassRegistry::Register(ServiceClassFor<Unbound>("Unbound, Tests", "Unbound", 0));
    f.queue->AddService<Unbound>();
    f.queue->Apply();
    EXPECT_EQ(started, (std::vector<std::string>{"Unbound"}));
    EXPECT_EQ(f.completions, 1);
}

// Plain does not derive from IInitializableService, so there is no callback to wait for. The
// container lookups inside the handlers fix the moment of registration: after OnServicePreInit and
// before OnServicePostInit.
TEST(InitializationQueue, ClassWithoutStartStepRaisesBothEventsInOneCallAndIsRegistered) {
    Fixture f;
    ServiceClassRegistry::Register(ServiceClassFor<Plain, IServiceA>("Plain, Tests", "Plain", 0));
    std::vector<std::string> events;
    // Runs inside Apply, which is why capturing the local events list by reference works.
    f.queue->OnServicePreInit.Subscribe([&](std::shared_ptr<void>) {
        events.push_back("pre");
        EXPECT_EQ(Services::GetService<IServiceA>(), nullptr);
    });
    f.queue->OnServicePostInit.Subscribe([&] {
        events.push_back("post");
        EXPECT_NE(Services::GetService<IServiceA>(), nullptr);
    });
    f.queue->AddService<Plain>().Apply();
    EXPECT_EQ(events, (std::vector<std::string>{"pre", "post"}));
    EXPECT_EQ(f.completions, 1);
}

// The queue does not merge a configuration entry with an AddService for the same class, so A
// starts twice. The first is registered; registering the second under IServiceA fails, which is
// reported as Failed and keeps the queue from completing.
TEST(InitializationQueue, ClassListedTwiceStopsAtTheDuplicateRegistration) {
    Fixture f;
    f.Configure({nameA});
    f.queue->AddService<ServiceA>();  // declared again besides the configuration's entry
    EXPECT_NO_THROW(f.queue->Apply(*f.configuration, AndroidTarget::GooglePlay));
    EXPECT_EQ(started, (std::vector<std::string>{"A", "A"}));
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_EQ(f.errors[0].second, InitializationStatus::Failed);
    EXPECT_EQ(f.completions, 0);
}

// Runs the real asset from loading to a completed queue. The order of the setup matters: the
// content root and the asset type have to be in place before LoadSettings is called, and the known
// service classes before Apply.
TEST(InitializationQueueConfiguration, ShippedAssetStartsEveryServiceAndRegistersTheScheduler) {
    Fixture f;
    Android::Runtime::Install();
    Modules::General::Scheduler::ResetForTests();
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    InitializationQueueConfiguration::RegisterAsset();
    auto shipped = Engine::Resources::LoadSettings<InitializationQueueConfiguration>();
    ASSERT_TRUE(shipped);
    // Compared index by index, so this list has to follow the asset's own order. A service added
    // to, removed from or moved within the asset needs the same change here.
    const std::vector<std::string> expected{"Modules.General.Scheduler, Modules.General",
                                            "Modules.General.DataStateService, Modules.General",
                                            "Modules.General.SystemPopupService, Modules.General",
                                            "Modules.General.StatisticsManager, Modules.General",
                                            "Modules.General.RemoteAvailabilityService, Modules.General",
                                            "Modules.General.AdvertisingIdentifierService, Modules.General",
                                            "Modules.General.CheckServerTimeService, Modules.General",
                                            "Modules.General.GeoService, Modules.General",
                                            "Modules.General.InAppUpdateChecker, Modules.General",
                                            "Modules.Analytics.AnalyticsManager, Modules.Analytics",
                                            "Modules.Analytics.AnalyticsProcessor, Modules.Analytics",
                                            "Modules.AbTest.AbTestService, Modules.AbTest",
                                            "Modules.Privacy.MaxPrivacyService, Modules.Privacy",
                                            "Modules.Privacy.AtTrackingManager, Modules.Privacy",
                                            "Modules.Analytics.SamplingService, Modules.Analytics",
                                            "Modules.Advertising.AdvertisingManager, Modules.Advertising",
                                            "Modules.General.AndroidAutoRotationLockService, Modules.General",
                                            "Modules.Notification.NotificationManager, Modules.Notification"};
    // An ASSERT, because the loop below indexes both lists by the expected size.
    ASSERT_EQ(shipped->ServiceBindings().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shipped->ServiceBindings()[i].serviceClass, expected[i]);
        EXPECT_EQ(shipped->ServiceBindings()[i].supportedPlarforms, SupportedPlarforms::All);
    }

    ServiceClassRegistry::RegisterKnownServices();
    f.queue->Apply(*shipped);
    EXPECT_EQ(f.completions, 1);
    auto registered = Services::GetService<Modules::General::Abstraction::IScheduler>();
    ASSERT_NE(registered, nullptr);
    // The container has to hand out the very object that Scheduler::Instance() returns. Two
    // schedulers would split the scheduled work between them.
    EXPECT_EQ(registered, Modules::General::Scheduler::Instance());
    // Scheduler and Android runtime are process-wide and not covered by the Fixture's destructor,
    // so they are reset by hand.
    Modules::General::Scheduler::ResetForTests();
    Android::Runtime::ResetForTests();
}

// Of the four array elements two survive. The number 5 is not an object and the third has a
// template but no class, so both are dropped with one error each, and "Z, Y" moves up to index 1.
// "X, Y" names no platforms and gets All.
TEST(InitializationQueueConfiguration, LoaderKeepsDefaultsAndLeavesOutEntriesWithoutAClass) {
    Fixture f;
    InitializationQueueConfiguration::RegisterAsset();
    f.world.WriteResource("InitializationQueueConfiguration.json",
                          ResourcesTests::TypedJson<InitializationQueueConfiguration>(
                              R"({"serviceBindings": [{"serviceClass": "X, Y"}, 5, {"serviceTemplate": "T"},
                              {"serviceClass": "Z, Y", "serviceAsset": "Data/A", "supportedPlarforms": 8}]})"));
    auto loaded = Engine::Resources::LoadSettings<InitializationQueueConfiguration>();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->ServiceBindings().size(), 2u);
    EXPECT_EQ(loaded->ServiceBindings()[0].supportedPlarforms, SupportedPlarforms::All);
    EXPECT_EQ(loaded->ServiceBindings()[1].serviceAsset, "Data/A");
    // The asset stores platforms as a plain number; 8 has to read back as Amazon, so changing the
    // enum's values would change the meaning of existing assets.
    EXPECT_EQ(loaded->ServiceBindings()[1].supportedPlarforms, SupportedPlarforms::Amazon);
    EXPECT_EQ(f.log.Entries(Engine::LogType::Error).size(), 2u);
}

// Entries are keyed by class name. The third AddBinding names "A, M" again and overwrites its
// template and platforms, so two entries remain, not three. No queue is involved, so a bare world
// is enough.
TEST(InitializationQueueConfiguration, AddBindingUpdatesTheEntryOfTheSameClass) {
    FrameworkTests::FrameworkTestWorld world;
    auto configuration = Engine::ScriptableObject::CreateInstance<InitializationQueueConfiguration>();
    configuration->AddBinding("A, M", "", "", SupportedPlarforms::All);
    configuration->AddBinding("B, M", "", "", SupportedPlarforms::All);
    configuration->AddBinding("A, M", "Templates/A", "", SupportedPlarforms::Google);
    ASSERT_EQ(configuration->ServiceBindings().size(), 2u);
    // GetBinding returns null for a class that is not listed, so the pointer is checked before it
    // is read.
    ASSERT_NE(configuration->GetBinding("A, M"), nullptr);
    EXPECT_EQ(configuration->GetBinding("A, M")->serviceTemplate, "Templates/A");
    configuration->RemoveBinding("A, M");
    EXPECT_EQ(configuration->GetBinding("A, M"), nullptr);
    EXPECT_EQ(configuration->ServiceBindings().size(), 1u);
}
