/*
 * Checks how Object holds a boxed value or a shared instance and which type it reports for it. An
 * instance may enter through any base pointer: its dynamic class decides the descriptor when it is
 * registered, and the pointer's static class does otherwise. Casts then follow the links declared
 * in that descriptor and adjust the pointer. The last two tests run in processes of their own,
 * because lookups made by earlier tests could hide a dependence on order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/types/Object.h"
#include "core/types/Type.h"

namespace ObjectTestsLib {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int Count() const = 0;
};
// ICounter is the second base, so a pointer to it differs from one to IGreeter, and a cast that
// skips the adjustment is caught.
class Service : public IGreeter, public ICounter {
public:
    std::string Greet() const override { return "hello"; }
    int Count() const override { return 7; }
};
// Never registered: boxing it through a base pointer falls back to the base.
class Unregistered : public Service {};
class Unrelated {
public:
    virtual ~Unrelated() = default;
};
struct Celsius {
    double degrees = 0;
};
// Registered, but nothing in this program names it by TypeOf<>: only its registration makes it known.
class FreshService : public IGreeter, public ICounter {
public:
    std::string Greet() const override { return "fresh"; }
    int Count() const override { return 3; }
};

BREWDOCK_INTERFACE(IGreeter, "Lib", "IGreeter") {}
BREWDOCK_INTERFACE(ICounter, "Lib", "ICounter") {}
// Both interfaces have to be declared, since a cast from one to the other goes through this
// descriptor.
BREWDOCK_CLASS(Service, "Lib", "Service") { type.Implements<IGreeter>().Implements<ICounter>(); }
BREWDOCK_CLASS(Unrelated, "Lib", "Unrelated") {}
BREWDOCK_STRUCT(Celsius, "Lib", "Celsius") {}
BREWDOCK_CLASS(FreshService, "Lib", "FreshService") { type.Implements<IGreeter>().Implements<ICounter>(); }

}  // namespace ObjectTestsLib

using namespace ObjectTestsLib;
using Core::Object;
using Core::TypeOf;

TEST(Object, AbsentHasNoTypeAndCastsToNull) {
    Object absent;
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent.GetType(), nullptr);
    EXPECT_EQ(absent.As<Service>(), nullptr);
    // Cast throws on a mismatch, but an absent Object has nothing to mismatch and gives null, as
    // with As. Only Unbox throws here, because it has no value to return.
    EXPECT_EQ(absent.Cast<Service>(), nullptr);
    EXPECT_FALSE(absent.Is<Service>());
    // Wrapping a null pointer gives an absent Object and not a typed null.
    EXPECT_FALSE(Object::From(std::shared_ptr<Service>()));
    EXPECT_THROW(absent.Unbox<int>(), Core::NullReferenceException);
}

TEST(Object, BoxedValuesUnboxOnlyAsTheirExactType) {
    Object boxed = Object::Box(42);
    EXPECT_EQ(boxed.GetType(), TypeOf<int>());
    EXPECT_EQ(boxed.Unbox<int>(), 42);
    try {
        // The value 42 would fit, but unboxing does no numeric conversion: the requested type has
        // to be the exact one.
        boxed.Unbox<std::int64_t>();
        FAIL();
    } catch (const Core::InvalidCastException& error) {
        EXPECT_EQ(error.Message(), "Unable to cast object of type 'System.Int32' to type 'System.Int64'.");
    }
    // A string literal is boxed as std::string, so it is unboxed as that type and not as a
    // character pointer.
    EXPECT_EQ(Object::Box("text").GetType(), TypeOf<std::string>());
    EXPECT_EQ(Object::Box("text").Unbox<std::string>(), "text");
    EXPECT_EQ(Object::Box(Celsius{21.5}).Unbox<Celsius>().degrees, 21.5);
    EXPECT_TRUE(boxed.Is<Core::Object>());
}

TEST(Object, ReferenceReportsTheMostDerivedRegisteredClass) {
    auto service = std::make_shared<Service>();
    // The conversion hides the static type, so Service can only be discovered from the instance
    // itself.
    Object viaInterface = Object::From(std::shared_ptr<ICounter>(service));
    EXPECT_EQ(viaInterface.GetType(), TypeOf<Service>());

    // The second base sits at another address inside Service; every cast must land on the right subobject.
    auto greeter = viaInterface.As<IGreeter>();
    ASSERT_NE(greeter, nullptr);
    // The compiler's own cast gives the address that the runtime cast has to match.
    EXPECT_EQ(greeter.get(), static_cast<IGreeter*>(service.get()));
    EXPECT_EQ(greeter->Greet(), "hello");
    EXPECT_EQ(viaInterface.As<ICounter>()->Count(), 7);
    EXPECT_EQ(viaInterface.As<Service>(), service);
}

TEST(Object, UnregisteredDynamicClassFallsBackToTheStaticType) {
    auto instance = std::make_shared<Unregistered>();
    Object viaGreeter = Object::From(std::shared_ptr<IGreeter>(instance));
    EXPECT_EQ(viaGreeter.GetType(), TypeOf<IGreeter>());
    ASSERT_NE(viaGreeter.As<IGreeter>(), nullptr);
    EXPECT_EQ(viaGreeter.As<IGreeter>()->Greet(), "hello");
    // Nothing in IGreeter's descriptor leads to ICounter, so no pointer is guessed.
    EXPECT_EQ(viaGreeter.As<ICounter>(), nullptr);
}

TEST(Object, CastToAnUnrelatedClassFails) {
    Object service = Object::From(std::make_shared<Service>());
    // As answers a failed cast with null, while Cast below throws an error that names both types.
    EXPECT_EQ(service.As<Unrelated>(), nullptr);
    try {
        service.Cast<Unrelated>();
        FAIL();
    } catch (const Core::InvalidCastException& error) {
        EXPECT_EQ(error.Message(), "Unable to cast object of type 'Lib.Service' to type 'Lib.Unrelated'.");
    }
}

TEST(Object, EqualityIsIdentityWhateverTheViewpoint) {
    auto service = std::make_shared<Service>();
    Object a = Object::From(service);
    // The three Objects are made from different pointer types whose addresses may differ, yet they
    // must compare equal. The hashes must agree too, or a hash container would miss the instance.
    Object b = Object::From(std::shared_ptr<ICounter>(service));
    Object c = Object::From(std::shared_ptr<IGreeter>(service));
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, c);
    EXPECT_EQ(std::hash<Object>()(a), std::hash<Object>()(c));
    // Two boxes are two instances, so they differ even though both contain 5. Two absent Objects
    // are equal.
    EXPECT_NE(Object::Box(5), Object::Box(5));
    EXPECT_NE(a, Object::From(std::make_shared<Service>()));
    EXPECT_EQ(Object(), Object());
}

TEST(Object, SharesOwnershipOfTheInstance) {
    std::weak_ptr<Service> watch;
    std::shared_ptr<IGreeter> kept;
    {
        auto service = std::make_shared<Service>();
        watch = service;
        Object held = Object::From(service);
        // From here on held is the only owner, so the instance survives only if Object shares
        // ownership.
        service.reset();
        EXPECT_FALSE(watch.expired());
        // The pointer returned by As is an owner as well: it keeps the instance alive after held
        // leaves the scope, until the reset below.
        kept = held.As<IGreeter>();
    }
    EXPECT_FALSE(watch.expired());
    kept.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(Object, IsUsesDescriptorAssignability) {
    Object service = Object::From(std::make_shared<Service>());
    EXPECT_TRUE(service.Is<IGreeter>());
    EXPECT_TRUE(service.Is<Service>());
    EXPECT_FALSE(service.Is<Unrelated>());
    EXPECT_TRUE(Object::Box(3).Is<int>());
    EXPECT_FALSE(Object::Box(3).Is<std::string>());
}

TEST(Object, RuntimeTypeOfAReference) {
    Service service;
    const ICounter& counter = service;
    // Works on a plain reference to a stack object, with no Object or shared pointer involved.
    EXPECT_EQ(Core::RuntimeTypeOf(counter), TypeOf<Service>());
    Unregistered unregistered;
    const IGreeter& greeter = unregistered;
    EXPECT_EQ(Core::RuntimeTypeOf(greeter), TypeOf<IGreeter>());
    // Given an Object, the answer is the type of its content and not Object itself.
    EXPECT_EQ(Core::RuntimeTypeOf(Object::Box(1.5)), TypeOf<double>());
    EXPECT_EQ(Core::RuntimeTypeOf(7), TypeOf<int>());
}

// Each runs in a new process (re-executed, not forked), so no earlier lookup or test has made the class's
// descriptor: the answer may not depend on what ran first.
TEST(Object, ABasePointerReportsItsOwnClassBeforeAnyoneAskedForIt) {
    // GoogleTest restores its flags after each test, so both death tests set the style themselves,
    // before EXPECT_EXIT.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The parent sees only how the child ended, so both checks are folded into its exit code: 0
    // only when the reported class is FreshService and the cast lands on its IGreeter part.
    EXPECT_EXIT(
        {
            auto instance = std::make_shared<FreshService>();
            Object viaCounter = Object::From(std::shared_ptr<ICounter>(instance));
            auto greeter = viaCounter.As<IGreeter>();
            const bool ownClass = viaCounter.GetType()->FullName() == "Lib.FreshService";
            const bool castsAcross = greeter && greeter.get() == static_cast<IGreeter*>(instance.get());
            std::exit(ownClass && castsAcross ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Object, RuntimeTypeOfAReferenceIsItsOwnClassBeforeAnyoneAskedForIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Here the class is asked for through a reference, with no Object created first, and the short
    // name is compared, without its namespace.
    EXPECT_EXIT(
        {
            FreshService instance;
            const IGreeter& greeter = instance;
            std::exit(Core::RuntimeTypeOf(greeter)->Name() == "FreshService" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
