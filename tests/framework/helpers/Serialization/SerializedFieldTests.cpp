/*
 * Covers writing one named field of a reflected object from JSON text. The two registered classes
 * provide a private base field and public derived ones. Each target Object refers to a
 * shared_ptr's instance, so a write made through reflection can be read back on the original. The
 * last test closes the loop by feeding the output of DiffFields into ApplyValue.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "framework/helpers/OverrideAttribute.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Serialization/SerializeUtility.h"
#include "framework/helpers/Serialization/SerializedField.h"

namespace SerializedFieldTestsLib {

class Steamer {
public:
    virtual ~Steamer() = default;
    float Heat() const { return heat; }

private:
    float heat = 90.0f;
    BREWDOCK_TYPE_FRIEND(Steamer);
};
BREWDOCK_CLASS(Steamer, "Cafe", "Steamer") { type.Constructor<>().Field("heat", &Steamer::heat).NonPublic(); }

class Wand : public Steamer {
public:
    int steps = 40;
    std::string brand = "Bell";
    Engine::Vector2 handle;
};
BREWDOCK_CLASS(Wand, "Cafe", "Wand") {
    // Attribute applies to the Field registered just before it, so steps and handle carry
    // OverrideAttribute and brand doesn't. Moving a line in this chain changes which fields the
    // difference test can pick up.
    type.Base<Steamer>()
        .Constructor<>()
        .Field("steps", &Wand::steps)
        .Attribute(Modules::General::OverrideAttribute{})
        .Field("brand", &Wand::brand)
        .Field("handle", &Wand::handle)
        .Attribute(Modules::General::OverrideAttribute{});
}

}  // namespace SerializedFieldTestsLib

using Core::Object;
using Modules::General::Serialization::SerializedField;
using SerializedFieldTestsLib::Wand;

TEST(SerializedField, AppliesItsJsonToTheNamedField) {
    auto wand = std::make_shared<Wand>();
    const Object target = Object::From(wand);
    SerializedField{"handle", R"({"x":2,"y":3})"}.ApplyValue(target);
    EXPECT_EQ(wand->handle.x, 2.0f);
    EXPECT_EQ(wand->handle.y, 3.0f);
    SerializedField{"heat", "60.5"}.ApplyValue(target);
    EXPECT_EQ(wand->Heat(), 60.5f);  // non-public fields of a base type too
}

TEST(SerializedField, LeavesTheFieldAloneWhenMissingOrOfAnotherType) {
    auto wand = std::make_shared<Wand>();
    const Object target = Object::From(wand);
    // None of these five calls may throw or write: text for an int, a number for a string, null
    // for an int, an unknown name, then an empty target.
    SerializedField{"steps", R"("many")"}.ApplyValue(target);
    SerializedField{"brand", "7"}.ApplyValue(target);
    SerializedField{"steps", "null"}.ApplyValue(target);
    SerializedField{"missing", "1"}.ApplyValue(target);
    SerializedField{"steps", "1"}.ApplyValue(Object());
    EXPECT_EQ(wand->steps, 40);
    EXPECT_EQ(wand->brand, "Bell");
    EXPECT_THROW(SerializedField({"steps", ""}).ApplyValue(target), Core::FormatException);
}

TEST(SerializedField, RoundTripsADifference) {
    auto reference = std::make_shared<Wand>();
    auto changed = std::make_shared<Wand>();
    changed->steps = 7;
    // Both numbers are exact in binary, so the trip through JSON text can be checked with plain
    // equality.
    changed->handle = Engine::Vector2(0.125f, -4.0f);
    const auto differences = Modules::General::Serialization::SerializeUtility::DiffFields(
        Object::From(reference), Object::From(changed), Core::TypeOf<Modules::General::OverrideAttribute>());
    ASSERT_EQ(differences.size(), 2u);
    for (const auto& difference : differences) difference.ApplyValue(Object::From(reference));
    EXPECT_EQ(reference->steps, 7);
    EXPECT_EQ(reference->handle.y, -4.0f);
}
