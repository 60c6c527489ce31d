/*
 * Checks the registration side of the container: which descriptors it accepts, how exclusive
 * bindings block one another, when a removal matches and what remains after disposal. Containers
 * are local to a test, so no registrations carry over; the count starts at 3 because of the
 * built-in services, and the expected totals are 3 plus the descriptors accepted. Bind and
 * ByConstructor put descriptors together, while Caught turns an expected exception into a value
 * whose message or parameter name can be compared. Several tests follow a refused registration
 * with a count and a lookup to show that the container was left as it was. The last two tests turn
 * to the descriptors themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceDescriptor.h"
#include "tests/framework/ioc/IocTestTypes.h"

using namespace Modules::General::Ioc;
using Core::Object;
using Core::TypeOf;

namespace {

// Builds a list with a single binding; tests that need several bindings, or a given order, write
// the vector out.
std::vector<ServiceBinding> Bind(const Core::Type* abstraction,
                                 ServiceBindingOptions options = ServiceBindingOptions::None) {
    return {ServiceBinding{abstraction, options}};
}

// Makes a descriptor with neither an instance nor a factory, so the container has to construct the
// implementation itself. The helper passes a null implementation on unchecked, which the registry
// test below relies on.
ServiceDescriptor<> ByConstructor(const Core::Type* implementation, std::vector<ServiceBinding> bindings,
                                  ServiceLifetime lifetime = ServiceLifetime::Singleton) {
    return ServiceDescriptor<>(lifetime, implementation, std::move(bindings));
}

// Runs the action and returns a copy of the E it throws, so a test can look at the exception after
// the catch block has ended. Exceptions of unrelated types are not caught and fail the test
// through GoogleTest. A type derived from E is caught too, but comes back as a plain E.
template <class E>
E Caught(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& error) {
        return error;
    }
    // ADD_FAILURE records the failure without leaving the function, and there is no E to return,
    // so the throw below is needed to end the test.
    ADD_FAILURE() << "nothing was thrown";
    throw std::logic_error("expected an exception");
}

std::string DisposedObjectName(const std::function<void()>& action) {
    return Caught<Core::ObjectDisposedException>(action).ObjectName();
}

}  // namespace

// The container is a front for its engine: whoever asks for a provider, a container or a scope
// factory receives the engine object, not the ServiceContainer wrapper. The checks compare
// addresses, so an equal but separate object would fail.
TEST(ServiceContainer, FreshContainerHoldsTheThreeBuiltInsAndAnswersWithItsEngine) {
    ServiceContainer container;
    EXPECT_EQ(container.Count(), 3);
    const void* engine = container.Engine().get();
    for (const Core::Type* type :
         {TypeOf<IServiceProvider>(), TypeOf<IServiceContainer>(), TypeOf<IServiceScopeFactory>()}) {
        Object service = container.GetService(type);
        ASSERT_TRUE(service) << type->FullName();
        EXPECT_EQ(service.GetType(), TypeOf<ServiceProviderEngine>());
        EXPECT_EQ(service.Identity(), engine);
    }
    // With several base classes, a pointer to one interface can differ from the address of the
    // whole object, so the engine is cast to the same interface before the typed pointers are
    // compared.
    EXPECT_EQ(container.Resolve<IServiceContainer>().get(), static_cast<IServiceContainer*>(container.Engine().get()));

    // A scope has no container of its own; both routes from it lead back to the engine of the
    // container that created it.
    auto scope = container.CreateScope();
    EXPECT_EQ(scope->GetService(TypeOf<IServiceContainer>()).Identity(), engine);
    EXPECT_EQ(scope->ServiceContainer().get(), static_cast<IServiceContainer*>(container.Engine().get()));
}

TEST(ServiceContainer, ModeOtherThanRuntimeMultiThreadIsNotSupported) {
    auto options = std::make_shared<ServiceContainerOptions>();
    options->SetMode(static_cast<ServiceContainerMode>(1));
    // SetMode takes the value without complaint; the refusal comes from the container's
    // constructor, which is why only the construction sits inside Caught. The exception's message
    // is just the option's name.
    auto error = Caught<Core::NotSupportedException>([&] { ServiceContainer rejected(options); });
    EXPECT_EQ(error.Message(), "Mode");
}

TEST(ServiceContainer, AbsentOptionsMeanTheSharedDefault) {
    ServiceContainer container;
    // Pointer equality shows that a container built without options refers to the one shared
    // default object rather than to a copy.
    EXPECT_EQ(container.Engine()->Options(), ServiceContainerOptions::Default());
    EXPECT_FALSE(ServiceContainerOptions::Default()->AllowToInjectDefaults());
    EXPECT_FALSE(ServiceContainerOptions::Default()->CaptureDisposableTransientServices());
}

// The registry is keyed by implementation type, not by abstraction. The first descriptor binds
// ILogger through an instance and the second binds ConsoleLogger through a constructor, yet both
// are implemented by ConsoleLogger, so the second is refused.
TEST(ServiceContainer, SameImplementationTwiceFailsAndKeepsTheFirstRegistration) {
    ServiceContainer container;
    auto first = std::make_shared<Lib::ConsoleLogger>();
    container.AddService(ServiceDescriptor<>(Object::From(first), Bind(TypeOf<Lib::ILogger>())));

    auto error = Caught<Core::InvalidOperationException>(
        [&] { container.AddService(ByConstructor(TypeOf<Lib::ConsoleLogger>(), Bind(TypeOf<Lib::ConsoleLogger>()))); });
    EXPECT_EQ(error.Message(),
              "Unable to add a new service of type 'Lib.ConsoleLogger'. The service container already contains a "
              "service with the same type.");
    // The 3 built-ins plus the first logger make 4. The lookup by ConsoleLogger stays empty
    // because the refused descriptor's binding must not be recorded either.
    EXPECT_EQ(container.Count(), 4);
    EXPECT_EQ(container.Resolve<Lib::ILogger>(), first);
    EXPECT_FALSE(container.GetService(TypeOf<Lib::ConsoleLogger>()));
}

TEST(ServiceContainer, DescriptorWithoutImplementationTypeFailsInTheRegistry) {
    ServiceContainer container;
    auto error = Caught<Core::ArgumentNullException>(
        [&] { container.AddService(ByConstructor(nullptr, Bind(TypeOf<Lib::ILogger>()))); });
    // The parameter name shows that the null is caught where the implementation type serves as the
    // registry's key, and not by a check of the descriptor beforehand.
    EXPECT_EQ(error.ParamName(), "key");
    EXPECT_EQ(container.Count(), 3);
}

// Exclusivity works both ways: an exclusive binding keeps later ones out, and it cannot itself
// join an abstraction that already has a service. When both bindings are exclusive, the earlier
// reservation is what gets reported, so that row expects the override text and not the apply text.
TEST(ServiceContainer, ExclusiveBindingsReserveAnAbstractionOrFailWithTheirMessages) {
    const std::string overrideText =
        "Unable to make a binding between a service of type 'Lib.FileLogger' and a service abstraction of type "
        "'Lib.ILogger' because the abstraction is already reserved by another service and marked as exclusive.";
    const std::string applyText =
        "Unable to make an exclusive binding between a service of type 'Lib.FileLogger' and a service abstraction of "
        "type 'Lib.ILogger' because the abstraction is already reserved by other services.";
    struct Case {
        ServiceBindingOptions first;
        ServiceBindingOptions second;
        // Empty for the one combination that is accepted.
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {ServiceBindingOptions::Exclusive, ServiceBindingOptions::None, overrideText},
        {ServiceBindingOptions::Exclusive, ServiceBindingOptions::Exclusive, overrideText},
        {ServiceBindingOptions::None, ServiceBindingOptions::Exclusive, applyText},
        {ServiceBindingOptions::None, ServiceBindingOptions::None, std::nullopt},
    };
    for (const Case& c : cases) {
        ServiceContainer container;
        container.AddService(ByConstructor(TypeOf<Lib::ConsoleLogger>(), Bind(TypeOf<Lib::ILogger>(), c.first)));
        auto second = ByConstructor(TypeOf<Lib::FileLogger>(), Bind(TypeOf<Lib::ILogger>(), c.second));
        if (c.error) {
            auto error = Caught<Core::InvalidOperationException>([&] { container.AddService(second); });
            EXPECT_EQ(error.Message(), *c.error);
            // After a refusal the container holds the 3 built-ins and the console logger, and that
            // logger still answers.
            EXPECT_EQ(container.Count(), 4);
            EXPECT_EQ(container.Resolve<Lib::ILogger>()->Name(), "console");
        } else {
            // With two ordinary bindings the count reaches 5 and the newest one answers a single
            // lookup.
            container.AddService(second);
            EXPECT_EQ(container.Count(), 5);
            EXPECT_EQ(container.Resolve<Lib::ILogger>()->Name(), "file");
        }
    }
}

// An exclusive binding is refused only when other services already hold the abstraction, so the
// first one may be exclusive. The collection records the option along with the service.
TEST(ServiceContainer, EmptyAbstractionAcceptsAnExclusiveBinding) {
    ServiceContainer container;
    container.AddService(
        ByConstructor(TypeOf<Lib::FixedClock>(), Bind(TypeOf<Lib::IClock>(), ServiceBindingOptions::Exclusive)));
    EXPECT_TRUE(container.Resolve<Lib::IClock>());
    auto collection = container.Engine()->GetServiceEntityCollection(TypeOf<Lib::IClock>());
    EXPECT_EQ(collection.BindingOptions(), ServiceBindingOptions::Exclusive);
}

TEST(ServiceContainer, ConflictAtALaterBindingRecordsNoneOfTheDescriptorsBindings) {
    ServiceContainer container;
    container.AddService(
        ByConstructor(TypeOf<Lib::FixedClock>(), Bind(TypeOf<Lib::IClock>(), ServiceBindingOptions::Exclusive)));
    // The order matters: ILogger comes first and would succeed alone, then IClock meets the
    // exclusive reservation. If bindings were stored one at a time, ILogger would be left pointing
    // at a service that was refused.
    std::vector<ServiceBinding> both{{TypeOf<Lib::ILogger>(), ServiceBindingOptions::None},
                                     {TypeOf<Lib::IClock>(), ServiceBindingOptions::None}};
    EXPECT_THROW(container.AddService(ByConstructor(TypeOf<Lib::FileLogger>(), both)), Core::InvalidOperationException);
    EXPECT_EQ(container.Count(), 4);
    EXPECT_FALSE(container.GetService(TypeOf<Lib::ILogger>()));
    // The implementation was not kept either, so it can still be registered.
    container.AddService(ByConstructor(TypeOf<Lib::FileLogger>(), Bind(TypeOf<Lib::ILogger>())));
    EXPECT_EQ(container.Resolve<Lib::ILogger>()->Name(), "file");
}

// Removal matches by value over the whole descriptor: lifetime, implementation type, factory, and
// the binding list with its order and options. Each entry in the table changes one of these and
// keeps the rest as registered, so a comparison that skipped that part would remove the service
// and fail the count.
TEST(ServiceContainer, RemoveServiceNeedsAnEqualDescriptor) {
    ServiceFactory factory([](IServiceProvider&) { return Object::From(std::make_shared<Lib::ConsoleLogger>()); });
    // Serves only as a second delegate to compare with, so its empty result does not matter.
    ServiceFactory otherFactory([](IServiceProvider&) { return Object(); });
    std::vector<ServiceBinding> bindings{{TypeOf<Lib::ILogger>(), ServiceBindingOptions::None},
                                         {TypeOf<Lib::ConsoleLogger>(), ServiceBindingOptions::None}};
    std::vector<ServiceBinding> reversed{bindings[1], bindings[0]};
    const auto* type = TypeOf<Lib::ConsoleLogger>();
    ServiceDescriptor<> registered(ServiceLifetime::Transient, type, bindings, factory);

    struct Case {
        const char* difference;
        ServiceDescriptor<> descriptor;
    };
    const Case different[] = {
        {"lifetime", ServiceDescriptor<>(ServiceLifetime::Scoped, type, bindings, factory)},
        {"type", ServiceDescriptor<>(ServiceLifetime::Transient, TypeOf<Lib::FileLogger>(), bindings, factory)},
        {"factory", ServiceDescriptor<>(ServiceLifetime::Transient, type, bindings, otherFactory)},
        {"no factory", ServiceDescriptor<>(ServiceLifetime::Transient, type, bindings)},
        {"binding order", ServiceDescriptor<>(ServiceLifetime::Transient, type, reversed, factory)},
        {"binding options", ServiceDescriptor<>(ServiceLifetime::Transient, type,
                                                {{TypeOf<Lib::ILogger>(), ServiceBindingOptions::None},
                                                 {TypeOf<Lib::ConsoleLogger>(), ServiceBindingOptions::Exclusive}},
                                                factory)},
        {"fewer bindings",
         ServiceDescriptor<>(ServiceLifetime::Transient, type, Bind(TypeOf<Lib::ILogger>()), factory)},
    };
    ServiceContainer container;
    container.AddService(registered);
    for (const Case& c : different) {
        EXPECT_FALSE(container.RemoveService(c.descriptor)) << c.difference;
        EXPECT_EQ(container.Count(), 4) << c.difference;
    }
    // The failed removals must have left the bindings intact as well as the count. This lookup
    // also means that the removal below acts on a service that has already been resolved.
    ASSERT_TRUE(container.Resolve<Lib::ILogger>());

    // A copy of the delegate is the same factory.
    EXPECT_TRUE(container.RemoveService(ServiceDescriptor<>(ServiceLifetime::Transient, type, bindings, factory)));
    EXPECT_EQ(container.Count(), 3);
    EXPECT_FALSE(container.GetService(TypeOf<Lib::ILogger>()));
    // Removing a descriptor that is gone is reported as false and not as an exception.
    EXPECT_FALSE(container.RemoveService(registered));
}

// Both descriptors hold a FixedClock bound in the same way, so the object's identity is the only
// thing that tells them apart. Comparing by type alone would remove a service on behalf of someone
// who registered a different instance.
TEST(ServiceContainer, RemoveServiceComparesInstancesByIdentity) {
    auto kept = std::make_shared<Lib::FixedClock>();
    ServiceContainer container;
    container.AddService(ServiceDescriptor<>(Object::From(kept), Bind(TypeOf<Lib::IClock>())));
    EXPECT_FALSE(container.RemoveService(
        ServiceDescriptor<>(Object::From(std::make_shared<Lib::FixedClock>()), Bind(TypeOf<Lib::IClock>()))));
    EXPECT_TRUE(container.RemoveService(ServiceDescriptor<>(Object::From(kept), Bind(TypeOf<Lib::IClock>()))));
    EXPECT_FALSE(container.GetService(TypeOf<Lib::IClock>()));
}

// The console logger was registered first, so its removal also checks that the remaining entity
// moves to index 0 and that lists no longer include the removed one.
TEST(ServiceContainer, RemovingOneOfTwoLeavesTheOtherAnsweringAlone) {
    ServiceContainer container;
    auto console = ByConstructor(TypeOf<Lib::ConsoleLogger>(), Bind(TypeOf<Lib::ILogger>()));
    container.AddService(console);
    container.AddService(ByConstructor(TypeOf<Lib::FileLogger>(), Bind(TypeOf<Lib::ILogger>())));
    ASSERT_EQ(container.Engine()->GetServiceEntityCollection(TypeOf<Lib::ILogger>()).Count(), 2);

    EXPECT_TRUE(container.RemoveService(console));
    auto collection = container.Engine()->GetServiceEntityCollection(TypeOf<Lib::ILogger>());
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.Item(0)->ImplementationType(), TypeOf<Lib::FileLogger>());
    auto all = container.ResolveAll<Lib::ILogger>();
    ASSERT_EQ(all.Count(), 1u);
    EXPECT_EQ(all[0]->Name(), "file");
}

// Disposal keeps the registrations, hence a count of 4 from the 3 built-ins and the clock, while
// adding, removing, resolving and creating scopes all throw. They name the interface, not the
// class, as the disposed object, and a second Dispose is accepted quietly.
TEST(ServiceContainer, DisposedContainerRefusesEverythingButCount) {
    ServiceContainer container;
    container.AddService(ByConstructor(TypeOf<Lib::FixedClock>(), Bind(TypeOf<Lib::IClock>())));
    container.Dispose();
    EXPECT_EQ(container.Count(), 4);
    auto descriptor = ByConstructor(TypeOf<Lib::FileLogger>(), Bind(TypeOf<Lib::ILogger>()));
    EXPECT_EQ(DisposedObjectName([&] { container.AddService(descriptor); }), "IServiceContainer");
    EXPECT_EQ(DisposedObjectName([&] { container.RemoveService(descriptor); }), "IServiceContainer");
    EXPECT_EQ(DisposedObjectName([&] { container.GetService(TypeOf<Lib::IClock>()); }), "IServiceContainer");
    EXPECT_EQ(DisposedObjectName([&] { container.CreateScope(); }), "IServiceContainer");
    EXPECT_NO_THROW(container.Dispose());
}

// An untyped descriptor takes its implementation type from the object, so a ConsoleLogger held
// through an ILogger pointer counts as ConsoleLogger. A typed one goes by its type argument,
// ILogger here, although the object is the same. Since the registry is keyed by implementation
// type, the two would sit under different keys.
TEST(ServiceDescriptor, InstanceDescriptorsTakeTheRuntimeTypeUnlessTyped) {
    auto logger = std::make_shared<Lib::ConsoleLogger>();
    ServiceDescriptor<> untyped(Object::From(std::shared_ptr<Lib::ILogger>(logger)), Bind(TypeOf<Lib::ILogger>()));
    EXPECT_EQ(untyped.Lifetime(), ServiceLifetime::Singleton);
    EXPECT_EQ(untyped.ImplementationType(), TypeOf<Lib::ConsoleLogger>());
    EXPECT_FALSE(untyped.ImplementationFactory());

    ServiceDescriptor<Lib::ILogger> typed(std::shared_ptr<Lib::ILogger>(logger), Bind(TypeOf<Lib::ILogger>()));
    EXPECT_EQ(typed.Lifetime(), ServiceLifetime::Singleton);
    EXPECT_EQ(typed.ImplementationType(), TypeOf<Lib::ILogger>());
    EXPECT_EQ(typed.ImplementationInstance().Identity(), logger.get());
    EXPECT_EQ(typed.TypedImplementationInstance(), logger);
}

// The lambda returns a typed pointer while a ServiceFactory returns an Object, so the descriptor
// has to wrap it. Wrapping it afresh on each read would give delegates that do not compare equal,
// and RemoveService, which compares factories, could then not match the very descriptor that was
// added.
TEST(ServiceDescriptor, TypedFactoryIsTheSameDelegateOnEveryRead) {
    ServiceDescriptor<Lib::ConsoleLogger> descriptor(
        ServiceLifetime::Transient, Bind(TypeOf<Lib::ILogger>()),
        [](IServiceProvider&) { return std::make_shared<Lib::ConsoleLogger>(); });
    EXPECT_TRUE(descriptor.ImplementationFactory());
    EXPECT_TRUE(descriptor.ImplementationFactory() == descriptor.ImplementationFactory());
    EXPECT_FALSE(descriptor.ImplementationInstance());

    ServiceContainer container;
    container.AddService(descriptor);
    EXPECT_EQ(container.Resolve<Lib::ILogger>()->Name(), "console");
    EXPECT_TRUE(container.RemoveService(descriptor));
}
