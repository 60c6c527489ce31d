/*
 * Checks the search for fields through a class and its bases by reflection, and the comparison of
 * two objects by those fields. FindFields builds on an attribute to choose fields and returns
 * their live values by name, and DiffFields reports the chosen fields whose values differ as JSON
 * text. The small classes below supply the cases: public and private, tagged and untagged,
 * excluded, inherited and shadowed fields.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/OverrideAttribute.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Serialization/NonSerializedAttribute.h"
#include "framework/helpers/Serialization/SerializeUtility.h"

namespace SerializeUtilityTestsLib {

using Modules::General::OverrideAttribute;
using Modules::General::Serialization::NonSerializedAttribute;

// An attribute derived from OverrideAttribute: a search for the base attribute must find it too,
// while a search for this one must not find fields with the plain base.
class StrongOverride : public OverrideAttribute {};
BREWDOCK_CLASS(StrongOverride, "Cafe", "StrongOverride") { type.Base<OverrideAttribute>().Constructor<>(); }

// Offers one field of each kind: pressure is public and tagged, brand is public and untagged, and
// heat is private and carries the derived attribute.
class Machine {
public:
    virtual ~Machine() = default;
    int pressure = 9;
    std::string brand = "Bell";
    float Heat() const { return heat; }
    void SetHeat(float value) { heat = value; }

private:
    float heat = 90.0f;
    // Gives the registration below access to the private member heat, whose address it takes.
    BREWDOCK_TYPE_FRIEND(Machine);
};
// Attribute and NonPublic apply to the Field named just before them, so their place in the chain
// matters: the plain override belongs to pressure, brand gets none, and heat is both non-public
// and strongly tagged.
BREWDOCK_CLASS(Machine, "Cafe", "Machine") {
    type.Constructor<>()
        .Field("pressure", &Machine::pressure)
        .Attribute(OverrideAttribute{})
        .Field("brand", &Machine::brand)
        .Field("heat", &Machine::heat)
        .NonPublic()
        .Attribute(StrongOverride{});
}

// Adds inheritance to the cases. The field cache carries both the override and the non-serialized
// attribute, to show that the exclusion wins, and untagged carries neither.
class Grinder : public Machine {
public:
    int steps = 40;
    Engine::Vector2 handle;
    int cache = 1;
    int untagged = 0;
};
BREWDOCK_CLASS(Grinder, "Cafe", "Grinder") {
    type.Base<Machine>()
        .Constructor<>()
        .Field("steps", &Grinder::steps)
        .Attribute(OverrideAttribute{})
        .Field("handle", &Grinder::handle)
        .Attribute(OverrideAttribute{})
        .Field("cache", &Grinder::cache)
        .Attribute(OverrideAttribute{})
        .Attribute(NonSerializedAttribute{})
        .Field("untagged", &Grinder::untagged);
}

// Hides the base field pressure with its own. Both are tagged, so a search through the whole
// hierarchy meets the same name twice.
class Shadowing : public Machine {
public:
    int pressure = 1;
};
BREWDOCK_CLASS(Shadowing, "Cafe", "Shadowing") {
    type.Base<Machine>().Constructor<>().Field("pressure", &Shadowing::pressure).Attribute(OverrideAttribute{});
}

}  // namespace SerializeUtilityTestsLib

using namespace SerializeUtilityTestsLib;
using Core::BindingFlags;
using Core::Object;
using Core::TypeOf;
using Modules::General::Serialization::SerializeUtility;

namespace {

// NonPublic is what brings in the private field heat; the tests drop it to show the difference.
constexpr BindingFlags kAllInstance = BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::Instance;

std::vector<std::string> Names(const std::vector<const Core::FieldInfo*>& fields) {
    std::vector<std::string> names;
    for (const auto* field : fields) names.push_back(field->Name());
    return names;
}

}  // namespace

TEST(SerializeUtility, DeepFieldsListTheTypeThenEachBaseAndSkipNonSerialized) {
    // The fields of Grinder come first, in the order they were registered, followed by those of
    // Machine. cache is missing because of its attribute, while untagged and brand are present,
    // since no tag is asked for here.
    EXPECT_EQ(Names(SerializeUtility::GetDeepFields(TypeOf<Grinder>(), kAllInstance)),
              (std::vector<std::string>{"steps", "handle", "untagged", "pressure", "brand", "heat"}));
    EXPECT_EQ(Names(SerializeUtility::GetDeepFields(TypeOf<Grinder>(), BindingFlags::Public | BindingFlags::Instance)),
              (std::vector<std::string>{"steps", "handle", "untagged", "pressure", "brand"}));
}

TEST(SerializeUtility, DeepFieldFindsPrivateFieldsOfBaseTypes) {
    const Core::FieldInfo* heat = SerializeUtility::GetDeepField(TypeOf<Grinder>(), "heat", kAllInstance);
    ASSERT_NE(heat, nullptr);
    EXPECT_EQ(heat->DeclaringType(), TypeOf<Machine>());
    EXPECT_EQ(SerializeUtility::GetDeepField(TypeOf<Grinder>(), "heat", BindingFlags::Public | BindingFlags::Instance),
              nullptr);
    // The lookup is case-sensitive: Heat names a method of Machine, and no field is spelled that
    // way.
    EXPECT_EQ(SerializeUtility::GetDeepField(TypeOf<Grinder>(), "Heat", kAllInstance), nullptr);
    // The derived class is searched first, so its own pressure hides the one in Machine.
    EXPECT_EQ(SerializeUtility::GetDeepField(TypeOf<Shadowing>(), "pressure", kAllInstance)->DeclaringType(),
              TypeOf<Shadowing>());
}

TEST(SerializeUtility, FindFieldsTakesTaggedFieldsIncludingDerivedAttributes) {
    auto grinder = std::make_shared<Grinder>();
    // Differs from the default of 40, so finding 12 shows that the value is read from this object.
    grinder->steps = 12;
    const auto found =
        SerializeUtility::FindFields(Object::From(grinder), TypeOf<Modules::General::OverrideAttribute>());
    // brand and untagged have no tag, and cache is left out in spite of its tag. heat is found
    // although it is private and carries only the derived attribute.
    EXPECT_EQ(found.Keys(), (std::vector<std::string>{"steps", "handle", "pressure", "heat"}));
    EXPECT_EQ(found.At("steps").Unbox<int>(), 12);
    EXPECT_EQ(found.At("heat").Unbox<float>(), 90.0f);
    EXPECT_EQ(SerializeUtility::FindFields(Object::From(grinder), TypeOf<StrongOverride>()).Keys(),
              (std::vector<std::string>{"heat"}));
    // Without an attribute type no field of this object is selected, tagged or not.
    EXPECT_EQ(SerializeUtility::FindFields(Object::From(grinder)).Count(), 0u);
}

TEST(SerializeUtility, FindFieldsFailsOnAShadowedName) {
    try {
        // The result is keyed by plain field name. pressure of Shadowing goes in first, and adding
        // the one from Machine then fails as a duplicate.
        SerializeUtility::FindFields(Object::From(std::make_shared<Shadowing>()),
                                     TypeOf<Modules::General::OverrideAttribute>());
        // Reached only when nothing was thrown; without it the test would pass in that case.
        ADD_FAILURE();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "An item with the same key has already been added. Key: pressure");
    }
}

TEST(SerializeUtility, DiffFieldsReportsChangedTaggedFieldsAsJson) {
    auto reference = std::make_shared<Grinder>();
    auto changed = std::make_shared<Grinder>();
    const Core::Type* tag = TypeOf<Modules::General::OverrideAttribute>();
    // Two fresh objects have equal values in every tagged field, so there is nothing to report.
    EXPECT_TRUE(SerializeUtility::DiffFields(Object::From(reference), Object::From(changed), tag).empty());

    changed->handle = Engine::Vector2(0.5f, 1.0f);
    changed->steps = 41;
    // This change and the one to brand must not be reported, because neither field is tagged. Five
    // fields are changed in all, and three differences remain.
    changed->untagged = 5;
    changed->brand = "Other";
    changed->SetHeat(91.5f);
    Engine::LogCapture log;
    const auto differences = SerializeUtility::DiffFields(Object::From(reference), Object::From(changed), tag);
    ASSERT_EQ(differences.size(), 3u);
    EXPECT_EQ(differences[0].field, "steps");
    // The text holds the value of the second object: steps went from 40 to 41, and 41 is reported.
    EXPECT_EQ(differences[0].jsonValue, "41");
    EXPECT_EQ(differences[1].field, "handle");
    EXPECT_EQ(differences[1].jsonValue, R"({"x":0.5,"y":1})");
    EXPECT_EQ(differences[2].field, "heat");
    EXPECT_EQ(differences[2].jsonValue, "91.5");
    EXPECT_TRUE(log.Entries().empty());  // the debug log is silent in the shipped build
}

TEST(SerializeUtility, DiffFieldsIgnoresFieldsFoundOnOneSideOnly) {
    auto machine = std::make_shared<Machine>();
    auto grinder = std::make_shared<Grinder>();
    // steps and handle exist only on the grinder, so this value has nothing to be compared with.
    // Of the shared tagged fields, heat is 90 on both sides and pressure is 9 against 3, which
    // leaves a single difference.
    grinder->steps = 1;
    grinder->pressure = 3;
    const auto differences = SerializeUtility::DiffFields(Object::From(machine), Object::From(grinder),
                                                          TypeOf<Modules::General::OverrideAttribute>());
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].field, "pressure");
}
