/*
 * Exercises members found at run time: constructors, fields, properties, methods, constants and
 * attributes are looked up on a type descriptor, then invoked, read or written through values
 * wrapped in Object. The classes at the top exist to be registered, and the registration blocks
 * after them decide what a lookup can find. A typical test takes a descriptor, finds a member,
 * wraps a target and arguments, and compares the outcome with the real C++ object or with the
 * exact error text. Scheduler carries most cases and FastScheduler adds inheritance. Scheduler's
 * static members are shared by all tests in the process and keep what a test writes.
 */
#include <gtest/gtest.h>

#include "core/types/MemberInfo.h"
#include "core/types/Type.h"

namespace MemberTestsLib {

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
class ILog {
public:
    virtual ~ILog() = default;
};
class FixedClock : public IClock {
public:
    int Now() const override { return 100; }
};
class MemoryLog : public ILog {};

// Gives attributes a common base, so that a lookup by this type can find a TagAttribute.
class AttributeBase {
public:
    virtual ~AttributeBase() = default;
};
class TagAttribute : public AttributeBase {
public:
    explicit TagAttribute(std::string tag = "") : tag(std::move(tag)) {}
    std::string tag;
};
// Used as an attribute although it has no base class: a plain struct can be attached to a member
// too.
struct Range {
    int min = 0;
    int max = 0;
};

// Each kind of member here feeds a lookup or access case. Names, types, parameter lists and
// initial values are spelled out again in the registration block and in expected messages, so a
// change here has to be carried over to both.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(std::shared_ptr<IClock> clock, std::shared_ptr<ILog> log)
        : clock(std::move(clock)), log(std::move(log)) {}
    // Starts with the same parameter type as the constructor above, so a lookup has to compare the
    // whole parameter list to tell them apart.
    Scheduler(std::shared_ptr<IClock> clock, int interval) : clock(std::move(clock)), interval(interval) {}
    virtual ~Scheduler() = default;

    std::shared_ptr<IClock> clock;
    // Not registered as a field, so a test can reach it only through C++.
    std::shared_ptr<ILog> log;
    int interval = 0;
    // Being const makes the registered field read-only: reading gives 3 and SetValue is refused.
    const int version = 3;
    static int created;

    // Returns a const reference while the setter takes a value; the property's type is still plain
    // std::string.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Ticks() const { return ticks; }
    void SetPassword(std::string value) { password = std::move(value); }
    static std::string Label() { return label; }
    static void SetLabel(std::string value) { label = std::move(value); }

    int Add(int a, int b) const { return a + b; }
    void Tick() { ++ticks; }
    // Two overloads share this name, which makes a lookup by name alone ambiguous.
    int Shift(int by) { return interval + by; }
    int Shift(int by, int times) { return interval + by * times; }
    static int Twice(int x) { return 2 * x; }

    // Public so that a test can check what the write-only property stored, since the property
    // itself cannot be read.
    std::string password;

private:
    int secret = 9;
    int ticks = 0;
    std::string name;
    static std::string label;
    // Lets the registration block take the address of the private field secret, which would not
    // compile without access.
    BREWDOCK_TYPE_FRIEND(Scheduler);
};
int Scheduler::created = 0;
std::string Scheduler::label = "default";

// Registers only boost and its own constructor; other members are found through the link to
// Scheduler.
class FastScheduler : public Scheduler {
public:
    int boost = 2;
};

class ThrowingService {
public:
    // Throws whatever the argument is, so with a valid clock the error can come only from the
    // constructor body.
    explicit ThrowingService(std::shared_ptr<IClock>) {
        throw Core::InvalidOperationException("The clock is stopped.");
    }
};

struct Vector2 {
    float x = 0;
    float y = 0;
};

// The explicit values leave a gap and neither is 0, so order and value can be told apart: High is
// at index 1 but has the value 5.
enum class Level : std::uint8_t { Low = 1, High = 5 };

class Left {
public:
    virtual ~Left() = default;
};
class Right {
public:
    virtual ~Right() = default;
};
// Legal C++, but a descriptor accepts a single base class, so its registration fails on purpose.
class Confused : public Left, public Right {};

