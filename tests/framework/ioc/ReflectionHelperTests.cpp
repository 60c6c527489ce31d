/*
 * Exercises access by name to the fields, properties and methods of a sample class, Panel, whose
 * descriptor maps each name to a member pointer. Field and property lookups take a type, an object
 * and a name: a given object selects instance members, an empty one selects static members. Reads
 * and writes tolerate unknown names, while creating a delegate for one throws even when the throw
 * flag is false; that flag covers mismatched signatures and instances. Panel::panelCount is shared
 * by the whole process, so no expectation may rely on its initial value.
 */
#include <gtest/gtest.h>

#include "framework/ioc/ReflectionHelper.h"

namespace ReflectionTestsLib {

class Animal {
public:
    virtual ~Animal() = default;
};
// Adds nothing to Animal; it serves as the narrower type in the conversion checks.
class Cat : public Animal {};

// A component whose members the caller only knows by name.
class Panel {
public:
    // The read tests assert the starting values of width (10), hidden (5) and height (20), so
    // changing one breaks them.
    int width = 10;
    std::shared_ptr<Animal> pet;
    static int panelCount;

    // The backing field height has no entry in the descriptor, so access by name has to go through
    // this getter and its setter.
    int Height() const { return height; }
    void SetHeight(int value) { height = value; }
    std::string Title() const { return "panel"; }
    void SetSecret(std::string value) { secret = std::move(value); }

    // Reads width at the time of the call, which lets a test detect whether a delegate holds the
    // live object or a copy.
    int Scale(int factor) const { return width * factor; }
    // Takes and returns the base type, so one method can be tried with narrower arguments as well
    // as with wider and narrower results.
    std::shared_ptr<Animal> Adopt(std::shared_ptr<Animal> animal) {
        pet = std::move(animal);
        return pet;
    }
    static int Sum(int a, int b) { return a + b; }
    static std::string Join(std::string a, std::string b) { return a + "/" + b; }

    // Public so that a test can read back what was written through the property, which has no
    // getter.
    std::string secret;

private:
    int hidden = 5;
    int height = 20;
    // Without this the descriptor below could not form a pointer to the private member hidden.
    BREWDOCK_TYPE_FRIEND(Panel);
};
int Panel::panelCount = 1;

// The reflected namespace is just this text and need not match the C++ namespace around it.
BREWDOCK_CLASS(Animal, "Lib", "Animal") {}
BREWDOCK_CLASS(Cat, "Lib", "Cat") { type.Base<Animal>(); }
// Each entry ties a name to a member, and NonPublic belongs to the hidden field listed just before
// it. Title has no setter and Secret has no getter, which the accessor tests depend on. The
// parameter names given for Join differ from those in its C++ signature, so a test can tell that
// reflection reports the descriptor's names.
BREWDOCK_CLASS(Panel, "Lib.UI", "Panel") {
    type.Field("width", &Panel::width)
        .Field("pet", &Panel::pet)
        .Field("hidden", &Panel::hidden)
        .NonPublic()
        .StaticField("panelCount", &Panel::panelCount)
        .Property("Height", &Panel::Height, &Panel::SetHeight)
        .Property("Title", &Panel::Title)
        .WriteOnlyProperty("Secret", &Panel::SetSecret)
        .Method("Scale", &Panel::Scale)
        .Method("Adopt", &Panel::Adopt)
        .Method("Sum", &Panel::Sum, {"a", "b"})
        .Method("Join", &Panel::Join, {"first", "second"});
}

}  // namespace ReflectionTestsLib

using namespace ReflectionTestsLib;
using Core::BindingFlags;
using Core::Object;
using Core::TypeOf;
using Modules::General::Reflection::ReflectionHelper;

namespace {

// Catches the base Core::Exception, so the error type is not checked, only its text. The
// placeholder matches no expected message and makes a missing throw visible.
template <class Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const Core::Exception& error) {
        return error.Message();
    }
    return "(no error)";
}

constexpr BindingFlags InstancePublic = BindingFlags::Instance | BindingFlags::Public;

}  // namespace

