/*
 * Checks how services reach a container through the fluent builder and through the one-call
 * helpers. A fluent chain starts at CreateService, collects bindings, a lifetime and perhaps a
 * factory, and reaches the container when Apply or a lifetime call such as AsSingleton ends it.
 * The tests then mostly resolve the abstraction and compare pointers, since reuse or renewal of an
 * instance is what tells the lifetimes apart. Counts are measured against the three entries a
 * fresh container already reports, and duplicates are recognised by the exact exception text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/ioc/FluentGeneralExtensions.h"
#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceDescriptorExtensions.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "tests/framework/ioc/IocTestTypes.h"

using namespace Modules::General::Ioc;
using Core::Object;
using Core::TypeOf;
using Extensions = ServiceFluentDescriptorExtensions;

namespace {

// Held by shared_ptr because the fluent CreateService calls take the container in that form; the
// one-call helpers get it dereferenced.
std::shared_ptr<ServiceContainer> NewContainer() { return std::make_shared<ServiceContainer>(); }

// Reads the last entry kept for the abstraction instead of resolving it, so a test can check the
// registered class apart from the instance. No entry gives null.
const Core::Type* RegisteredImplementation(ServiceContainer& container, const Core::Type* abstraction) {
    auto last = container.Engine()->GetServiceEntityCollection(abstraction).Last();
    return last ? last->ImplementationType() : nullptr;
}

// Turns only InvalidOperationException into text; another exception type passes through and fails
// the test. If the action succeeds, the placeholder comes back, which matches no expected message,
// so the failed comparison shows why.
std::string DuplicateMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const Core::InvalidOperationException& error) {
        return error.Message();
    }
    return "(nothing thrown)";
}

}  // namespace

TEST(ServiceFluentDescriptor, NothingIsRegisteredUntilTheChainIsApplied) {
    auto container = NewContainer();
    auto builder = Extensions::CreateService<Lib::FixedClock>(container)->BindTo<Lib::IClock>();
    // BindTo only records the binding in the builder, so the count is still the initial three;
    // Apply adds one entry and makes it four.
    EXPECT_EQ(container->Count(), 3);
    builder->Apply();
    EXPECT_EQ(container->Count(), 4);
    EXPECT_TRUE(container->Resolve<Lib::IClock>());
}

TEST(ServiceFluentDescriptor, PlainBuilderWithOnlyAnInstanceRegistersItsRuntimeClass) {
    auto container = NewContainer();
    auto logger = std::make_shared<Lib::FileLogger>();
    // The instance is handed over as an ILogger and no Apply follows: AsSingleton itself completes
    // the registration. The class found must be FileLogger, taken from the object and not from the
    // pointer's static type.
    Extensions::CreateService(container, Object::From(std::shared_ptr<Lib::ILogger>(logger)))
        ->BindTo<Lib::ILogger>()
        ->AsSingleton();
    EXPECT_EQ(RegisteredImplementation(*container, TypeOf<Lib::ILogger>()), TypeOf<Lib::FileLogger>());
    EXPECT_EQ(container->Resolve<Lib::ILogger>(), logger);
}

// A new process (re-executed, not forked): neither logger class has a descriptor yet, yet each instance is
// registered under its own class, so the two never collide and a duplicate names the right one.
TEST(ServiceFluentDescriptor, InstancesOfTwoClassesHandedOverAsOneInterfaceRegisterUnderTheirOwnClasses) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a child process, where a failed EXPECT would not reach the parent, so
    // results travel as exit codes: 1 for a wrong count or instance, 2 for a wrong message, 0 for
    // success. Five is the three initial entries plus two loggers, and the later console
    // registration must win the resolve.
    EXPECT_EXIT(
        {
            auto container = NewContainer();
            std::shared_ptr<Lib::ILogger> file = std::make_shared<Lib::FileLogger>();
            std::shared_ptr<Lib::ILogger> console = std::make_shared<Lib::ConsoleLogger>();
            Extensions::CreateService(container, Object::From(file))->BindTo<Lib::ILogger>()->AsSingleton();
            Extensions::CreateService(container, Object::From(console))->BindTo<Lib::ILogger>()->AsSingleton();
            if (container->Count() != 5 || container->Resolve<Lib::ILogger>() != console) std::exit(1);
            std::shared_ptr<Lib::ILogger> another = std::make_shared<Lib::FileLogger>();
            const std::string duplicate = DuplicateMessage([&] {
                // This is a new object, so the clash comes from its class alone: FileLogger was
                // registered by the first call.
                Extensions::CreateService(container, Object::From(another))->BindTo<Lib::ILogger>()->AsSingleton();
            });
            std::exit(duplicate ==
                              "Unable to add a new service of type 'Lib.FileLogger'. The service container "
                              "already contains a service with the same type."
                          ? 0
                          : 2);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ServiceFluentDescriptor, PlainBuilderWithNeitherTypeNorInstanceFailsInTheContainer) {
    auto container = NewContainer();
    try {
        // With no implementation to register, the error names a null key, and the count checked
        // afterwards shows that the failed attempt left no entry behind.
        Extensions::CreateService(container)->BindTo<Lib::ILogger>()->Apply();
        FAIL();
    } catch (const Core::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "key");
    }
    EXPECT_EQ(container->Count(), 3);
}

TEST(ServiceFluentDescriptor, PlainBuilderByTypeAndByFactory) {
    auto container = NewContainer();
    Extensions::CreateService(container, TypeOf<Lib::ConsoleLogger>())->BindTo<Lib::ILogger>()->AsTransient();
    // Both temporaries live until the comparison ends, so the second object cannot reuse the
    // address of the first and a difference really means two instances.
    EXPECT_NE(container->Resolve<Lib::ILogger>(), container->Resolve<Lib::ILogger>());

    int calls = 0;
    Extensions::CreateService(container)
        ->SetImplementationType<Lib::FixedClock>()
        ->SetImplementationFactory([&](IServiceProvider&) {
            // Two resolves of the singleton must run the factory once, so calls ends at 1. The
            // plain builder's factory wraps its result in an Object, where the generic builder's
            // returns a typed pointer.
            ++calls;
            return Object::From(std::make_shared<Lib::FixedClock>());
        })
        ->BindTo(TypeOf<Lib::IClock>(), ServiceBindingOptions::None)
        ->AsSingleton();
    EXPECT_EQ(container->Resolve<Lib::IClock>(), container->Resolve<Lib::IClock>());
    EXPECT_EQ(calls, 1);
}

TEST(ServiceFluentDescriptor, GenericBuilderForAnInterfaceRegistersTheInterfaceItself) {
    auto container = NewContainer();
    auto logger = std::make_shared<Lib::ConsoleLogger>();
    // The type argument decides what is registered here, not the class of the object: a
    // ConsoleLogger goes in as Lib.ILogger.
    Extensions::CreateService<Lib::ILogger>(container, logger)->BindTo<Lib::ILogger>()->AsSingleton();
    EXPECT_EQ(RegisteredImplementation(*container, TypeOf<Lib::ILogger>()), TypeOf<Lib::ILogger>());
    EXPECT_EQ(container->Resolve<Lib::ILogger>(), logger);

    // Clashes although no FileLogger was registered before, because both calls use ILogger as the
    // implementation type.
    const std::string message = DuplicateMessage([&] {
        Extensions::CreateService<Lib::ILogger>(container, std::make_shared<Lib::FileLogger>())
            ->BindTo<Lib::ILogger>()
            ->AsSingleton();
    });
    EXPECT_EQ(message,
              "Unable to add a new service of type 'Lib.ILogger'. The service container already contains a service "
              "with the same type.");
}

TEST(ServiceFluentDescriptor, BindingsAreCopiedOnEveryReadAndRepeatsAreKept) {
    auto container = NewContainer();
    auto builder = Extensions::CreateService<Lib::FixedClock>(container);
    // Both bindings name the same abstraction and both stay, in call order, so index 1 is the
    // Exclusive one.
    builder->BindTo<Lib::IClock>()->BindTo<Lib::IClock>(ServiceBindingOptions::Exclusive);
    auto first = builder->Bindings();
    auto second = builder->Bindings();
    EXPECT_EQ(first, second);
    // Both vectors are alive here, so different buffers prove separate copies; clearing one must
    // leave the builder's own two bindings.
    EXPECT_NE(first.data(), second.data());
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1], (ServiceBinding{TypeOf<Lib::IClock>(), ServiceBindingOptions::Exclusive}));
    first.clear();
    EXPECT_EQ(builder->Bindings().size(), 2u);
}

TEST(ServiceFluentDescriptor, LastLifetimeSetWins) {
    auto container = NewContainer();
    // Had the Transient setting survived, the two resolves below would give different objects.
    Extensions::CreateService<Lib::FixedClock>(container)
        ->SetLifetime(ServiceLifetime::Transient)
        ->BindTo<Lib::IClock>()
        ->AsSingleton();
    EXPECT_EQ(container->Resolve<Lib::IClock>(), container->Resolve<Lib::IClock>());
}

TEST(ServiceFluentDescriptor, SecondApplyOfOneBuilderIsADuplicate) {
    auto container = NewContainer();
    auto builder = Extensions::CreateService<Lib::FixedClock>(container);
    builder->BindTo<Lib::IClock>();
    // This call already registers the builder, which makes the explicit Apply below the second
    // registration, and that one throws.
    FluentGeneralExtensions::AsScoped(builder);
    EXPECT_EQ(builder->Lifetime(), ServiceLifetime::Scoped);
    EXPECT_EQ(DuplicateMessage([&] { builder->Apply(); }),
              "Unable to add a new service of type 'Lib.FixedClock'. The service container already contains a "
              "service with the same type.");
    // The builder is the descriptor it registered, so it also removes it.
    EXPECT_TRUE(container->RemoveService(*builder));
}

TEST(ServiceFluentDescriptor, GenericFactoryIsCalledWithTheResolvingProvider) {
    auto container = NewContainer();
    IServiceProvider* seen = nullptr;
    auto builder = Extensions::CreateService<Lib::ConsoleLogger>(container);
    builder->SetImplementationFactory([&](IServiceProvider& provider) {
        seen = &provider;
        return std::make_shared<Lib::ConsoleLogger>();
    });
    EXPECT_TRUE(builder->ImplementationFactory() == builder->ImplementationFactory());
    builder->BindTo<Lib::ILogger>()->AsTransient();
    auto scope = container->CreateScope();
    EXPECT_EQ(scope->Resolve<Lib::ILogger>()->Name(), "console");
    // Resolving through the scope must hand the factory that scope, not the container the scope
    // was created from.
    EXPECT_EQ(seen, static_cast<IServiceProvider*>(scope.get()));
}

TEST(ServiceDescriptorExtensions, OneCallRegistrationsOfEveryLifetime) {
    auto container = NewContainer();
    ServiceDescriptorExtensions::AddSingletonService<Lib::FixedClock, Lib::IClock>(*container);
    ServiceDescriptorExtensions::AddScopedService<Lib::ConsoleLogger, Lib::ILogger>(*container);
    ServiceDescriptorExtensions::AddTransientService<Lib::MemoryStore, Lib::IStore>(*container);
    auto scope = container->CreateScope();
    // The singleton is common to scope and container. The scoped logger repeats within the scope
    // but differs from the container's, and the transient store is new on each resolve.
    EXPECT_EQ(scope->Resolve<Lib::IClock>(), container->Resolve<Lib::IClock>());
    EXPECT_EQ(scope->Resolve<Lib::ILogger>(), scope->Resolve<Lib::ILogger>());
    EXPECT_NE(scope->Resolve<Lib::ILogger>(), container->Resolve<Lib::ILogger>());
    EXPECT_NE(scope->Resolve<Lib::IStore>(), scope->Resolve<Lib::IStore>());
    EXPECT_EQ(RegisteredImplementation(*container, TypeOf<Lib::IStore>()), TypeOf<Lib::MemoryStore>());
}

TEST(ServiceDescriptorExtensions, InstanceAndFactoryFormsAndBindingOptions) {
    auto container = NewContainer();
    auto logger = std::make_shared<Lib::ConsoleLogger>();
    ServiceDescriptorExtensions::AddSingletonService<Lib::ConsoleLogger, Lib::ILogger>(
        *container, logger, ServiceBindingOptions::Exclusive);
    EXPECT_EQ(container->Resolve<Lib::ILogger>(), logger);
    // The Exclusive binding above closes ILogger to further services, so even a different class is
    // refused. The extra parentheses keep the comma between the template arguments from splitting
    // the macro's arguments.
    EXPECT_THROW((ServiceDescriptorExtensions::AddTransientService<Lib::FileLogger, Lib::ILogger>(*container)),
                 Core::InvalidOperationException);

    int made = 0;
    ServiceDescriptorExtensions::AddScopedService<Lib::FixedClock, Lib::IClock>(*container, [&](IServiceProvider&) {
        ++made;
        return std::make_shared<Lib::FixedClock>();
    });
    // Both resolves happen in one scope and share one instance, so made goes from 0 to 1 and stays
    // there.
    auto scope = container->CreateScope();
    scope->Resolve<Lib::IClock>();
    scope->Resolve<Lib::IClock>();
    EXPECT_EQ(made, 1);
    // The factory builds a new object on each call, so equal pointers show that the first result
    // was kept.
    ServiceDescriptorExtensions::AddSingletonService<Lib::MemoryStore, Lib::IStore>(
        *container, [](IServiceProvider&) { return std::make_shared<Lib::MemoryStore>(); });
    EXPECT_EQ(container->Resolve<Lib::IStore>(), container->Resolve<Lib::IStore>());
}