BREWDOCK_INTERFACE(IClock, "Modules.General", "IClock") {}
BREWDOCK_INTERFACE(ILog, "Modules.General", "ILog") {}
BREWDOCK_CLASS(FixedClock, "Modules.General", "FixedClock") { type.Implements<IClock>(); }
BREWDOCK_CLASS(MemoryLog, "Modules.General", "MemoryLog") { type.Implements<ILog>(); }
BREWDOCK_CLASS(AttributeBase, "Lib", "AttributeBase") {}
BREWDOCK_CLASS(TagAttribute, "Lib", "TagAttribute") { type.Base<AttributeBase>(); }
BREWDOCK_STRUCT(Range, "Lib", "Range") {}
// Constructors are listed in the order of registration: index 0 takes nothing, index 1 a clock and
// a log, index 2 a clock and an interval. Tests use these indexes, so a new constructor belongs at
// the end.
BREWDOCK_CLASS(Scheduler, "Modules.General", "Scheduler") {
    // Position in this chain carries meaning. Attribute applies to whatever was registered just
    // before it: the tag comes before any member and lands on the type, while Range{1, 60} follows
    // interval and lands on that field. NonPublic marks secret in the same way. Moving a line can
    // therefore change which member is marked. The casts on Shift are needed because the address
    // of an overloaded method has no single type.
    type.Attribute(TagAttribute("timer"))
        .Constructor<>()
        .Constructor<std::shared_ptr<IClock>, std::shared_ptr<ILog>>()
        .Constructor<std::shared_ptr<IClock>, int>()
        .Field("clock", &Scheduler::clock)
        .Field("interval", &Scheduler::interval)
        .Attribute(Range{1, 60})
        .Field("version", &Scheduler::version)
        .Field("secret", &Scheduler::secret)
        .NonPublic()
        .StaticField("created", &Scheduler::created)
        .Property("Name", &Scheduler::Name, &Scheduler::SetName)
        .Property("Ticks", &Scheduler::Ticks)
        .WriteOnlyProperty("Password", &Scheduler::SetPassword)
        .StaticProperty("Label", &Scheduler::Label, &Scheduler::SetLabel)
        .Method("Add", &Scheduler::Add, {"a", "b"})
        .Method("Tick", &Scheduler::Tick)
        .Method("Shift", static_cast<int (Scheduler::*)(int)>(&Scheduler::Shift))
        .Method("Shift", static_cast<int (Scheduler::*)(int, int)>(&Scheduler::Shift))
        .Method("Twice", &Scheduler::Twice)
        .Constant("MaxTasks", 64);
}
BREWDOCK_CLASS(FastScheduler, "Modules.General", "FastScheduler") {
    // Base<Scheduler>() is the link that lets lookups on this type reach interval, Add and the
    // attribute of Scheduler.
    type.Base<Scheduler>().Constructor<>().Field("boost", &FastScheduler::boost);
}
// With no parameterless constructor registered, CreateInstance has to refuse this type.
BREWDOCK_CLASS(ThrowingService, "Lib", "ThrowingService") { type.Constructor<std::shared_ptr<IClock>>(); }
// No constructor is registered, yet CreateInstance works, because a struct can start from its zero
// value.
BREWDOCK_STRUCT(Vector2, "Lib", "Vector2") { type.Field("x", &Vector2::x).Field("y", &Vector2::y); }
// The order of the Value calls is the order in which GetConstants lists the members.
BREWDOCK_ENUM(Level, "Lib", "Level") { type.Value("Low", Level::Low).Value("High", Level::High); }
BREWDOCK_CLASS(Left, "Lib", "Left") {}
BREWDOCK_CLASS(Right, "Lib", "Right") {}
// The second Base call raises the error, and it reaches whoever asks for TypeOf<Confused>().
BREWDOCK_CLASS(Confused, "Lib", "Confused") { type.Base<Left>().Base<Right>(); }

}  // namespace MemberTestsLib

using namespace MemberTestsLib;
using Core::BindingFlags;
using Core::Object;
using Core::Type;
using Core::TypeOf;

