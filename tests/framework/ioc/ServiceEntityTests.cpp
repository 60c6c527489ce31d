/*
 * Exercises the entity that stores one registration and the collection that holds the entities
 * bound to an abstraction, without a container around them. An entity takes over a descriptor's
 * values and looks up its bindings by abstraction, but checks itself only when Validate is called,
 * so invalid ones can be built freely. Collections behave as values: adding and removing return a
 * new collection and leave the old one unchanged. Where the wording of a failure matters, the
 * whole message is compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/ioc/ServiceDescriptor.h"
#include "framework/ioc/ServiceEntity.h"
#include "framework/ioc/ServiceEntityCollection.h"
#include "tests/framework/ioc/IocTestTypes.h"

using namespace Modules::General::Ioc;
using Core::Object;
using Core::TypeOf;

namespace {

// The defaults describe a singleton made by constructor: an empty Object means no instance and an
// empty ServiceFactory means no factory. Construction runs no checks, which lets the Validate
// cases hold a null type, no bindings or two sources at once.
std::shared_ptr<ServiceEntity> Entity(const Core::Type* implementation, std::vector<ServiceBinding> bindings,
                                      ServiceLifetime lifetime = ServiceLifetime::Singleton, Object instance = {},
                                      ServiceFactory factory = {}) {
    return std::make_shared<ServiceEntity>(lifetime, std::move(bindings), implementation, std::move(instance),
                                           std::move(factory));
}

ServiceBinding To(const Core::Type* abstraction, ServiceBindingOptions options = ServiceBindingOptions::None) {
    return ServiceBinding{abstraction, options};
}

}  // namespace

// Repeating an abstraction is not an error; the later binding replaces the earlier one, here
// Exclusive over None.
TEST(ServiceEntity, LastBindingOfARepeatedAbstractionWins) {
    auto entity = Entity(TypeOf<Lib::ConsoleLogger>(),
                         {To(TypeOf<Lib::ILogger>()), To(TypeOf<Lib::ILogger>(), ServiceBindingOptions::Exclusive)});
    EXPECT_TRUE(entity->ContainsServiceAbstraction(TypeOf<Lib::ILogger>()));
    EXPECT_EQ(entity->GetServiceAbstraction(TypeOf<Lib::ILogger>()).Options, ServiceBindingOptions::Exclusive);
    // Starts with values that differ from a default binding, so the last comparison shows that a
    // failed lookup resets the output parameter and does not leave it as it was.
    ServiceBinding found{TypeOf<Lib::IClock>(), ServiceBindingOptions::Exclusive};
    EXPECT_FALSE(entity->TryGetServiceAbstraction(TypeOf<Lib::IClock>(), found));
    EXPECT_EQ(found, ServiceBinding{});
}

// IClock was never bound, so this lookup throws, whereas TryGetServiceAbstraction answers the same
// question with false.
TEST(ServiceEntity, MissingAbstractionIsAnInvalidCast) {
    auto entity = Entity(TypeOf<Lib::ConsoleLogger>(), {To(TypeOf<Lib::ILogger>())});
    try {
        entity->GetServiceAbstraction(TypeOf<Lib::IClock>());
        FAIL();
    } catch (const Core::InvalidCastException& error) {
        EXPECT_EQ(error.Message(),
                  "A service of type 'Lib.ConsoleLogger' cannot be resolved by type 'Lib.IClock'. Ensure the service "
                  "of type 'Lib.ConsoleLogger' inherits all required abstractions.");
    }
}

// A new entity has no call site yet, because no request has been planned for it. The copied values
// are enough for EqualsTo to recognise the descriptor they came from.
TEST(ServiceEntity, CopiesTheDescriptorsValuesOnce) {
    auto clock = std::make_shared<Lib::FixedClock>();
    ServiceDescriptor<> descriptor(Object::From(clock), {To(TypeOf<Lib::IClock>())});
    ServiceEntity entity(descriptor);
    EXPECT_EQ(entity.Lifetime(), ServiceLifetime::Singleton);
    EXPECT_EQ(entity.ImplementationType(), TypeOf<Lib::FixedClock>());
    EXPECT_EQ(entity.ImplementationInstance().Identity(), clock.get());
    EXPECT_EQ(entity.Bindings(), std::vector<ServiceBinding>{To(TypeOf<Lib::IClock>())});
    EXPECT_EQ(entity.CallSite(), nullptr);
    EXPECT_TRUE(entity.EqualsTo(descriptor));
}

// Only the first problem is reported, so an entity with two of them reveals the order. The entry
// "instance and factory" is Transient and therefore also breaks the rule that an instance must be
// a singleton, yet the ambiguity is what it reports: the check for two sources comes before the
// check of the lifetime.
TEST(ServiceEntity, ValidateChecksInOrderAndStopsAtTheFirstFailure) {
    using Kind = std::function<void(const std::function<void()>&)>;
    // Makes a checker for one exception type and one message. The example error only carries the
    // type, since a generic lambda learns its types from its arguments; decltype then names that
    // type in the catch clause. An exception of an unrelated type passes through and fails the
    // test.
    auto expectMessage = [](auto exampleError, std::string message) -> Kind {
        return [message, exampleError](const std::function<void()>& action) {
            try {
                action();
                ADD_FAILURE() << "no failure, expected: " << message;
            } catch (const decltype(exampleError)& error) {
                EXPECT_EQ(error.Message(), message);
            }
        };
    };
    auto instance = Object::From(std::make_shared<Lib::FixedClock>());
    ServiceFactory factory([](IServiceProvider&) { return Object(); });
    struct Case {
        const char* name;
        std::shared_ptr<ServiceEntity> entity;
        Kind expect;
    };
    const Case cases[] = {
        {"no implementation type", Entity(nullptr, {To(TypeOf<Lib::IClock>())}),
         [](const std::function<void()>& action) {
             // This case has its own checker because it compares the parameter name, while
             // expectMessage compares the message.
             try {
                 action();
                 ADD_FAILURE();
             } catch (const Core::ArgumentNullException& error) {
                 EXPECT_EQ(error.ParamName(), "ImplementationType");
             }
         }},
        {"no bindings", Entity(TypeOf<Lib::FixedClock>(), {}),
         expectMessage(Core::ArgumentException(), "Bindings is null or empty.")},
        {"instance of another type",
         Entity(TypeOf<Lib::ConsoleLogger>(), {To(TypeOf<Lib::ILogger>())}, ServiceLifetime::Singleton, instance),
         expectMessage(Core::InvalidCastException(),
                       "A service type 'Lib.ConsoleLogger' is not assignable from service implementation type "
                       "'Lib.FixedClock'.")},
        {"instance and factory",
         Entity(TypeOf<Lib::FixedClock>(), {To(TypeOf<Lib::IClock>())}, ServiceLifetime::Transient, instance, factory),
         expectMessage(Core::InvalidOperationException(),
                       "Ambiguous between ImplementationInstance and ImplementationFactory.")},
        {"scoped instance",
         Entity(TypeOf<Lib::FixedClock>(), {To(TypeOf<Lib::IClock>())}, ServiceLifetime::Scoped, instance),
         expectMessage(Core::InvalidOperationException(),
                       "A service implementation defined by ImplementationInstance can only be a singleton.")},
        {"interface by constructor", Entity(TypeOf<Lib::ILogger>(), {To(TypeOf<Lib::ILogger>())}),
         expectMessage(Core::ArgumentException(), "Cannot instantiate implementation type 'Lib.ILogger'.")},
        {"abstract class by constructor", Entity(TypeOf<Lib::AbstractService>(), {To(TypeOf<Lib::AbstractService>())}),
         expectMessage(Core::ArgumentException(), "Cannot instantiate implementation type 'Lib.AbstractService'.")},
        {"open generic definition", Entity(Core::KnownTypes::ListOfT(), {To(Core::KnownTypes::ListOfT())}),
         expectMessage(Core::ArgumentException(),
                       "Cannot instantiate implementation type 'System.Collections.Generic.List`1[T]'.")},
        {"abstraction not implemented",
         Entity(TypeOf<Lib::FixedClock>(), {To(TypeOf<Lib::IClock>()), To(TypeOf<Lib::ILogger>())}),
         expectMessage(
             Core::InvalidCastException(),
             "A service of type 'Lib.FixedClock' cannot be resolved by type 'Lib.ILogger'. Ensure the service "
             "of type 'Lib.FixedClock' inherits all required abstractions.")},
    };
    for (const Case& c : cases) {
        // Adds the case name to failures reported inside the shared checkers, which do not know
        // which entry they are run for.
        SCOPED_TRACE(c.name);
        c.expect([&] { c.entity->Validate(); });
    }
    // A singleton whose instance fits its implementation type passes; the same instance under the
    // Scoped lifetime is refused above.
    EXPECT_NO_THROW(Entity(TypeOf<Lib::FixedClock>(), {To(TypeOf<Lib::IClock>())}, ServiceLifetime::Singleton, instance)
                        ->Validate());
    // An interface is a valid implementation type when a factory makes the object, since nothing
    // has to be instantiated from the type itself. Without the factory the same type fails above.
    EXPECT_NO_THROW(
        Entity(TypeOf<Lib::ILogger>(), {To(TypeOf<Lib::ILogger>())}, ServiceLifetime::Transient, {}, factory)
            ->Validate());
}

// Last gives the newest entity, or null when there is none, while Item throws for an index equal
// to or beyond the count: 0 when empty, 1 when single.
TEST(ServiceEntityCollection, GrowsFromEmptyToSingleToListAndBack) {
    auto a = Entity(TypeOf<Lib::ConsoleLogger>(), {To(TypeOf<Lib::ILogger>())});
    auto b = Entity(TypeOf<Lib::FileLogger>(), {To(TypeOf<Lib::ILogger>())});
    ServiceEntityCollection empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Last(), nullptr);
    EXPECT_THROW(empty.Item(0), Core::IndexOutOfRangeException);

    ServiceEntityCollection single = empty.Add(a, ServiceBindingOptions::None);
    EXPECT_EQ(single.Count(), 1);
    EXPECT_EQ(single.Last(), a);
    EXPECT_EQ(single.Item(0), a);
    EXPECT_THROW(single.Item(1), Core::IndexOutOfRangeException);

    ServiceEntityCollection two = single.Add(b, ServiceBindingOptions::None);
    EXPECT_EQ(two.Count(), 2);
    EXPECT_EQ(two.Item(0), a);
    EXPECT_EQ(two.Last(), b);
    EXPECT_EQ(single.Count(), 1) << "values never change under an earlier copy";

    // Removing the older entity moves the other one to index 0, and the collection it was removed
    // from still counts 2.
    ServiceEntityCollection back = two.Remove(a);
    EXPECT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Item(0), b);
    EXPECT_EQ(two.Count(), 2);
    EXPECT_TRUE(back.Remove(b).Empty());
    // The entity a is no longer in this collection. Removal from a single must therefore compare
    // the entity and not simply return an empty collection.
    EXPECT_EQ(back.Remove(a).Count(), 1) << "another single stays";
}

// The options belong to the collection as a whole and follow the latest addition: Exclusive and
// then None gives None. Add accepts the second entity although the collection is marked Exclusive,
// so it does not enforce the reservation itself.
TEST(ServiceEntityCollection, AddRecordsTheNewestOptionsAndRemoveKeepsThem) {
    auto a = Entity(TypeOf<Lib::ConsoleLogger>(), {To(TypeOf<Lib::ILogger>())});
    auto b = Entity(TypeOf<Lib::FileLogger>(), {To(TypeOf<Lib::ILogger>())});
    auto collection = ServiceEntityCollection().Add(a, ServiceBindingOptions::Exclusive);
    EXPECT_EQ(collection.BindingOptions(), ServiceBindingOptions::Exclusive);
    EXPECT_EQ(collection.Add(b, ServiceBindingOptions::None).BindingOptions(), ServiceBindingOptions::None);
    // Here the only entity is removed, and the now empty collection still carries Exclusive.
    EXPECT_EQ(collection.Remove(a).BindingOptions(), ServiceBindingOptions::Exclusive);
}

// The caller names just the abstraction, and the options come from the entity's own binding for
// it. An abstraction that the entity is not bound to therefore fails with the same exception type
// as GetServiceAbstraction.
TEST(ServiceEntityCollection, CheckAndAddByAbstractionUsesTheEntitysOwnBinding) {
    auto exclusive =
        Entity(TypeOf<Lib::ConsoleLogger>(), {To(TypeOf<Lib::ILogger>(), ServiceBindingOptions::Exclusive)});
    auto result = ServiceEntityCollection().CheckAndAdd(exclusive, TypeOf<Lib::ILogger>());
    EXPECT_EQ(result.BindingOptions(), ServiceBindingOptions::Exclusive);
    EXPECT_THROW(ServiceEntityCollection().CheckAndAdd(exclusive, TypeOf<Lib::IClock>()), Core::InvalidCastException);
}
