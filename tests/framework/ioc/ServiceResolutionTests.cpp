/*
 * Follows a request from lookup to finished object: how the engine picks a binding, plans a
 * constructor, keeps the result according to its lifetime and disposes what it made. Register and
 * RegisterAs add classes for the container to construct; tests that need an instance, a factory or
 * an odd lifetime build the descriptor themselves. Cycles and unmet parameters surface at the
 * request and not at registration, so the tests register first and check the failure on
 * GetService. Construction counters and the disposal journal are static, so tests that read them
 * reset them first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceDescriptor.h"
#include "framework/ioc/ServiceProviderExtension.h"
#include "tests/framework/ioc/IocTestTypes.h"

using namespace Modules::General::Ioc;
using Core::Object;
using Core::TypeOf;

namespace {

std::vector<ServiceBinding> Bind(const Core::Type* abstraction) {
    return {ServiceBinding{abstraction, ServiceBindingOptions::None}};
}

// Without an abstraction the class is bound to itself, so it can be requested by its own type.
template <class T>
void Register(IServiceContainer& container, ServiceLifetime lifetime = ServiceLifetime::Singleton,
              const Core::Type* abstraction = nullptr) {
    container.AddService(ServiceDescriptor<>(lifetime, TypeOf<T>(), Bind(abstraction ? abstraction : TypeOf<T>())));
}

// The abstraction comes first and the implementation second. Both only become type pointers, so
// the template itself does not check that T implements I.
template <class I, class T>
void RegisterAs(IServiceContainer& container, ServiceLifetime lifetime = ServiceLifetime::Singleton) {
    Register<T>(container, lifetime, TypeOf<I>());
}

// Returns the message of the E that the action throws. A missing exception yields a fixed text, so
// it shows up as a failed comparison and does not end the test, which also suits the calls made
// from threads. Exceptions of unrelated types pass through.
template <class E>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& error) {
        return error.Message();
    }
    return "(nothing thrown)";
}

// Each call fills its own options object before the container is built from it, so the shared
// default is left alone.
std::shared_ptr<ServiceContainer> NewContainer(bool allowDefaults = false, bool captureTransients = false) {
    auto options = std::make_shared<ServiceContainerOptions>();
    options->SetAllowToInjectDefaults(allowDefaults);
    options->SetCaptureDisposableTransientServices(captureTransients);
    return std::make_shared<ServiceContainer>(options);
}

// The journal outlives a test, so it is emptied on both sides: before, to drop what tests without
// this fixture have written, and after, to pass nothing on.
class Journal : public ::testing::Test {
protected:
    void SetUp() override { Lib::DisposalJournal::Entries().clear(); }
    void TearDown() override { Lib::DisposalJournal::Entries().clear(); }
    static const std::vector<std::string>& Entries() { return Lib::DisposalJournal::Entries(); }
};
using ServiceProviderEngineScopeTest = Journal;

}  // namespace

// A missing service takes two forms: plain lookups give an empty result, while required ones
// throw. The typed and untyped routes to a required service must agree on the message.
TEST(ServiceProviderEngine, UnregisteredInterfaceIsAbsentAndRequiredLookupsNameIt) {
    auto container = NewContainer();
    EXPECT_FALSE(container->GetService(TypeOf<Lib::ILogger>()));
    EXPECT_EQ(container->Resolve<Lib::ILogger>(), nullptr);
    const std::string message = "There is no service of type 'Lib.ILogger'.";
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>([&] { container->ResolveRequired<Lib::ILogger>(); }), message);
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>(
                  [&] { ServiceProviderExtension::GetRequiredService(*container, TypeOf<Lib::ILogger>()); }),
              message);
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>(
                  [&] { ServiceProviderExtension::GetRequiredService<Lib::ILogger>(*container); }),
              message);
}

// An abstraction may have several services. A single lookup takes the one registered last, and a
// list keeps registration order, so the single answer is the element at index 1 of 2.
TEST(ServiceProviderEngine, LatestBindingAnswersAloneAndListsFollowRegistrationOrder) {
    auto container = NewContainer();
    RegisterAs<Lib::ILogger, Lib::ConsoleLogger>(*container);
    RegisterAs<Lib::ILogger, Lib::FileLogger>(*container);
    EXPECT_EQ(container->Resolve<Lib::ILogger>()->Name(), "file");
    EXPECT_EQ(ServiceProviderExtension::GetService<Lib::ILogger>(*container)->Name(), "file");

    auto all = ServiceProviderExtension::GetServices<Lib::ILogger>(*container);
    ASSERT_EQ(all.Count(), 2u);
    EXPECT_EQ(all[0]->Name(), "console");
    EXPECT_EQ(all[1]->Name(), "file");
    // The list is backed by an array of the abstraction's type. Elements are therefore checked
    // when they are stored, which matters for an instance that does not fit its abstraction.
    EXPECT_EQ(all.AsObject().GetType()->ToString(), "Lib.ILogger[]");

    // None of these list types is registered; the engine answers them from the bindings of their
    // type argument.
    for (const Core::Type* definition : {Core::KnownTypes::IEnumerableOfT(), Core::KnownTypes::IReadOnlyCollectionOfT(),
                                         Core::KnownTypes::IReadOnlyListOfT()}) {
        Object list = container->GetService(definition->MakeGenericType({TypeOf<Lib::ILogger>()}));
        ASSERT_TRUE(list) << definition->FullName();
        EXPECT_EQ(Core::ListView(list).Count(), 2u);
    }
    // Singletons: the list holds the very instances single lookups give.
    EXPECT_EQ(container->ResolveAll<Lib::ILogger>()[1], container->Resolve<Lib::ILogger>());
}

// No binding means no list at all, so a caller has to test for absence before using the result.
// The required variants name the element type, IClock, in their message and not the list type.
TEST(ServiceProviderEngine, ListOfAnUnboundTypeIsAbsentNotEmpty) {
    auto container = NewContainer();
    EXPECT_FALSE(container->ResolveAll<Lib::IClock>().HasValue());
    EXPECT_FALSE(ServiceProviderExtension::GetServices(*container, TypeOf<Lib::IClock>()));
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>(
                  [&] { ServiceProviderExtension::GetRequiredServices<Lib::IClock>(*container); }),
              "There is no service of type 'Lib.IClock'.");
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>(
                  [&] { ServiceProviderExtension::GetRequiredServices(*container, TypeOf<Lib::IClock>()); }),
              "There is no service of type 'Lib.IClock'.");
}

// Registration accepts the mismatch, and where it shows depends on the route. The untyped lookup
// returns the clock as it is, Resolve cannot convert it and gives null, and ResolveRequired treats
// that null as a missing service. ResolveAll fails when the clock is to be stored in an array of
// ILogger.
TEST(ServiceProviderEngine, InstanceThatDoesNotImplementItsAbstractionIsHandedOutOnlyUntyped) {
    auto container = NewContainer();
    auto clock = std::make_shared<Lib::FixedClock>();
    container->AddService(ServiceDescriptor<>(Object::From(clock), Bind(TypeOf<Lib::ILogger>())));

    Object untyped = container->GetService(TypeOf<Lib::ILogger>());
    EXPECT_EQ(untyped.Identity(), clock.get());
    EXPECT_EQ(container->Resolve<Lib::ILogger>(), nullptr);
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>([&] { container->ResolveRequired<Lib::ILogger>(); }),
              "There is no service of type 'Lib.ILogger'.");
    EXPECT_EQ(MessageOf<Core::InvalidCastException>([&] { container->ResolveAll<Lib::ILogger>(); }),
              "Object cannot be stored in an array of this type.");
}

TEST(ServiceProviderEngine, ParameterlessClassIsMadeByItsActivator) {
    auto container = NewContainer();
    RegisterAs<Lib::IClock, Lib::FixedClock>(*container, ServiceLifetime::Transient);
    auto first = container->Resolve<Lib::IClock>();
    auto second = container->Resolve<Lib::IClock>();
    ASSERT_TRUE(first);
    EXPECT_NE(first, second);
    // A successful request leaves its plan on the entity. The plan is nested: the outer call site
    // stands for the lifetime and the inner one for the way the object is made, here Transient
    // around Activator.
    auto entity = container->Engine()->GetServiceEntityCollection(TypeOf<Lib::IClock>()).Last();
    ASSERT_NE(entity->CallSite(), nullptr);
    EXPECT_EQ(entity->CallSite()->Kind(), CallSiteKind::Transient);
    // The cast relies on the kind checked on the line above.
    EXPECT_EQ(static_cast<const TransientCallSite*>(entity->CallSite())->CallSite().Kind(), CallSiteKind::Activator);
}

// Registration succeeds although the parameter has no service; the failure waits for the request.
// With defaults turned off, the missing service leaves no constructor that can be used.
TEST(ServiceProviderEngine, ConstructorWithAnUnregisteredParameterNeedsDefaultsAllowed) {
    auto strict = NewContainer();
    Register<Lib::NeedsMissing>(*strict);
    const std::string message =
        "No constructor for type 'Lib.NeedsMissing' can be instantiated using services from the service container "
        "and default values.";
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>([&] { strict->GetService(TypeOf<Lib::NeedsMissing>()); }),
              message);
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>([&] { strict->GetService(TypeOf<Lib::NeedsMissing>()); }),
              message)
        << "a failed plan is built again on the next request";

    // With defaults allowed the constructors run: the pointer parameter becomes null and the count
    // becomes 0.
    auto lenient = NewContainer(true);
    Register<Lib::NeedsMissing>(*lenient);
    Register<Lib::NeedsCount>(*lenient);
    auto made = lenient->Resolve<Lib::NeedsMissing>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->missing, nullptr);
    EXPECT_EQ(lenient->Resolve<Lib::NeedsCount>()->count, 0);
}

// The message differs from the one for unmet parameters: here there is no constructor to try, so
// registering more services or allowing defaults would not help.
TEST(ServiceProviderEngine, ClassWithoutPublicConstructorCannotBeMade) {
    auto container = NewContainer();
    Register<Lib::NoConstructors>(*container);
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>([&] { container->GetService(TypeOf<Lib::NoConstructors>()); }),
              "A suitable constructor for type 'Lib.NoConstructors' could not be located. Ensure the type is concrete "
              "and services are registered for all parameters of a public constructor.");
}

// The larger constructor takes a logger and a clock, the smaller one only the logger. The larger
// is chosen because its parameters include those of the smaller.
TEST(ServiceProviderEngine, MostParametersWinWhenTheyIncludeTheOtherConstructors) {
    auto container = NewContainer();
    RegisterAs<Lib::ILogger, Lib::ConsoleLogger>(*container);
    RegisterAs<Lib::IClock, Lib::FixedClock>(*container);
    Register<Lib::Reporter>(*container);
    auto reporter = container->Resolve<Lib::Reporter>();
    ASSERT_TRUE(reporter);
    // Both dependencies are singletons, so what the constructor received can be compared by
    // pointer with what a new lookup returns.
    EXPECT_EQ(reporter->logger, container->Resolve<Lib::ILogger>());
    EXPECT_EQ(reporter->clock, container->Resolve<Lib::IClock>());

    // Without a clock the two-parameter constructor is unusable and the other one is taken.
    auto noClock = NewContainer();
    RegisterAs<Lib::ILogger, Lib::ConsoleLogger>(*noClock);
    Register<Lib::Reporter>(*noClock);
    auto partial = noClock->Resolve<Lib::Reporter>();
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->logger);
    EXPECT_EQ(partial->clock, nullptr);
}

// Both constructors can be satisfied, one with two parameters and one with a single IStore. Having
// more parameters is not enough to win: IStore is not among the logger and the clock, so neither
// set contains the other and the engine refuses to choose.
TEST(ServiceProviderEngine, UsableConstructorsThatDoNotNestAreAmbiguous) {
    auto container = NewContainer();
    RegisterAs<Lib::ILogger, Lib::ConsoleLogger>(*container);
    RegisterAs<Lib::IClock, Lib::FixedClock>(*container);
    // This registration makes the second constructor usable. Without it the first would be the
    // only candidate and there would be no ambiguity.
    RegisterAs<Lib::IStore, Lib::MemoryStore>(*container);
    Register<Lib::Ambiguous>(*container);
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>([&] { container->GetService(TypeOf<Lib::Ambiguous>()); }),
              "Unable to activate type 'Lib.Ambiguous'. The following constructors are ambiguous:\n"
              "Void .ctor(Lib.ILogger, Lib.IClock)\n"
              "Void .ctor(Lib.IStore)");
}

// The path is followed from the type that was asked for until a type repeats: A needs B and B
// needs A, which gives A, B, A. Starting from B gives B, A, B, so the text depends on the request
// and not on the order of registration.
TEST(ServiceProviderEngine, TwoTypeCycleFailsWithTheWholePathEveryTimeAndCachesNoPlan) {
    auto container = NewContainer();
    Register<Ns::A>(*container);
    Register<Ns::B>(*container);
    const std::string message =
        "A circular dependency was detected for the service of type 'Ns.A'.\n"
        "Ns.A ->\n"
        "Ns.B ->\n"
        "Ns.A";
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>([&] { container->GetService(TypeOf<Ns::A>()); }), message);
    // Repeating the request shows that the first attempt left nothing behind; a stale path or a
    // half-made plan would change the answer.
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>([&] { container->GetService(TypeOf<Ns::A>()); }), message);
    auto& engine = *container->Engine();
    // Neither entity may keep a plan. One stored for B during the attempt on A would be part of
    // the cycle, and a later request would find it.
    EXPECT_EQ(engine.GetServiceEntityCollection(TypeOf<Ns::A>()).Last()->CallSite(), nullptr);
    EXPECT_EQ(engine.GetServiceEntityCollection(TypeOf<Ns::B>()).Last()->CallSite(), nullptr);
    EXPECT_EQ(MessageOf<Core::InvalidOperationException>([&] { container->GetService(TypeOf<Ns::B>()); }),
              "A circular dependency was detected for the service of type 'Ns.B'.\nNs.B ->\nNs.A ->\nNs.B");
}

// One thread enters the cycle at A and the other at B. If each held its own type while waiting for
// the other's, neither would finish and the joins would hang. Each must also report the path from
// its own starting point, so the two threads must not mix their paths.
TEST(ServiceProviderEngine, CycleMetFromTwoThreadsAtOnceFailsOnBothInsteadOfBlocking) {
    auto container = NewContainer();
    Register<Ns::A>(*container);
    Register<Ns::B>(*container);
    // Each string is written by one thread and read only after both joins, so no lock is needed.
    std::string fromA;
    std::string fromB;
    std::thread first(
        [&] { fromA = MessageOf<Core::InvalidOperationException>([&] { container->GetService(TypeOf<Ns::A>()); }); });
    std::thread second(
        [&] { fromB = MessageOf<Core::InvalidOperationException>([&] { container->GetService(TypeOf<Ns::B>()); }); });
    first.join();
    second.join();
    EXPECT_EQ(fromA, "A circular dependency was detected for the service of type 'Ns.A'.\nNs.A ->\nNs.B ->\nNs.A");
    EXPECT_EQ(fromB, "A circular dependency was detected for the service of type 'Ns.B'.\nNs.B ->\nNs.A ->\nNs.B");
}

// Left and Right both need Shared, so planning Top meets it twice. Only a repeat along one path is
// a cycle; rejecting each type seen before would refuse this diamond. As a singleton, Shared is
// one object in both branches.
TEST(ServiceProviderEngine, SharedDependencyOfTwoBranchesIsNoCycle) {
    auto container = NewContainer();
    RegisterAs<Lib::IClock, Lib::FixedClock>(*container);
    Register<Lib::Shared>(*container);
    Register<Lib::Left>(*container);
    Register<Lib::Right>(*container);
    Register<Lib::Top>(*container);
    auto top = container->Resolve<Lib::Top>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->left->shared, top->right->shared);
}

// The parameter is a list, so it is filled from both bindings and not just from the latest one.
// Registration order holds here as well, which puts the console logger at index 0.
TEST(ServiceProviderEngine, ConstructorReceivesEveryBoundServiceAsAList) {
    auto container = NewContainer();
    RegisterAs<Lib::ILogger, Lib::ConsoleLogger>(*container);
    RegisterAs<Lib::ILogger, Lib::FileLogger>(*container);
    Register<Lib::LoggerHost>(*container);
    auto host = container->Resolve<Lib::LoggerHost>();
    ASSERT_EQ(host->loggers.Count(), 2u);
    EXPECT_EQ(host->loggers[0]->Name(), "console");
}

// A provider obtained in one scope can be two different objects. A factory is called with the
// scope that is resolving, while a constructor parameter of type IServiceProvider receives the
// engine, as a direct lookup of that type does. A scoped class that keeps its provider and
// resolves through it later therefore does not go through its own scope.
TEST(ServiceProviderEngine, FactoryGetsTheResolvingScopeAndConstructorsGetTheEngine) {
    auto container = NewContainer();
    IServiceProvider* seen = nullptr;
    container->AddService(ServiceDescriptor<>(ServiceLifetime::Transient, TypeOf<Lib::FixedClock>(),
                                              Bind(TypeOf<Lib::IClock>()), ServiceFactory([&](IServiceProvider& p) {
                                                  seen = &p;
                                                  return Object::From(std::make_shared<Lib::FixedClock>());
                                              })));
    Register<Lib::NeedsProvider>(*container, ServiceLifetime::Scoped);
    auto scope = container->CreateScope();
    EXPECT_TRUE(scope->GetService(TypeOf<Lib::IClock>()));
    EXPECT_EQ(seen, static_cast<IServiceProvider*>(scope.get()));
    auto needs = scope->Resolve<Lib::NeedsProvider>();
    ASSERT_TRUE(needs);
    EXPECT_EQ(needs->provider.get(), static_cast<IServiceProvider*>(container->Engine().get()));
}

// There are three places to resolve from: two scopes and the container. A scoped logger is the
// same object within one of them and differs between them, while the singleton clock is the same
// object from all three.
TEST(ServiceProviderEngine, ScopedIsOnePerScopeAndSingletonOnePerContainer) {
    auto container = NewContainer();
    RegisterAs<Lib::ILogger, Lib::ConsoleLogger>(*container, ServiceLifetime::Scoped);
    RegisterAs<Lib::IClock, Lib::FixedClock>(*container, ServiceLifetime::Singleton);
    auto one = container->CreateScope();
    auto two = container->CreateScope();
    EXPECT_EQ(one->Resolve<Lib::ILogger>(), one->Resolve<Lib::ILogger>());
    EXPECT_NE(one->Resolve<Lib::ILogger>(), two->Resolve<Lib::ILogger>());
    EXPECT_EQ(one->Resolve<Lib::IClock>(), two->Resolve<Lib::IClock>());
    EXPECT_EQ(one->Resolve<Lib::IClock>(), container->Resolve<Lib::IClock>());
    EXPECT_NE(container->Resolve<Lib::ILogger>(), one->Resolve<Lib::ILogger>()) << "the root is a scope of its own";
}

// The constructor's own exception type arrives unwrapped. The count of 2 comes from the failed
// attempt and the successful one; the last request returns the cached object and constructs
// nothing. Had the failure been cached, the second request could not have succeeded.
TEST(ServiceProviderEngine, ConstructorFailureReachesTheCallerAndCachesNothing) {
    auto container = NewContainer();
    RegisterAs<Lib::IClock, Lib::FixedClock>(*container);
    Register<Lib::Flaky>(*container);
    // These counters are static and last beyond a test, so both are set before the first request.
    // One allowed failure makes only the first construction throw.
    Lib::Flaky::constructions = 0;
    Lib::Flaky::failuresLeft = 1;
    EXPECT_EQ(MessageOf<Core::FormatException>([&] { container->GetService(TypeOf<Lib::Flaky>()); }),
              "flaky constructor");
    auto made = container->Resolve<Lib::Flaky>();
    ASSERT_TRUE(made);
    EXPECT_EQ(container->Resolve<Lib::Flaky>(), made);
    EXPECT_EQ(Lib::Flaky::constructions, 2);
}

// AddService accepts a lifetime outside the enumeration. It is looked at only when a plan is
// built, so the first request is what fails. A descriptor with an instance never gets that far,
// because the instance is used before the lifetime matters.
TEST(ServiceProviderEngine, UnknownLifetimeFailsOnFirstRequestUnlessItCarriesAnInstance) {
    auto container = NewContainer();
    const auto bogus = static_cast<ServiceLifetime>(7);
    container->AddService(ServiceDescriptor<>(bogus, TypeOf<Lib::FixedClock>(), Bind(TypeOf<Lib::IClock>())));
    try {
        container->GetService(TypeOf<Lib::IClock>());
        FAIL();
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "descriptorLifetime");
    }
    // An instance is a constant whatever the lifetime says.
    auto logger = std::make_shared<Lib::ConsoleLogger>();
    // The interface is implemented directly because a ServiceDescriptor built from an instance
    // reports Singleton and so cannot pair an instance with another lifetime.
    struct BogusInstance final : IServiceDescriptor {
        Object instance;
        ServiceLifetime Lifetime() const override { return static_cast<ServiceLifetime>(7); }
        const Core::Type* ImplementationType() const override { return TypeOf<Lib::ConsoleLogger>(); }
        std::vector<ServiceBinding> Bindings() const override { return Bind(TypeOf<Lib::ILogger>()); }
        Object ImplementationInstance() const override { return instance; }
        ServiceFactory ImplementationFactory() const override { return {}; }
    } withInstance;
    withInstance.instance = Object::From(logger);
    container->AddService(withInstance);
    EXPECT_EQ(container->Resolve<Lib::ILogger>(), logger);
}

// Removal takes away the binding but not the singleton that was already made. When the
// registration is added again, the engine finds the old object under ConsoleLogger and returns it,
// so removing and adding a type does not give a fresh instance.
TEST(ServiceProviderEngine, CachesAreKeyedByImplementationTypeNotByRegistration) {
    auto container = NewContainer();
    ServiceDescriptor<> registration(ServiceLifetime::Singleton, TypeOf<Lib::ConsoleLogger>(),
                                     Bind(TypeOf<Lib::ILogger>()));
    container->AddService(registration);
    auto earlier = container->Resolve<Lib::ILogger>();
    ASSERT_TRUE(container->RemoveService(registration));
    EXPECT_EQ(container->Resolve<Lib::ILogger>(), nullptr);
    container->AddService(registration);
    EXPECT_EQ(container->Resolve<Lib::ILogger>(), earlier);
}

// Eight threads request a singleton that has not been made yet. One construction in total means
// that the other threads took the finished object and did not make one of their own.
TEST(ServiceProviderEngine, ManyThreadsMakeOneSingleton) {
    auto container = NewContainer();
    RegisterAs<Lib::IClock, Lib::FixedClock>(*container);
    Register<Lib::Counted>(*container);
    Lib::Counted::constructions = 0;
    std::vector<std::shared_ptr<Lib::Counted>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // its own element and the vector keeps its size until the joins, so the results need no
        // lock.
        threads.emplace_back([&, i] { seen[i] = container->Resolve<Lib::Counted>(); });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(Lib::Counted::constructions, 1);
    for (const auto& instance : seen) EXPECT_EQ(instance, seen.front());
}

TEST(ServiceProviderEngine, RegisteringWhileOtherThreadsReadListsIsSafe) {
    auto container = NewContainer();
    RegisterAs<Lib::ILogger, Lib::ConsoleLogger>(*container, ServiceLifetime::Transient);
    // Keeps the readers looping until both registrations are done, so that lists are read while
    // the registry changes.
    std::atomic<bool> done{false};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!done.load()) {
                auto all = container->ResolveAll<Lib::ILogger>();
                // A reader may see the list before or after the second logger arrives, so one
                // element is the least it can expect. The console logger was registered first and
                // must be at index 0 either way. A failed ASSERT returns from the lambda and ends
                // only this reader.
                ASSERT_GE(all.Count(), 1u);
                EXPECT_EQ(all[0]->Name(), "console");
            }
        });
    }
    RegisterAs<Lib::ILogger, Lib::FileLogger>(*container, ServiceLifetime::Transient);
    // Binding another abstraction changes the registry as well, but must not affect the logger
    // lists being read.
    container->AddService(
        ServiceDescriptor<>(Object::From(std::make_shared<Lib::FixedClock>()), Bind(TypeOf<Lib::IClock>())));
    done = true;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(container->ResolveAll<Lib::ILogger>().Count(), 2u);
}

// The order of first requests decides, not the order of registration. The requests run second,
// first, third, so the reverse is third, first, second; reversing the registrations would give
// third, second, first instead.
TEST_F(ServiceProviderEngineScopeTest, DisposingAScopeDisposesItsInstancesNewestFirst) {
    auto container = NewContainer();
    Register<Lib::FirstDisposable>(*container, ServiceLifetime::Scoped);
    Register<Lib::SecondDisposable>(*container, ServiceLifetime::Scoped);
    Register<Lib::ThirdDisposable>(*container, ServiceLifetime::Scoped);
    auto scope = container->CreateScope();
    scope->GetService(TypeOf<Lib::SecondDisposable>());
    scope->GetService(TypeOf<Lib::FirstDisposable>());
    scope->GetService(TypeOf<Lib::ThirdDisposable>());
    scope->GetService(TypeOf<Lib::SecondDisposable>());  // cached: captured once
    scope->Dispose();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"third", "first", "second"}));
    try {
        scope->GetService(TypeOf<Lib::FirstDisposable>());
        FAIL();
    } catch (const Core::ObjectDisposedException& error) {
        EXPECT_EQ(error.ObjectName(), "IServiceProvider");
    }
    // A second Dispose finds nothing left to do, so the journal stays at 3 entries.
    scope->Dispose();
    EXPECT_EQ(Entries().size(), 3u);
}

// Disposal runs from newest to oldest: third comes first, then the throwing one writes its entry
// and throws, and first is not reached. The scope counts as disposed all the same: lookups are
// refused, and another Dispose neither throws nor takes up the remaining instance.
TEST_F(ServiceProviderEngineScopeTest, ThrowingDisposalEndsTheScopesDisposalThere) {
    auto container = NewContainer();
    Register<Lib::FirstDisposable>(*container, ServiceLifetime::Scoped);
    Register<Lib::ThrowingDisposable>(*container, ServiceLifetime::Scoped);
    Register<Lib::ThirdDisposable>(*container, ServiceLifetime::Scoped);
    auto scope = container->CreateScope();
    scope->GetService(TypeOf<Lib::FirstDisposable>());
    scope->GetService(TypeOf<Lib::ThrowingDisposable>());
    scope->GetService(TypeOf<Lib::ThirdDisposable>());
    EXPECT_THROW(scope->Dispose(), Core::InvalidOperationException);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"third", "throwing"}));
    EXPECT_THROW(scope->GetService(TypeOf<Lib::FirstDisposable>()), Core::ObjectDisposedException);
    EXPECT_NO_THROW(scope->Dispose());
    EXPECT_EQ(Entries().size(), 2u);
}

// Two requests for a transient make two objects. With capturing on, the scope keeps both and
// disposes them, giving 2 entries; with it off, the scope does not track them and the journal
// stays empty.
TEST_F(ServiceProviderEngineScopeTest, TransientsAreCapturedOnlyWhenTheOptionsSaySo) {
    for (bool capture : {false, true}) {
        // The fixture clears the journal once per test, so each pass has to clear it again for its
        // own count.
        Lib::DisposalJournal::Entries().clear();
        auto container = NewContainer(false, capture);
        Register<Lib::FirstDisposable>(*container, ServiceLifetime::Transient);
        auto scope = container->CreateScope();
        scope->GetService(TypeOf<Lib::FirstDisposable>());
        scope->GetService(TypeOf<Lib::FirstDisposable>());
        scope->Dispose();
        EXPECT_EQ(Entries().size(), capture ? 2u : 0u) << capture;
    }
}

// Disposal follows who made the object and where it is held. The container disposes the first one,
// which it built, and leaves the second, which was handed to it ready-made. The third belongs to
// the scope, so it outlasts the container's disposal and is written only when the scope itself is
// disposed.
TEST_F(ServiceProviderEngineScopeTest, ContainerDisposesTheSingletonsItMadeButNotGivenInstances) {
    auto container = NewContainer();
    Register<Lib::FirstDisposable>(*container, ServiceLifetime::Singleton);
    container->AddService(ServiceDescriptor<>(Object::From(std::make_shared<Lib::SecondDisposable>()),
                                              Bind(TypeOf<Lib::SecondDisposable>())));
    Register<Lib::ThirdDisposable>(*container, ServiceLifetime::Scoped);
    auto scope = container->CreateScope();
    scope->GetService(TypeOf<Lib::FirstDisposable>());  // a singleton: made and captured in the root
    scope->GetService(TypeOf<Lib::SecondDisposable>());
    scope->GetService(TypeOf<Lib::ThirdDisposable>());
    container->Dispose();
    EXPECT_EQ(Entries(), std::vector<std::string>{"first"});
    scope->Dispose();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"first", "third"}));
}

// Only the three interfaces with a type argument filled in count as collections, because that
// argument tells which service to list. The open definition, a concrete List, an array and a plain
// type are refused, and null gives false and not an exception.
TEST(ServiceProviderUtilities, CollectionTypesAreTheThreeReadOnlyInterfacesOfOneArgument) {
    const Core::Type* logger = TypeOf<Lib::ILogger>();
    struct Case {
        const Core::Type* type;
        bool expected;
    };
    const Case cases[] = {
        {Core::KnownTypes::IReadOnlyListOfT()->MakeGenericType({logger}), true},
        {Core::KnownTypes::IReadOnlyCollectionOfT()->MakeGenericType({logger}), true},
        {Core::KnownTypes::IEnumerableOfT()->MakeGenericType({logger}), true},
        {Core::KnownTypes::IReadOnlyListOfT(), false},
        {Core::KnownTypes::ListOfT()->MakeGenericType({logger}), false},
        {logger->MakeArrayType(), false},
        {logger, false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServiceProviderUtilities::IsServiceCollectionType(c.type), c.expected)
            << (c.type ? c.type->ToString() : "null");
    }
}

// The check goes by the object's actual type: FixedClock can be assigned to IClock but not to
// ILogger. The message has the same form as the one from ServiceEntity's Validate, with the
// requested type first and the type of the instance second.
TEST(CallSiteResolver, ValidateServiceImplementationRejectsAnInstanceOfAnotherType) {
    Object clock = Object::From(std::make_shared<Lib::FixedClock>());
    EXPECT_NO_THROW(CallSiteResolver::ValidateServiceImplementation(TypeOf<Lib::IClock>(), clock));
    EXPECT_EQ(MessageOf<Core::InvalidCastException>(
                  [&] { CallSiteResolver::ValidateServiceImplementation(TypeOf<Lib::ILogger>(), clock); }),
              "A service type 'Lib.ILogger' is not assignable from service implementation type 'Lib.FixedClock'.");
}