namespace {

// Runs the action and returns the text of the Core::Exception it throws. When nothing is thrown it
// returns a marker text, so a missing error shows up as a readable mismatch in EXPECT_EQ. An
// exception of another kind is not caught and passes to the caller.
template <class Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const Core::Exception& error) {
        return error.Message();
    }
    return "(no error)";
}

// Takes a vector so that callers can write a signature as a brace list. The result is null when no
// constructor has that parameter list, so callers check it before use or expect the null.
const Core::ConstructorInfo* ConstructorOf(const Type* type, std::vector<const Type*> parameters) {
    return type->GetConstructor(parameters);
}

}  // namespace

TEST(ConstructorInfo, InvokesWithItsResolvedDependencies) {
    const Type* scheduler = TypeOf<Scheduler>();
    // The lookup names the interface types from the registration, not the concrete classes passed
    // later.
    const auto* constructor = ConstructorOf(scheduler, {TypeOf<IClock>(), TypeOf<ILog>()});
    ASSERT_NE(constructor, nullptr);
    EXPECT_EQ(constructor->ToString(), "Void .ctor(Modules.General.IClock, Modules.General.ILog)");
    EXPECT_EQ(constructor->DeclaringType(), scheduler);

    auto clock = std::make_shared<FixedClock>();
    auto log = std::make_shared<MemoryLog>();
    // These hold a FixedClock and a MemoryLog; Invoke converts them to the interface pointers the
    // constructor takes.
    Object arguments[] = {Object::From(clock), Object::From(log)};
    Object made = constructor->Invoke(arguments);
    EXPECT_EQ(made.GetType(), scheduler);
    auto instance = made.As<Scheduler>();
    ASSERT_NE(instance, nullptr);
    // Pointer equality shows that the new object shares the very instances passed in and not
    // copies of them.
    EXPECT_EQ(instance->clock, clock);
    EXPECT_EQ(instance->log, log);
}

TEST(ConstructorInfo, ListsConstructorsInRegistrationOrder) {
    const auto& constructors = TypeOf<Scheduler>()->GetConstructors();
    ASSERT_EQ(constructors.size(), 3u);
    EXPECT_TRUE(constructors[0].GetParameters().empty());
    EXPECT_EQ(constructors[2].GetParameterTypes(), (std::vector<const Type*>{TypeOf<IClock>(), TypeOf<int>()}));
    // Int32 stands without its namespace in a signature, while the interface keeps its full name.
    EXPECT_EQ(constructors[2].ToString(), "Void .ctor(Modules.General.IClock, Int32)");
    // A log alone is part of a registered signature, but a partial match does not count.
    EXPECT_EQ(ConstructorOf(TypeOf<Scheduler>(), {TypeOf<ILog>()}), nullptr);
}

TEST(ConstructorInfo, ChecksArgumentsAndGivesAbsentValuesTheirZero) {
    const auto* withInterval = ConstructorOf(TypeOf<Scheduler>(), {TypeOf<IClock>(), TypeOf<int>()});
    // An absent argument becomes the zero of its parameter type: a null pointer for the clock and
    // 0 for the interval. Unboxing an absent Object directly would throw instead.
    Object absentBoth[] = {Object(), Object()};
    auto made = withInterval->Invoke(absentBoth).As<Scheduler>();
    EXPECT_EQ(made->clock, nullptr);
    EXPECT_EQ(made->interval, 0);

    // One argument for two parameters fails on the count, although an absent value by itself would
    // be accepted.
    Object one[] = {Object()};
    EXPECT_EQ(MessageOf([&] { withInterval->Invoke(one); }), "Parameter count mismatch.");
    // The second argument fits its parameter, so the message has to name the first one's type and
    // the interface it was meant for.
    Object wrong[] = {Object::Box(5), Object::Box(1)};
    EXPECT_EQ(MessageOf([&] { withInterval->Invoke(wrong); }),
              "Object of type 'System.Int32' cannot be converted to type 'Modules.General.IClock'.");
}

