/*
 * Exercises the static service hub, aliased here as Hub: registering an implementation under an
 * interface, finding it again by direct lookup or through a cached getter, and resetting
 * everything. The Fakes classes are inert implementations, and FAKE_SERVICE gives each one the
 * reflection data the container uses to name and construct it. Hub state is shared by the whole
 * process, so the fixture resets it around each test, and tests can count registrations from a
 * baseline of three built-in entries. Registration takes one of two paths: a builder that takes
 * effect when a lifetime method or Apply is called, or a shortcut that registers at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "ads/advertising/AdvertisingManagerSettings.h"
#include "ads/advertising/IAdvertisingManager.h"
#include "ads/privacy/IAtTrackingManager.h"
#include "ads/privacy/IPrivacyManager.h"
#include "ads/privacy/IPrivacyPopupContentTexts.h"
#include "engine/objects/World.h"
#include "framework/IStatisticsManager.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/IScheduler.h"
#include "platform/bridge/ISystemPopupService.h"
#include "platform/notifications/INotificationManager.h"
#include "telemetry/abtest/IAbTestService.h"
#include "telemetry/analytics/IAnalyticsManager.h"
#include "telemetry/analytics/IAnalyticsManagerSettings.h"
#include "telemetry/analytics/IAnalyticsProcessor.h"
#include "telemetry/sampling/IEventsSamplingService.h"
#include "tests/ads/advertising/ScriptedAdvertisingManager.h"
#include "tests/telemetry/abtest/StubAbTestService.h"

using Hub = Modules::General::Services;
using namespace Modules::General::Abstraction;
using Modules::General::IStatisticsManager;
using Modules::General::Abstraction::Privacy::IPrivacyPopupContentTexts;
using Modules::General::Abstraction::Privacy::PopupContentTexts;
using Modules::General::Abstraction::Privacy::SystemPopupType;

namespace Fakes {

class AdvertisingManager : public AdvertisingTests::ScriptedAdvertisingManager {};
// Adds nothing to its base on purpose: what matters is that it is a different class from
// AdvertisingManager under the same interface. That lets a test register a second implementation
// without the duplicate-class error, or pass an instance whose class does not match the one
// requested.
class OtherAdvertisingManager : public AdvertisingTests::ScriptedAdvertisingManager {};
class AdvertisingManagerSettings : public Modules::Advertising::AdvertisingManagerSettings {};
class AtTrackingManager : public IAtTrackingManager {
public:
    UserAuthorizationStatus AuthorizationStatus() const override { return UserAuthorizationStatus::NotDetermined; }
    // Drops the completion callback without calling it, so code that waits for initialization to
    // finish would wait forever on this fake.
    void Initialize(std::function<void()>) override {}
};
class PrivacyManager : public IPrivacyManager {};
class PrivacyPopupContentTexts : public IPrivacyPopupContentTexts {
public:
    // Hands out a reference to the member below, so the event is valid only as long as this fake
    // is alive.
    Core::Event<>& OnSystemPopupsContentTextsChanged() override { return changed; }
    std::shared_ptr<PopupContentTexts> FirstSystemPopupContentTexts() const override { return nullptr; }
    std::shared_ptr<PopupContentTexts> SecondSystemPopupContentTexts() const override { return nullptr; }
    std::shared_ptr<PopupContentTexts> OfType(SystemPopupType) const override { return nullptr; }
    Core::Event<> changed;
};
class AnalyticsManager : public IAnalyticsManager {
public:
    using Types = std::optional<std::vector<const Core::Type*>>;
    void SendEvent(const std::string&, EventParametersPtr) override {}
    void SendEvent(const Core::Type*, const std::string&, EventParametersPtr) override {}
    void SendEvent(const Types&, const std::string&, EventParametersPtr) override {}
    void SendConversionEvent(const std::string&, ConversionParametersPtr) override {}
    void SendConversionEvent(const Core::Type*, const std::string&, ConversionParametersPtr) override {}
    void SendImpressionEvent(const std::string&, const std::string&, const std::string&, float,
                             const std::string&) override {}
    void SendImpressionEvent(const Core::Type*, const std::string&, const std::string&, const std::string&, float,
                             const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const Core::Type*, const std::string&, const std::string&) override {}
    void SetUserProperty(const Types&, const std::string&, const std::string&) override {}
};
class AnalyticsProcessor : public IAnalyticsProcessor {
public:
    void Initialize(const std::vector<std::shared_ptr<IAnalyticsService>>&) override {}
    std::shared_ptr<IAnalyticsService> GetService(const Core::Type*) override { return nullptr; }
    bool HasService(const Core::Type*) override { return false; }
    Core::SubscriptionToken SubscribeOnInitialized(InitializedHandler) override { return {}; }
    bool UnsubscribeOnInitialized(Core::SubscriptionToken) override { return false; }
    void SendEvent(const std::string&, EventParametersPtr) override {}
    void SendEvent(const Core::Type*, const std::string&, EventParametersPtr) override {}
    void SendConversionEvent(const std::string&, ConversionParametersPtr) override {}
    void SendConversionEvent(const Core::Type*, const std::string&, ConversionParametersPtr) override {}
    void SendImpressionEvent(const std::string&, const std::string&, const std::string&, float,
                             const std::string&) override {}
    void SendImpressionEvent(const Core::Type*, const std::string&, const std::string&, const std::string&, float,
                             const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const Core::Type*, const std::string&, const std::string&) override {}
};
class AnalyticsManagerSettings : public IAnalyticsManagerSettings {
public:
    std::vector<std::shared_ptr<IAnalyticsService>> Services() const override { return {}; }
};

// Takes its behaviour from the shared stub and replaces the test data lookup with one that yields
// an empty object for any type.
class AbTestService : public AbTestTests::StubAbTestService {
public:
    Core::Object GetTestData(const Core::Type*) override { return {}; }
};

// Getters return constants and setters discard their argument, so nothing written here can be read
// back: after SetCurrentLevelNumber(5), CurrentLevelNumber() is still 1.
class StatisticsManager : public IStatisticsManager {
public:
    Core::Event<int>& OnCurrentLevelChanged() override { return levelChanged; }
    bool IsVibrationEnabled() const override { return true; }
    void SetIsVibrationEnabled(bool) override {}
    bool IsMusicEnabled() const override { return true; }
    void SetIsMusicEnabled(bool) override {}
    bool IsSoundEnabled() const override { return true; }
    void SetIsSoundEnabled(bool) override {}
    int CurrentLevelNumber() const override { return 1; }
    void SetCurrentLevelNumber(int) override {}
    int CurrentKeysCount() const override { return 0; }
    void SetCurrentKeysCount(int) override {}
    int CurrentStarsCount() const override { return 0; }
    void SetCurrentStarsCount(int) override {}
    int SoftCurrency() const override { return 0; }
    void SetSoftCurrency(int) override {}
    std::string CountryCode() const override { return ""; }
    void SetCountryCode(std::string) override {}
    bool IsLocatedInChina() const override { return false; }

private:
    Core::Event<int> levelChanged;
};

class NotificationManager : public INotificationManager {
public:
    bool AreNotificationsEnabled() const override { return true; }
    void SetAreNotificationsEnabled(bool) override {}
    std::map<std::string, std::vector<std::string>> RegisteredNotificationsIdentifiers() const override { return {}; }
    void Initialize() override {}
    bool RegisterLocalNotification(const NotificationData&) override { return false; }
    void UnregisterLocalNotification(const std::string&) override {}
    void ClearAllNotifications() override {}
};

// Button callbacks are discarded, so no popup opened through this fake ever reports an answer.
class SystemPopupService : public ISystemPopupService {
public:
    void ShowPopupWithoutButtons(const std::string&, const std::string&) override {}
    void HidePopupWithoutButtons() override {}
    void ShowPopUp(const std::string&, const std::string&, const std::string&, Callback) override {}
    void ShowPopUpWithTwoButtons(const std::string&, const std::string&, const std::string&, const std::string&,
                                 Callback, Callback, bool) override {}
};

class EventsSamplingService : public IEventsSamplingService {
public:
    bool IsBlockingEventsEnabledForModule(const std::string&) override { return false; }
    std::vector<std::string> FindBlockedEventsListForModule(const std::string&) override { return {}; }
};

// Accepts work but never runs it, and returns a null task where a task is expected. That is enough
// for checking which instance a lookup finds, but not for code that depends on a callback firing
// or that uses the returned task.
class Scheduler : public IScheduler {
public:
    void ScheduleMethod(const void*, Callback, float, bool) override {}
    void ScheduleMethod(const void*, Callback) override {}
    std::shared_ptr<Modules::General::SchedulerTask> CallMethodWithDelay(const void*, Callback, float, bool) override {
        return nullptr;
    }
    std::shared_ptr<Modules::General::SchedulerTask> CallMethodFromEngineThread(const void*, Callback) override {
        return nullptr;
    }
    void UnscheduleAllMethodForTarget(const void*) override {}
    void UnscheduleMethod(const void*, const Callback&) override {}
    void UnscheduleTask(const std::shared_ptr<Modules::General::SchedulerTask>&) override {}
    void PauseMethod(const void*, const Callback&) override {}
    void UnpauseMethod(const void*, const Callback&) override {}
    void PauseAllMethodForTarget(const void*) override {}
    void UnpauseAllMethodForTarget(const void*) override {}
};

// Stringizes the class name and pairs it with the "Fakes" namespace, which is where the dotted
// name in the hub's errors comes from, for example 'Fakes.AnalyticsManager'. Implements ties the
// class to its interface, and Constructor<>() records the default constructor needed when a
// service is registered without an instance.
#define FAKE_SERVICE(Cls, Interface) \
    BREWDOCK_CLASS(Cls, "Fakes", #Cls) { type.Implements<Interface>().Constructor<>(); }
// These expansions sit inside the Fakes namespace because the macro uses the class name
// unqualified. A new fake needs its own line here before the tests can register it with the hub.
FAKE_SERVICE(AdvertisingManager, IAdvertisingManager)
FAKE_SERVICE(OtherAdvertisingManager, IAdvertisingManager)
FAKE_SERVICE(AdvertisingManagerSettings, IAdvertisingManagerSettings)
FAKE_SERVICE(AtTrackingManager, IAtTrackingManager)
FAKE_SERVICE(PrivacyManager, IPrivacyManager)
FAKE_SERVICE(PrivacyPopupContentTexts, IPrivacyPopupContentTexts)
FAKE_SERVICE(AnalyticsManager, IAnalyticsManager)
FAKE_SERVICE(AnalyticsProcessor, IAnalyticsProcessor)
FAKE_SERVICE(AnalyticsManagerSettings, IAnalyticsManagerSettings)
FAKE_SERVICE(AbTestService, IAbTestService)
FAKE_SERVICE(StatisticsManager, IStatisticsManager)
FAKE_SERVICE(NotificationManager, INotificationManager)
FAKE_SERVICE(SystemPopupService, ISystemPopupService)
FAKE_SERVICE(EventsSamplingService, IEventsSamplingService)
FAKE_SERVICE(Scheduler, IScheduler)
#undef FAKE_SERVICE

}  // namespace Fakes

namespace {

// Every test starts and ends with a fresh hub.
class Services : public ::testing::Test {
protected:
    // Several tests register the same fake class, such as PrivacyManager. Without this reset, the
    // second of them would hit the duplicate-class exception, and getters could still return an
    // instance cached by an earlier test.
    void SetUp() override { Hub::ResetForTests(); }
    // Runs even when an ASSERT ends the test early, so fakes registered here do not reach other
    // suites in the same binary.
    void TearDown() override { Hub::ResetForTests(); }
};

// Erases the interface type of one getter and its fake so that pairs with unrelated types fit in a
// single array. Addresses are compared as const void* because the shared_ptr types differ from
// case to case.
struct GetterCase {
    const char* name;
    std::function<const void*()> registerOne;  // returns the registered instance's address as the interface
    std::function<const void*()> read;
};

template <class I, class Impl>
GetterCase Getter(const char* name, std::shared_ptr<I> (*getter)()) {
    return {name,
            [] {
                auto instance = std::make_shared<Impl>();
                // The local pointer ends with this lambda, so it is the hub's own reference that
                // keeps the instance alive and its address meaningful for the later comparison.
                Hub::CreateServiceSingleton<I, Impl>(instance);
                // Converts to I* before void*, because an interface subobject may lie at a
                // different address from the full object. The getter's result starts as an I*, so
                // both sides must take the same route to compare equal.
                return static_cast<const void*>(static_cast<I*>(instance.get()));
            },
            [getter] { return static_cast<const void*>(getter().get()); }};
}

}  // namespace

TEST_F(Services, ContainerIsMadeOnFirstUseWithItsBuiltInsAndStaysTheSame) {
    auto container = Hub::Container();
    ASSERT_TRUE(container);
    EXPECT_EQ(Hub::Container(), container);
    // These three built-in entries are the baseline that the other counts in this file build on;
    // adding or removing a built-in means updating all of them.
    EXPECT_EQ(container->Count(), 3);
    // The container can be looked up through its own interface without the test having registered
    // it.
    EXPECT_TRUE(Hub::GetService<Modules::General::Ioc::IServiceContainer>());
}

TEST_F(Services, CachedGetterIsAbsentBeforeRegistrationAndKeepsTheFirstInstanceAfter) {
    EXPECT_EQ(Hub::AdvertisingManager(), nullptr);
    // Reads a second time while nothing is registered. Together with the check after registration,
    // this shows that a miss is not cached: a getter that remembered null would never see the
    // first instance.
    EXPECT_EQ(Hub::AdvertisingManager(), nullptr);
    auto first = std::make_shared<Fakes::AdvertisingManager>();
    Hub::CreateServiceSingleton<IAdvertisingManager, Fakes::AdvertisingManager>(first);
    EXPECT_EQ(Hub::AdvertisingManager(), first);

    auto later = std::make_shared<Fakes::OtherAdvertisingManager>();
    // Accepted because the implementation class differs; the same class again would throw. From
    // here the two lookups disagree, since the container resolves the latest registration while
    // the getter holds on to its first successful result.
    Hub::CreateServiceSingleton<IAdvertisingManager, Fakes::OtherAdvertisingManager>(later);
    EXPECT_EQ(Hub::GetService<IAdvertisingManager>(), later) << "the container answers with the newest";
    EXPECT_EQ(Hub::AdvertisingManager(), first) << "the getter keeps what it cached";
}

TEST_F(Services, EveryCachedGetterAnswersForItsOwnInterface) {
    // One entry per cached getter under test. Each uses a different interface and a different fake
    // class, so all of them can be registered together in one container.
    const GetterCase cases[] = {
        Getter<IAdvertisingManager, Fakes::AdvertisingManager>("AdvertisingManager", &Hub::AdvertisingManager),
        Getter<IAbTestService, Fakes::AbTestService>("AbTestService", &Hub::AbTestService),
        Getter<IAdvertisingManagerSettings, Fakes::AdvertisingManagerSettings>("AdvertisingManagerSettings",
                                                                               &Hub::AdvertisingManagerSettings),
        Getter<IStatisticsManager, Fakes::StatisticsManager>("StatisticsManager", &Hub::StatisticsManager),
        Getter<IAtTrackingManager, Fakes::AtTrackingManager>("AtTrackingManager", &Hub::AtTrackingManager),
        Getter<IAnalyticsManager, Fakes::AnalyticsManager>("AnalyticsManager", &Hub::AnalyticsManager),
        Getter<IAnalyticsProcessor, Fakes::AnalyticsProcessor>("AnalyticsProcessor", &Hub::AnalyticsProcessor),
        Getter<IAnalyticsManagerSettings, Fakes::AnalyticsManagerSettings>("AnalyticsManagerSettings",
                                                                           &Hub::AnalyticsManagerSettings),
        Getter<INotificationManager, Fakes::NotificationManager>("NotificationManager", &Hub::NotificationManager),
        Getter<IPrivacyManager, Fakes::PrivacyManager>("PrivacyManager", &Hub::PrivacyManager),
        Getter<IPrivacyPopupContentTexts, Fakes::PrivacyPopupContentTexts>("PrivacyPopupContentTexts",
                                                                           &Hub::PrivacyPopupContentTexts),
        Getter<ISystemPopupService, Fakes::SystemPopupService>("SystemPopupService", &Hub::SystemPopupService),
        Getter<IEventsSamplingService, Fakes::EventsSamplingService>("EventsSamplingService",
                                                                     &Hub::EventsSamplingService),
    };
    // Every getter is read before anything is registered, which also checks that these early
    // misses do not spoil the reads further down.
    for (const GetterCase& c : cases) EXPECT_EQ(c.read(), nullptr) << c.name;
    std::vector<const void*> registered;
    // Registers all the fakes before reading any back. With everything present, a getter wired to
    // the wrong interface would return another fake's address rather than null, and the comparison
    // by index would expose it.
    for (const GetterCase& c : cases) registered.push_back(c.registerOne());
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].read(), registered[i]) << cases[i].name;
    // With thirteen cases the expected count is 3 + 13 = 16, so each registration added exactly
    // one entry.
    EXPECT_EQ(Hub::Container()->Count(), 3 + static_cast<int>(std::size(cases)));
}

TEST_F(Services, SingletonInstanceIsWhatLookupsReturnAndItsClassRegistersOnce) {
    auto manager = std::make_shared<Fakes::AnalyticsManager>();
    Hub::CreateServiceSingleton<IAnalyticsManager, Fakes::AnalyticsManager>(manager);
    EXPECT_EQ(Hub::GetService<IAnalyticsManager>(), manager);
    EXPECT_EQ(Hub::GetRequiredService<IAnalyticsManager>(), manager);
    // Uses try and catch instead of EXPECT_THROW so that the message text can be compared as well.
    try {
        // Passes a brand new instance, yet it is still refused: uniqueness goes by implementation
        // class, not by object.
        Hub::CreateServiceSingleton<IAnalyticsManager, Fakes::AnalyticsManager>(
            std::make_shared<Fakes::AnalyticsManager>());
        // Reached only if no exception was thrown; without it the test would pass silently in that
        // case.
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "Unable to add a new service of type 'Fakes.AnalyticsManager'. The service container already "
                  "contains a service with the same type.");
    }
    // The refused registration must leave the earlier one in place and still resolvable.
    EXPECT_EQ(Hub::GetService<IAnalyticsManager>(), manager);
}

TEST_F(Services, CreateServiceRegistersNothingUntilItsBuilderIsFinished) {
    auto container = Hub::Container();
    // Each CreateService call returns a builder and leaves the container alone. The four builders
    // are finished in different ways below to cover each ending.
    auto singleton = Hub::CreateService<IAtTrackingManager, Fakes::AtTrackingManager>();
    auto scoped = Hub::CreateService<IPrivacyManager, Fakes::PrivacyManager>();
    auto transient = Hub::CreateService<IAnalyticsProcessor, Fakes::AnalyticsProcessor>();
    auto applied = Hub::CreateService<IAnalyticsManager, Fakes::AnalyticsManager>();
    EXPECT_EQ(container->Count(), 3);
    singleton->AsSingleton();
    scoped->AsScoped();
    transient->AsTransient();
    applied->Apply();
    // Four finished builders on top of the three built-ins give 7.
    EXPECT_EQ(container->Count(), 7);
    EXPECT_EQ(Hub::GetService<IAtTrackingManager>(), Hub::GetService<IAtTrackingManager>());
    // Both temporaries live until the comparison is done, so two transient instances cannot share
    // a reused address and look equal by accident.
    EXPECT_NE(Hub::GetService<IAnalyticsProcessor>(), Hub::GetService<IAnalyticsProcessor>());
    auto one = container->CreateScope();
    auto two = container->CreateScope();
    // A scoped service is built separately for each scope, so two scopes must give different
    // objects.
    EXPECT_NE(one->Resolve<IPrivacyManager>(), two->Resolve<IPrivacyManager>());
}

TEST_F(Services, ConstructorBuiltShortcutsRegisterAtOnce) {
    // With no instance passed, the container has to construct the fake itself, using the default
    // constructor declared through FAKE_SERVICE. No builder is returned to finish, so the getter
    // finds the service on the next line.
    Hub::CreateServiceSingleton<IPrivacyManager, Fakes::PrivacyManager>();
    auto privacy = Hub::PrivacyManager();
    ASSERT_TRUE(privacy);
    EXPECT_EQ(Hub::GetService<IPrivacyManager>(), privacy);
    Hub::CreateServiceScoped<IAtTrackingManager, Fakes::AtTrackingManager>();
    auto scope = Hub::Container()->CreateScope();
    // Two resolves in the same scope must share one object; a transient registration would fail
    // here.
    EXPECT_EQ(scope->Resolve<IAtTrackingManager>(), scope->Resolve<IAtTrackingManager>());
}

TEST_F(Services, RequiredLookupOfAnUnregisteredInterfaceNamesItWithItsNamespace) {
    try {
        Hub::GetRequiredService<IAbTestService>();
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        // The name is the interface's reflected one, with dots between namespaces rather than the
        // C++ double colons.
        EXPECT_EQ(error.Message(), "There is no service of type 'Modules.General.Abstraction.IAbTestService'.");
    }
    // The same missing service gives null through the optional lookup, so callers choose between a
    // null check and an exception.
    EXPECT_EQ(Hub::GetService<IAbTestService>(), nullptr);
}

TEST_F(Services, InterfaceInstanceOfAnotherClassIsIgnoredSilently) {
    // Held as the interface type, so the compiler cannot see that the object is not an
    // AdvertisingManager; the mismatch can only be found at run time.
    std::shared_ptr<IAdvertisingManager> other = std::make_shared<Fakes::OtherAdvertisingManager>();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. On a mismatch no builder is returned, so callers passing an interface
    // pointer must check for null before finishing the registration.
    EXPECT_EQ((Hub::CreateService<IAdvertisingManager, Fakes::AdvertisingManager>(other)), nullptr);
    EXPECT_NO_THROW((Hub::CreateServiceSingleton<IAdvertisingManager, Fakes::AdvertisingManager>(other)));
    // The count is still the baseline, so neither mismatched call left an entry behind.
    EXPECT_EQ(Hub::Container()->Count(), 3);

    // Also held as the interface type, but this time the object's real class matches, so it is
    // accepted. This shows that the check looks at the object and not at the pointer's static
    // type.
    std::shared_ptr<IAdvertisingManager> right = std::make_shared<Fakes::AdvertisingManager>();
    Hub::CreateServiceSingleton<IAdvertisingManager, Fakes::AdvertisingManager>(right);
    EXPECT_EQ(Hub::AdvertisingManager(), right);
}

TEST_F(Services, SchedulerIsFoundByItsInterface) {
    EXPECT_EQ(Hub::GetService<IScheduler>(), nullptr);
    auto scheduler = std::make_shared<Fakes::Scheduler>();
    Hub::CreateServiceSingleton<IScheduler, Fakes::Scheduler>(scheduler);
    EXPECT_EQ(Hub::GetService<IScheduler>(), scheduler);
    // Resolving on the container directly must agree with the hub's lookup, as both read the same
    // registrations.
    EXPECT_EQ(Hub::Container()->Resolve<IScheduler>(), scheduler);
}

TEST_F(Services, CachedGetterIsSafeToReadFromWorkerThreads) {
    // Sized up front so that each thread writes to its own slot; no element moves and the vector
    // needs no lock.
    std::vector<std::shared_ptr<ISystemPopupService>> before(8);
    std::vector<std::shared_ptr<ISystemPopupService>> after(8);
    // Starts one thread per slot and joins them all before returning, so the checks that follow
    // see every write. The reads may overlap, but nothing forces them to.
    auto readAll = [](std::vector<std::shared_ptr<ISystemPopupService>>& into) {
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < into.size(); ++i) {
            // The index is captured by value because the loop changes it while threads are
            // starting. The vector can be captured by reference because it outlives the joined
            // threads.
            threads.emplace_back([&into, i] { into[i] = Hub::SystemPopupService(); });
        }
        for (auto& thread : threads) thread.join();
    };
    readAll(before);
    for (const auto& seen : before) EXPECT_EQ(seen, nullptr);
    auto popups = std::make_shared<Fakes::SystemPopupService>();
    // Runs between the two rounds, when no reader thread exists. The test therefore covers
    // concurrent reads before and after registration, not a registration racing with reads.
    Hub::CreateServiceSingleton<ISystemPopupService, Fakes::SystemPopupService>(popups);
    readAll(after);
    for (const auto& seen : after) EXPECT_EQ(seen, popups);
}

TEST_F(Services, ResetForTestsGivesAFreshContainerAndEmptyCaches) {
    // Keeping the old container alive stops the new one from being allocated at the same address,
    // which would make the inequality check below unreliable.
    auto old = Hub::Container();
    Hub::CreateServiceSingleton<IPrivacyManager, Fakes::PrivacyManager>();
    // Fills the getter's cache before the reset. Otherwise the final null check would show only
    // that the container is empty, not that the cached pointer was dropped too.
    ASSERT_TRUE(Hub::PrivacyManager());
    Hub::ResetForTests();
    EXPECT_NE(Hub::Container(), old);
    EXPECT_EQ(Hub::Container()->Count(), 3);
    EXPECT_EQ(Hub::PrivacyManager(), nullptr);
}

TEST_F(Services, EngineServiceOfAGivenObjectIsRegisteredAsItsHandle) {
    // Declared first so that it is destroyed after the builder and the local object handles.
    Engine::TestWorld world;
    auto cup = Engine::GameObject::Create("Cup");
    auto builder = Hub::CreateEngineService<Engine::Ref<Engine::GameObject>, Engine::GameObject>(cup);
    // As with ordinary builders, creating one adds nothing; the entry appears only with
    // AsSingleton below.
    EXPECT_EQ(Hub::Container()->Count(), 3);
    builder->AsSingleton();
    // The service type is the engine handle rather than an interface pointer, so the lookup goes
    // through the engine extension, which is given the plain object type. The handle it returns
    // must refer to the same object that was supplied.
    auto found = Modules::General::Ioc::EngineFluentDescriptorExtensions::GetEngineService<Engine::GameObject>(
        *Hub::Container());
    EXPECT_TRUE(found == cup);
}
