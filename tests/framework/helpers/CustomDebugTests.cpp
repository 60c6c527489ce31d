// The debug log in the shipped build: nothing is written, formatted or converted.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/helpers/CustomDebug.h"

using Modules::General::CustomDebug;

namespace CustomDebugTests {

// A message whose text form counts how often it was asked for.
struct CountedMessage {
    int* conversions;
};
// Counts through the pointer, so the message itself can stay const and a copy of it would still
// add to the caller's counter.
inline std::string ToText(const CountedMessage& message) {
    ++*message.conversions;
    return "counted";
}

}  // namespace CustomDebugTests

TEST(CustomDebug, TheShippedBuildWritesNothingAndIsNotEnabled) {
    Engine::TestWorld world;
    auto cup = Engine::GameObject::Create("Cup");
    Engine::LogCapture log;
    CustomDebug::Log("info");
    CustomDebug::Log("info", cup);
    CustomDebug::LogWarning("warning");
    CustomDebug::LogWarning("warning", cup);
    CustomDebug::LogError("error");
    CustomDebug::LogError(std::string("error"), cup);
    CustomDebug::LogFormat("{0} cups", 3);
    CustomDebug::LogWarningFormat("{0} cups", 3);
    CustomDebug::LogErrorFormat("{0} cups", 3);
    // The unclosed brace would be a malformed pattern if anything parsed it. The call has to
    // return quietly all the same, since no formatting takes place.
    CustomDebug::LogErrorFormat("{0} malformed {", 3);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(CustomDebug::Enable());
    EXPECT_EQ(CustomDebug::DEFINE_DEBUG, "DEBUG_TARGET");
}

TEST(CustomDebug, TheShippedBuildNeverConvertsTheMessageOrTheArguments) {
    // Both calls below share this counter, one passing the message itself and one passing it as a
    // format argument, so a final zero rules out a conversion on either path.
    int conversions = 0;
    CustomDebug::LogError(CustomDebugTests::CountedMessage{&conversions});
    CustomDebug::LogFormat("{0}", CustomDebugTests::CountedMessage{&conversions});
    EXPECT_EQ(conversions, 0);
}