TEST(ConstructorInfo, ErrorOfTheConstructorItselfReachesTheCaller) {
    const auto& constructor = TypeOf<ThrowingService>()->GetConstructors().at(0);
    Object arguments[] = {Object::From(std::make_shared<FixedClock>())};
    // The exception keeps its own type on the way out and is not wrapped in another one, as .NET
    // reflection would do.
    EXPECT_THROW(constructor.Invoke(arguments), Core::InvalidOperationException);
    EXPECT_EQ(MessageOf([&] { constructor.Invoke(arguments); }), "The clock is stopped.");
}

TEST(Type, CreateInstanceUsesTheParameterlessConstructorOrTheZeroValue) {
    // Scheduler goes through its registered parameterless constructor; the struct, the int and the
    // enum below register none and start from zero.
    EXPECT_NE(TypeOf<Scheduler>()->CreateInstance().As<Scheduler>(), nullptr);
    Object vector = TypeOf<Vector2>()->CreateInstance();
    EXPECT_EQ(vector.Unbox<Vector2>().x, 0.0f);
    EXPECT_EQ(TypeOf<int>()->CreateInstance().Unbox<int>(), 0);
    EXPECT_EQ(TypeOf<Level>()->CreateInstance().GetType(), TypeOf<Level>());

    // Four kinds of type are refused, each with its own message: an interface, a class without a
    // parameterless constructor, an abstract class, and a generic definition whose T is still
    // open.
    EXPECT_EQ(MessageOf([] { TypeOf<IClock>()->CreateInstance(); }), "Cannot create an instance of an interface.");
    EXPECT_EQ(MessageOf([] { TypeOf<ThrowingService>()->CreateInstance(); }),
              "No parameterless constructor defined for type 'Lib.ThrowingService'.");
    EXPECT_EQ(MessageOf([] { Core::KnownTypes::ValueType()->CreateInstance(); }), "Cannot create an abstract class.");
    EXPECT_EQ(MessageOf([] { Core::KnownTypes::ListOfT()->CreateInstance(); }),
              "Cannot create an instance of System.Collections.Generic.List`1[T] because "
              "Type.ContainsGenericParameters is true.");
}

TEST(FieldInfo, ReadsAndWritesInstanceFields) {
    auto scheduler = std::make_shared<Scheduler>();
    // The Object shares the instance with scheduler, so writes through the field can be checked
    // directly on the C++ object.
    Object target = Object::From(scheduler);
    const auto* interval = TypeOf<Scheduler>()->GetField("interval");
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(interval->FieldType(), TypeOf<int>());
    EXPECT_EQ(interval->ToString(), "Int32 interval");

    interval->SetValue(target, Object::Box(30));
    EXPECT_EQ(scheduler->interval, 30);
    EXPECT_EQ(interval->GetValue(target).Unbox<int>(), 30);
    // Writing an absent value is allowed and stores the zero of the field's type, so 30 becomes 0.
    interval->SetValue(target, Object());
    EXPECT_EQ(scheduler->interval, 0);

    const auto* clock = TypeOf<Scheduler>()->GetField("clock");
    auto fixed = std::make_shared<FixedClock>();
    clock->SetValue(target, Object::From(fixed));
    EXPECT_EQ(scheduler->clock, fixed);
    // The field is declared as IClock, but the value read back still casts to its concrete class
    // and is the same instance.
    EXPECT_EQ(clock->GetValue(target).As<FixedClock>(), fixed);
}

TEST(FieldInfo, RefusesWrongValuesAndTargets) {
    Object target = Object::From(std::make_shared<Scheduler>());
    const auto* interval = TypeOf<Scheduler>()->GetField("interval");
    EXPECT_EQ(MessageOf([&] { interval->SetValue(target, Object::Box("ten")); }),
              "Object of type 'System.String' cannot be converted to type 'System.Int32'.");
    // A missing target and a target of the wrong type are separate errors; the second names the
    // field, its declaring type and the type received.
    EXPECT_EQ(MessageOf([&] { interval->GetValue(Object()); }), "Non-static field requires a target.");
    EXPECT_EQ(MessageOf([&] { interval->GetValue(Object::Box(1)); }),
              "Field 'interval' defined on type 'Modules.General.Scheduler' is not a field on the target object "
              "which is of type 'System.Int32'.");
    // The value 4 has the right type, so only the read-only rule can cause this error. The read
    // below finds 3 unchanged.
    EXPECT_EQ(MessageOf([&] { TypeOf<Scheduler>()->GetField("version")->SetValue(target, Object::Box(4)); }),
              "The field 'version' is read-only.");
    EXPECT_EQ(TypeOf<Scheduler>()->GetField("version")->GetValue(target).Unbox<int>(), 3);
}