TEST(ReflectionHelper, FindsInstanceMembersWithAnObjectAndStaticOnesWithout) {
    Object panel = Object::From(std::make_shared<Panel>());
    const Core::Type* type = TypeOf<Panel>();
    // The type is not worked out from the object: a null type gives null even though panel is a
    // valid Panel.
    EXPECT_EQ(ReflectionHelper::GetFieldInfo(nullptr, panel, "width"), nullptr);
    EXPECT_NE(ReflectionHelper::GetFieldInfo(type, panel, "width"), nullptr);
    EXPECT_NE(ReflectionHelper::GetFieldInfo(type, panel, "hidden"), nullptr) << "non-public members are searched";
    EXPECT_EQ(ReflectionHelper::GetFieldInfo(type, Object(), "width"), nullptr) << "no object: statics only";
    EXPECT_NE(ReflectionHelper::GetFieldInfo(type, Object(), "panelCount"), nullptr);
    // The split works both ways: once an object is given, static members are no longer found.
    EXPECT_EQ(ReflectionHelper::GetFieldInfo(type, panel, "panelCount"), nullptr);
    EXPECT_EQ(ReflectionHelper::GetFieldInfo(type, panel, "depth"), nullptr);
    EXPECT_NE(ReflectionHelper::GetPropertyInfo(type, panel, "Height"), nullptr);
    EXPECT_EQ(ReflectionHelper::GetPropertyInfo(nullptr, panel, "Height"), nullptr);
}

TEST(ReflectionHelper, ReadsValuesAsTheRequestedType) {
    auto instance = std::make_shared<Panel>();
    Object panel = Object::From(instance);
    const Core::Type* type = TypeOf<Panel>();
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int>(type, panel, "width"), 10);
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int>(type, panel, "hidden"), 5);
    // Compared with the variable and not with 1, because the write test leaves it at 3 and tests
    // may run in another order or repeatedly.
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int>(type, Object(), "panelCount"), Panel::panelCount);
    // An unknown name gives the default of the requested type: 0 for int, an empty Object for
    // Object.
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int>(type, panel, "missing"), 0);
    EXPECT_EQ(ReflectionHelper::GetFieldValue<std::shared_ptr<Animal>>(type, panel, "pet"), nullptr);
    EXPECT_EQ(ReflectionHelper::GetFieldValue<Object>(type, panel, "missing"), Object());
    // A member that is found but has another type is an error, not a default, so a wrong type
    // cannot pass for a missing name.
    EXPECT_THROW(ReflectionHelper::GetFieldValue<std::string>(type, panel, "width"), Core::InvalidCastException);

    EXPECT_EQ(ReflectionHelper::GetPropertyValue<int>(type, panel, "Height"), 20);
    EXPECT_EQ(ReflectionHelper::GetPropertyValue<std::string>(type, panel, "Title"), "panel");
    EXPECT_EQ(ReflectionHelper::GetPropertyValue<int>(type, panel, "Missing"), 0);
    // Not even int to double is converted; the requested type has to fit the stored value.
    EXPECT_THROW(ReflectionHelper::GetPropertyValue<double>(type, panel, "Height"), Core::InvalidCastException);
}

TEST(ReflectionHelper, WritesFoundMembersAndIgnoresMissingOnes) {
    auto instance = std::make_shared<Panel>();
    Object panel = Object::From(instance);
    const Core::Type* type = TypeOf<Panel>();
    ReflectionHelper::SetFieldValue(type, panel, "width", Object::Box(64));
    ReflectionHelper::SetFieldValue(type, panel, "hidden", Object::Box(6));
    auto cat = std::make_shared<Cat>();
    // A Cat goes into a field declared as a pointer to Animal, so a write accepts a derived
    // object.
    ReflectionHelper::SetFieldValue(type, panel, "pet", Object::From(cat));
    // Writing to an unknown name does nothing and does not throw, for fields as for properties.
    ReflectionHelper::SetFieldValue(type, panel, "missing", Object::Box(1));
    ReflectionHelper::SetPropertyValue(type, panel, "Height", Object::Box(48));
    ReflectionHelper::SetPropertyValue(type, panel, "Missing", Object::Box(1));
    EXPECT_EQ(instance->width, 64);
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int>(type, panel, "hidden"), 6);
    EXPECT_EQ(instance->pet, cat);
    EXPECT_EQ(instance->Height(), 48);

    // Changes static state and does not restore it, so later tests in the same process see 3.
    ReflectionHelper::SetFieldValue(type, Object(), "panelCount", Object::Box(3));
    EXPECT_EQ(Panel::panelCount, 3);
}

