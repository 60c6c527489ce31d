// The debug log in the debug build: every level reaches the engine log, with its context and formatted text.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/helpers/CustomDebug.h"

using Engine::LogType;
using Modules::General::CustomDebug;

// Captures the engine log and checks what the debug log writes into it. Each test creates its
// LogCapture before the calls, then reads the entries in order or looks one up by level and text.
// Plain calls turn a value into text, and format calls fill numbered holes.
TEST(CustomDebug, DebugBuildPassesEachLevelWithItsContext) {
    Engine::TestWorld world;
    auto cup = Engine::GameObject::Create("Cup");
    Engine::LogCapture log;
    CustomDebug::Log("poured");
    CustomDebug::LogWarning(std::string("spilled"), cup);
    CustomDebug::LogError(42);
    const auto entries = log.Entries();
    // Stops the test on a wrong count, because the indexes below would read past a shorter list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[0].message, "poured");
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[1].message, "spilled");
    EXPECT_EQ(entries[1].contextName, "Cup");
    EXPECT_EQ(entries[2].type, LogType::Error);
    EXPECT_EQ(entries[2].message, "42");
    EXPECT_TRUE(CustomDebug::Enable());
}

TEST(CustomDebug, DebugBuildFormatsCompositeFormats) {
    Engine::LogCapture log;
    CustomDebug::LogFormat("{0} cups of {1}", 3, "latte");
    // The 4 is a minimum width with right alignment, so 7 becomes three spaces and a 7; the bar
    // marks where the field ends.
    CustomDebug::LogWarningFormat("{0,4}|", 7);
    CustomDebug::LogErrorFormat("no holes");
    EXPECT_TRUE(log.Has(LogType::Log, "3 cups of latte"));
    EXPECT_TRUE(log.Has(LogType::Warning, "   7|"));
    EXPECT_TRUE(log.Has(LogType::Error, "no holes"));
}

TEST(CustomDebug, DebugBuildAMalformedFormatIsReportedInsteadOfThrown) {
    Engine::LogCapture log;
    // Hole 1 has no argument, as only argument 0 is given. The call still returns normally, and
    // the entry is an Error although LogFormat otherwise writes at the Log level.
    EXPECT_NO_THROW(CustomDebug::LogFormat("{0} and {1}", 1));
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Log format '{0} and {1}' could not be used: Index (zero based) must be greater than or "
                        "equal to zero and less than the size of the argument list."));
}