TEST(FieldInfo, InheritedFieldReachesTheBasePartOfADerivedInstance) {
    auto fast = std::make_shared<FastScheduler>();
    const auto* interval = TypeOf<FastScheduler>()->GetField("interval");
    ASSERT_NE(interval, nullptr);
    // The field was found through FastScheduler but still reports the class that registered it.
    EXPECT_EQ(interval->DeclaringType(), TypeOf<Scheduler>());
    // The target is the derived object, and the write lands in its Scheduler part.
    interval->SetValue(Object::From(fast), Object::Box(12));
    EXPECT_EQ(fast->interval, 12);
}

TEST(FieldInfo, StaticFieldNeedsNoTarget) {
    // Asks for static and public members together; with instance and public flags alone this field
    // is not found.
    const auto* created = TypeOf<Scheduler>()->GetField("created", BindingFlags::Static | BindingFlags::Public);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsStatic());
    // A static field has no object to act on, so an absent target is accepted. The 4 stays in
    // Scheduler::created after this test.
    created->SetValue(Object(), Object::Box(4));
    EXPECT_EQ(Scheduler::created, 4);
    EXPECT_EQ(created->GetValue(Object()).Unbox<int>(), 4);
}

TEST(FieldInfo, WritesIntoABoxedStruct) {
    Object vector = Object::Box(Vector2{1, 2});
    // The write goes into the box and not into a copy: {1, 2} becomes {1, 5}, with x left alone.
    TypeOf<Vector2>()->GetField("y")->SetValue(vector, Object::Box(5.0f));
    EXPECT_EQ(vector.Unbox<Vector2>().y, 5.0f);
    EXPECT_EQ(vector.Unbox<Vector2>().x, 1.0f);
}

TEST(PropertyInfo, UsesItsAccessors) {
    auto scheduler = std::make_shared<Scheduler>();
    Object target = Object::From(scheduler);
    const Type* type = TypeOf<Scheduler>();
    const auto* name = type->GetProperty("Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->PropertyType(), TypeOf<std::string>());
    name->SetValue(target, Object::Box("main"));
    EXPECT_EQ(scheduler->Name(), "main");
    EXPECT_EQ(name->GetValue(target).Unbox<std::string>(), "main");

    const auto* ticks = type->GetProperty("Ticks");
    EXPECT_TRUE(ticks->CanRead());
    EXPECT_FALSE(ticks->CanWrite());
    EXPECT_EQ(MessageOf([&] { ticks->SetValue(target, Object::Box(1)); }), "Property set method not found.");

    const auto* password = type->GetProperty("Password");
    // There is no getter to take the type from, so it follows from the setter's parameter, with
    // the same result as a readable property.
    EXPECT_EQ(password->PropertyType(), TypeOf<std::string>());
    password->SetValue(target, Object::Box("pw"));
    EXPECT_EQ(scheduler->password, "pw");
    EXPECT_EQ(MessageOf([&] { password->GetValue(target); }), "Property get method not found.");

    const auto* label = type->GetProperty("Label", BindingFlags::Static | BindingFlags::Public);
    ASSERT_NE(label, nullptr);
    // The label stays "fast" after this test, so another test should not count on the initial
    // "default".
    label->SetValue(Object(), Object::Box("fast"));
    EXPECT_EQ(Scheduler::Label(), "fast");
    EXPECT_EQ(label->GetValue(Object()).Unbox<std::string>(), "fast");
}

TEST(MethodInfo, InvokesInstanceAndStaticMethods) {
    auto scheduler = std::make_shared<Scheduler>();
    Object target = Object::From(scheduler);
    const auto* add = TypeOf<Scheduler>()->GetMethod("Add");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->ToString(), "Int32 Add(Int32, Int32)");
    ASSERT_EQ(add->GetParameters().size(), 2u);
    // The names come from the list given at registration, and positions count from 0, so b is at
    // position 1.
    EXPECT_EQ(add->GetParameters()[1].name, "b");
    EXPECT_EQ(add->GetParameters()[1].position, 1);
    Object arguments[] = {Object::Box(2), Object::Box(3)};
    EXPECT_EQ(add->Invoke(target, arguments).Unbox<int>(), 5);

    const auto* tick = TypeOf<Scheduler>()->GetMethod("Tick");
    EXPECT_EQ(tick->ReturnType(), TypeOf<void>());
    // A void method gives back an absent Object, which is false. The tick count below proves that
    // the method ran.
    EXPECT_FALSE(tick->Invoke(target, {}));
    EXPECT_EQ(scheduler->Ticks(), 1);

    const auto* twice = TypeOf<Scheduler>()->GetMethod("Twice");
    EXPECT_TRUE(twice->IsStatic());
    Object four[] = {Object::Box(4)};
    // A static method runs with an absent target, while the same target makes the instance method
    // Add fail.
    EXPECT_EQ(twice->Invoke(Object(), four).Unbox<int>(), 8);
    EXPECT_EQ(MessageOf([&] { add->Invoke(Object(), arguments); }), "Non-static method requires a target.");
    EXPECT_EQ(MessageOf([&] { add->Invoke(Object::Box(1), arguments); }), "Object does not match target type.");
}

