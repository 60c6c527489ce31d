// The analytics processor's debug-build lines: the install identity, a missing back end, and each typed item
// dropped for a back end that is not running.
#include <gtest/gtest.h>

#include <ostream>

#include "core/random/Guid.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

using namespace AnalyticsTests;

namespace {

// Launches the analytics processor with one back end, adjust, and checks the lines it logs about
// itself and about a back end that did not start. ScriptedFirebase is a known type that is not
// running here, so items addressed to it are dropped and reported. The parameterised test sends
// one kind of item per DroppedItem and looks for the line paired with it. TearDown clears the Guid
// factory, which is shared by the whole process, so a fixed id does not leak into later tests.
class AnalyticsProcessorLogTest : public AnalyticsFixture {
protected:
    void TearDown() override {
        Core::Guid::SetFactory(nullptr);
        AnalyticsFixture::TearDown();
    }
};

// One kind of item: send issues it through the manager to the given type, and line is the exact
// log text it must cause. The name also becomes part of the test's name, so it must be unique and
// free of spaces.
struct DroppedItem {
    const char* name;
    std::function<void(IAnalyticsManager&, const Core::Type*)> send;
    const char* line;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DroppedItem. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const DroppedItem& value, std::ostream* out) { *out << value.name; }

class DroppedTypedItem : public AnalyticsProcessorLogTest, public ::testing::WithParamInterface<DroppedItem> {};

}  // namespace

TEST_F(AnalyticsProcessorLogTest, TheInstallIdentityIsLogged) {
    // Must come before the launch, because the identity is made and logged during it.
    Core::Guid::SetFactory([] { return Core::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"); });
    LaunchAndStart({adjust});
    EXPECT_TRUE(log.Has(Engine::LogType::Log,
                        "Install Data: uid 0f8fad5b-d9cb-469f-a165-70867728950e, date 03/01/2024 12:05:00"));
}

TEST_F(AnalyticsProcessorLogTest, AskingForABackEndThatDidNotStartSaysSo) {
    LaunchAndStart({adjust});
    // The request gives back null as well as logging, so a caller still has to check the pointer.
    EXPECT_EQ(Processor()->GetService<ScriptedFirebase>(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Service with type AnalyticsTests.ScriptedFirebase is empty"));
}

TEST_P(DroppedTypedItem, IsReportedWithItsKindAndType) {
    LaunchAndStart({adjust});
    GetParam().send(*Manager(), Core::TypeOf<ScriptedFirebase>());
    EXPECT_TRUE(log.Has(Engine::LogType::Log, GetParam().line)) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DroppedTypedItem,
    ::testing::Values(
        DroppedItem{"Event",
                    [](IAnalyticsManager& manager, const Core::Type* type) {
                        manager.SendEvent(type, "e", nullptr);  // kept, and offered again at each flush
                        // Sent without a type, so the queue is handled again while the typed event
                        // is still in it. The test asks for at least one matching line, so repeats
                        // do no harm.
                        manager.SendEvent("next", nullptr);
                    },
                    "Can't send event to service with type AnalyticsTests.ScriptedFirebase. Service is not available"},
        DroppedItem{
            "Conversion",
            [](IAnalyticsManager& manager, const Core::Type* type) { manager.SendConversionEvent(type, "c", nullptr); },
            "Can't send conversion event to service with type AnalyticsTests.ScriptedFirebase. Service is "
            "not available"},
        DroppedItem{"Impression",
                    [](IAnalyticsManager& manager, const Core::Type* type) {
                        manager.SendImpressionEvent(type, "i", "{}", "", 0.0f, "");
                    },
                    "Can't send impression event to service with type AnalyticsTests.ScriptedFirebase. Service is "
                    "not available"},
        DroppedItem{"Property",
                    [](IAnalyticsManager& manager, const Core::Type* type) { manager.SetUserProperty(type, "p", "v"); },
                    "Can't set property in service with type AnalyticsTests.ScriptedFirebase. Service is not "
                    "available"}),
    [](const auto& info) { return std::string(info.param.name); });