TEST(ReflectionHelper, DelegateToAMethodIsBoundToTheInstance) {
    auto instance = std::make_shared<Panel>();
    Object panel = Object::From(instance);
    auto scale = ReflectionHelper::CreateDelegateToMethod<std::function<int(int)>>(TypeOf<Panel>(), "Scale",
                                                                                   InstancePublic, true, panel);
    ASSERT_TRUE(scale);
    // Set after the delegate was made: 7 * 3 gives 21, while a copy taken at binding would still
    // have width 10 and give 30.
    instance->width = 7;
    EXPECT_EQ(scale(3), 21);

    // A static method is bound with an empty Object, since there is no instance to hold.
    auto sum = ReflectionHelper::CreateDelegateToMethod<std::function<int(int, int)>>(
        TypeOf<Panel>(), "Sum", BindingFlags::Static | BindingFlags::Public, true, Object());
    EXPECT_EQ(sum(2, 40), 42);
}

TEST(ReflectionHelper, DelegateMayTakeNarrowerArgumentsAndGiveAWiderResult) {
    Object panel = Object::From(std::make_shared<Panel>());
    // Adopt takes and returns Animal. A caller passing a Cat always satisfies it, and an Animal
    // result can be given out as an Object, so the binding succeeds.
    auto widened = ReflectionHelper::CreateDelegateToMethod<std::function<Object(std::shared_ptr<Cat>)>>(
        TypeOf<Panel>(), "Adopt", InstancePublic, false, panel);
    ASSERT_TRUE(widened);
    auto cat = std::make_shared<Cat>();
    EXPECT_EQ(widened(cat).As<Cat>(), cat);

    // The parameter matches here; the result is what fails, because an Animal need not be a Cat.
    // With the throw flag false the outcome is an empty function.
    auto narrowed =
        ReflectionHelper::CreateDelegateToMethod<std::function<std::shared_ptr<Cat>(std::shared_ptr<Animal>)>>(
            TypeOf<Panel>(), "Adopt", InstancePublic, false, panel);
    EXPECT_FALSE(narrowed) << "a method giving Animal cannot stand for one giving Cat";
}

TEST(ReflectionHelper, BindFailureThrowsOrGivesAnEmptyFunction) {
    Object panel = Object::From(std::make_shared<Panel>());
    using WrongSignature = std::function<int(std::string)>;
    // The same mismatch, a string where Scale takes an int, is tried with both flag values: false
    // gives an empty function, true throws with the message below.
    EXPECT_FALSE(ReflectionHelper::CreateDelegateToMethod<WrongSignature>(TypeOf<Panel>(), "Scale", InstancePublic,
                                                                          false, panel));
    EXPECT_EQ(MessageOf([&] {
                  ReflectionHelper::CreateDelegateToMethod<WrongSignature>(TypeOf<Panel>(), "Scale", InstancePublic,
                                                                           true, panel);
              }),
              "Cannot bind to the target method because its signature is not compatible with that of the delegate "
              "type.");
    // An instance method needs its instance, and the instance must be of the method's type.
    EXPECT_FALSE((ReflectionHelper::CreateDelegateToMethod<std::function<int(int)>>(TypeOf<Panel>(), "Scale",
                                                                                    InstancePublic, false, Object())));
    // A Cat is a real object but not a Panel, so it is refused just like the empty one above.
    EXPECT_FALSE((ReflectionHelper::CreateDelegateToMethod<std::function<int(int)>>(
        TypeOf<Panel>(), "Scale", InstancePublic, false, Object::From(std::make_shared<Cat>()))));
}