TEST(MethodInfo, OverloadsOfOneNameAreAmbiguous) {
    // A lookup by name has no argument types to choose by, so it reports an error instead of
    // picking one overload.
    EXPECT_EQ(MessageOf([] { TypeOf<Scheduler>()->GetMethod("Shift"); }), "Ambiguous match found.");
    int shifts = 0;
    // The comparison adds 1 for a match and 0 otherwise; both overloads are still listed even
    // though the lookup above fails.
    for (const auto* method : TypeOf<Scheduler>()->GetMethods()) shifts += method->Name() == "Shift";
    EXPECT_EQ(shifts, 2);
}

TEST(Type, MemberLookupFollowsTheSearchFlags) {
    const Type* scheduler = TypeOf<Scheduler>();
    const Type* fast = TypeOf<FastScheduler>();
    const BindingFlags instance = BindingFlags::Instance;
    const BindingFlags isStatic = BindingFlags::Static;
    const BindingFlags isPublic = BindingFlags::Public;
    const BindingFlags nonPublic = BindingFlags::NonPublic;
    // One row of the lookup table; what is a label shown when the row fails, and found is the
    // expected result.
    struct Case {
        const char* what;
        const Type* type;
        const char* name;
        BindingFlags flags;
        bool found;
    };
    // A field is found when the flags admit both its scope, instance or static, and its
    // visibility, public or non-public; leaving out either pair finds nothing, as the last two
    // rows show. Inheritance adds three rules: DeclaredOnly stops at the type itself, a private
    // field is not found from a derived type, and an inherited static needs FlattenHierarchy. So
    // interval is found on FastScheduler by default but not with DeclaredOnly, and created needs
    // the extra flag there.
    const Case cases[] = {
        {"own public field", fast, "boost", Type::DefaultLookup, true},
        {"inherited public field", fast, "interval", Type::DefaultLookup, true},
        {"declared only", fast, "interval", instance | isPublic | BindingFlags::DeclaredOnly, false},
        {"non-public hidden by default", scheduler, "secret", Type::DefaultLookup, false},
        {"non-public asked for", scheduler, "secret", instance | nonPublic, true},
        {"private to its declaring type", fast, "secret", instance | nonPublic | isPublic, false},
        {"static on its own type", scheduler, "created", isStatic | isPublic, true},
        {"inherited static needs flattening", fast, "created", isStatic | isPublic, false},
        {"inherited static flattened", fast, "created", isStatic | isPublic | BindingFlags::FlattenHierarchy, true},
        {"instance asked, static field", scheduler, "created", instance | isPublic, false},
        {"ignore case", scheduler, "INTERVAL", Type::DefaultLookup | BindingFlags::IgnoreCase, true},
        {"case matters by default", scheduler, "INTERVAL", Type::DefaultLookup, false},
        {"neither instance nor static", scheduler, "interval", isPublic, false},
        {"neither public nor non-public", scheduler, "interval", instance, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.type->GetField(c.name, c.flags) != nullptr, c.found);
    }
    EXPECT_NE(fast->GetMethod("Add"), nullptr);
    // Inherited methods follow the same rule as fields: found on the derived type, reported as
    // declared by the base.
    EXPECT_EQ(fast->GetMethod("Add")->DeclaringType(), scheduler);
}

