// Field differences and unusable saved values in the debug build: each reaches the debug log.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "framework/helpers/OverrideAttribute.h"
#include "framework/helpers/Serialization/JSONSerializedValue.h"
#include "framework/helpers/Serialization/SerializeUtility.h"

namespace SerializeUtilityLogTestsLib {

// Checks the log lines written when two objects are compared and when a saved value cannot be
// read. Kettle registers two fields, both marked with OverrideAttribute, and DiffFields gets that
// attribute's type along with the two instances. The second test fills a serialized record by hand
// and calls its after-load step directly.
class Kettle {
public:
    int temperature = 90;
    Core::Object label;
};
BREWDOCK_CLASS(Kettle, "Cafe", "Kettle") {
    type.Constructor<>()
        .Field("temperature", &Kettle::temperature)
        .Attribute(Modules::General::OverrideAttribute{})
        .Field("label", &Kettle::label)
        .Attribute(Modules::General::OverrideAttribute{});
}

}  // namespace SerializeUtilityLogTestsLib

using Core::Object;
using SerializeUtilityLogTestsLib::Kettle;

TEST(SerializeUtility, DebugBuildLogsEachDifferenceAsNameAndValue) {
    auto reference = std::make_shared<Kettle>();
    // The reference keeps temperature 90 and gets a label, while the changed object gets 85 and no
    // label, so both fields differ.
    reference->label = Object::Box(std::string("old"));
    auto changed = std::make_shared<Kettle>();
    changed->temperature = 85;
    Engine::LogCapture log;
    const auto differences = Modules::General::Serialization::SerializeUtility::DiffFields(
        Object::From(reference), Object::From(changed), Core::TypeOf<Modules::General::OverrideAttribute>());
    ASSERT_EQ(differences.size(), 2u);
    // An empty label is 'null' as JSON, but the log line below shows nothing after the colon and
    // space.
    EXPECT_EQ(differences[1].jsonValue, "null");
    const auto lines = log.Entries(Engine::LogType::Log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "temperature : 85");
    EXPECT_EQ(lines[1].message, "label : ");
}

TEST(JSONSerializedValue, DebugBuildWarnsAboutATypeThatIsNotAllowed) {
    Modules::General::Serialization::JSONSerializedValue record;
    record.json = "{}";
    record.type = "Cafe.Kettle";
    Engine::LogCapture log;
    // The text is valid JSON, so this warning is about the type name alone.
    record.OnAfterDeserialize();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                        "JSONSerializedValue: the type 'Cafe.Kettle' is not allowed; no value was read."));
    // The array is never closed, so reading fails; the failure ends as a warning and does not
    // leave the call as an exception.
    record.json = "[1,";
    record.type = "";
    record.OnAfterDeserialize();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                        "JSONSerializedValue: the text could not be read as 'System.Object': Unexpected end of JSON "
                        "text."));
}