TEST(ReflectionHelper, MissingMethodOrAccessorIsAnError) {
    Object panel = Object::From(std::make_shared<Panel>());
    try {
        // The flag is false, yet this throws: it does not cover a method that cannot be found.
        ReflectionHelper::CreateDelegateToMethod<std::function<void()>>(TypeOf<Panel>(), "Missing", InstancePublic,
                                                                        false, panel);
        FAIL();
    } catch (const Core::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "method");
    }
    EXPECT_THROW(
        ReflectionHelper::CreateDelegateToPropertyGet<std::function<int()>>(TypeOf<Panel>(), panel, "Missing", false),
        Core::ArgumentNullException);
    // Secret and Title do exist; what is missing is the getter of one and the setter of the other,
    // and that counts as a missing method.
    EXPECT_THROW(ReflectionHelper::CreateDelegateToPropertyGet<std::function<std::string()>>(TypeOf<Panel>(), panel,
                                                                                             "Secret", false),
                 Core::ArgumentNullException);
    EXPECT_THROW(ReflectionHelper::CreateDelegateToPropertySet<std::function<void(std::string)>>(TypeOf<Panel>(), panel,
                                                                                                 "Title", false),
                 Core::ArgumentNullException);
    EXPECT_THROW(ReflectionHelper::CreateDelegateToMethod(TypeOf<Panel>(), "Missing",
                                                          BindingFlags::Static | BindingFlags::Public),
                 Core::ArgumentNullException);
}

TEST(ReflectionHelper, PropertyDelegatesCallTheAccessorsOfTheBoundObject) {
    auto instance = std::make_shared<Panel>();
    Object panel = Object::From(instance);
    auto getHeight =
        ReflectionHelper::CreateDelegateToPropertyGet<std::function<int()>>(TypeOf<Panel>(), panel, "Height", true);
    auto setHeight =
        ReflectionHelper::CreateDelegateToPropertySet<std::function<void(int)>>(TypeOf<Panel>(), panel, "Height", true);
    auto setSecret = ReflectionHelper::CreateDelegateToPropertySet<std::function<void(std::string)>>(
        TypeOf<Panel>(), panel, "Secret", true);
    // Each delegate was made separately, yet the value set through one is seen by the other and by
    // instance, so they all work on the same object.
    setHeight(33);
    EXPECT_EQ(instance->Height(), 33);
    EXPECT_EQ(getHeight(), 33);
    setSecret("s3");
    EXPECT_EQ(instance->secret, "s3");

    // The getter exists but gives an int, so this is a signature mismatch and follows the flag:
    // empty here, an exception for the setter below.
    EXPECT_FALSE((ReflectionHelper::CreateDelegateToPropertyGet<std::function<std::string()>>(TypeOf<Panel>(), panel,
                                                                                              "Height", false)));
    EXPECT_THROW((ReflectionHelper::CreateDelegateToPropertySet<std::function<void(double)>>(TypeOf<Panel>(), panel,
                                                                                             "Height", true)),
                 Core::ArgumentException);
}

TEST(ReflectionHelper, DynamicDelegateTakesTheMethodsOwnParameters) {
    // No function type is given, so the delegate takes its parameters and result type from the
    // method and checks arguments when called.
    auto join =
        ReflectionHelper::CreateDelegateToMethod(TypeOf<Panel>(), "Join", BindingFlags::Static | BindingFlags::Public);
    ASSERT_TRUE(join);
    ASSERT_EQ(join.Parameters().size(), 2u);
    EXPECT_EQ(join.Parameters()[0].name, "first");
    EXPECT_EQ(join.Parameters()[1].type, TypeOf<std::string>());
    EXPECT_EQ(join.ReturnType(), TypeOf<std::string>());
    EXPECT_EQ(join(std::string("a"), std::string("b")).Unbox<std::string>(), "a/b");
    // Invoke takes the arguments as an array of boxed values, where the call operator above takes
    // them directly; both reach the same method.
    Object arguments[] = {Object::Box("x"), Object::Box("y")};
    EXPECT_EQ(join.Invoke(arguments).Unbox<std::string>(), "x/y");
    // The count is right but ints are not strings, so the mismatch shows up at the call and not at
    // creation.
    EXPECT_THROW(join(1, 2), Core::ArgumentException);

    // This overload has no instance parameter, so the non-static Scale cannot be bound through it,
    // even though the flags let the lookup find it.
    EXPECT_EQ(MessageOf([] { ReflectionHelper::CreateDelegateToMethod(TypeOf<Panel>(), "Scale", InstancePublic); }),
              "Static method requires null instance, non-static method requires non-null instance.");
}