TEST(ConstantInfo, EnumMembersAndConstantsKeepOrderAndValues) {
    const Type* level = TypeOf<Level>();
    const auto& members = level->GetConstants();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].Name(), "Low");
    EXPECT_EQ(members[1].Name(), "High");
    EXPECT_EQ(members[1].ConstantType(), level);
    EXPECT_EQ(members[1].Value().Unbox<Level>(), Level::High);
    EXPECT_EQ(level->GetEnumUnderlyingType(), TypeOf<std::uint8_t>());
    // Conversion goes by value and not by position: High gives 5, and 1 gives Low. A type that is
    // not an enum refuses it.
    EXPECT_EQ(level->EnumToInteger(Object::Box(Level::High)), 5);
    EXPECT_EQ(level->EnumFromInteger(1).Unbox<Level>(), Level::Low);
    EXPECT_THROW(TypeOf<int>()->EnumFromInteger(1), Core::InvalidOperationException);

    const auto* maxTasks = TypeOf<Scheduler>()->GetConstant("MaxTasks");
    ASSERT_NE(maxTasks, nullptr);
    // A constant counts as static although it is registered without a separate static call.
    EXPECT_TRUE(maxTasks->IsStatic());
    EXPECT_EQ(maxTasks->Value().Unbox<int>(), 64);
    EXPECT_EQ(TypeOf<Scheduler>()->GetConstant("MinTasks"), nullptr);
}

TEST(MemberInfo, AttributesAttachToTheTypeOrTheMemberBeforeThem) {
    const Type* scheduler = TypeOf<Scheduler>();
    auto onType = scheduler->GetCustomAttributes();
    ASSERT_EQ(onType.size(), 1u);
    EXPECT_EQ(onType[0].As<TagAttribute>()->tag, "timer");
    // Asking for the base class finds the derived TagAttribute. Range is not found on the type,
    // because it was attached to the interval field.
    EXPECT_TRUE(scheduler->GetCustomAttribute(TypeOf<AttributeBase>()));
    EXPECT_FALSE(scheduler->GetCustomAttribute(TypeOf<Range>()));

    // The null filter accepts attributes of any type, and the second argument decides whether base
    // classes are searched. FastScheduler has none of its own, so it shows Scheduler's single tag
    // or nothing.
    EXPECT_EQ(TypeOf<FastScheduler>()->GetCustomAttributes(nullptr, true).size(), 1u);
    EXPECT_TRUE(TypeOf<FastScheduler>()->GetCustomAttributes(nullptr, false).empty());

    const auto* interval = scheduler->GetField("interval");
    Object range = interval->GetCustomAttribute(TypeOf<Range>());
    ASSERT_TRUE(range);
    EXPECT_EQ(range.Unbox<Range>().max, 60);
    // The clock field is registered just before interval and has no attribute, so Range did not
    // spill over to its neighbour.
    EXPECT_TRUE(scheduler->GetField("clock")->GetCustomAttributes().empty());
    EXPECT_FALSE(scheduler->GetField("secret", BindingFlags::Instance | BindingFlags::NonPublic)->IsPublic());
}

TEST(TypeBuilder, SecondBaseClassIsARegistrationError) {
    // The lambda contains only TypeOf, so building the descriptor is what reports the error, and
    // the message names the base accepted first.
    EXPECT_EQ(MessageOf([] { TypeOf<Confused>(); }), "The type 'Lib.Confused' already has the base class 'Lib.Left'.");
}
