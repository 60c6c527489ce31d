// The JSON round-trip debugging aid in the debug build: it logs each step and asserts a value came back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Debug.h"
#include "framework/helpers/AssertionException.h"
#include "framework/helpers/Vaskel/Json.h"

TEST(Json, DebugBuildSerializeTestLogsTheRoundTrip) {
    Engine::LogCapture log;
    Vaskel::Json::SerializeTest(std::vector<int>{1, 2});
    const auto lines = log.Entries(Engine::LogType::Log);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].message, "[1,2]");
    EXPECT_EQ(lines[1].message, "System.Collections.Generic.List`1[System.Int32]");
    EXPECT_EQ(lines[2].message, "System.Collections.Generic.List`1[System.Int32]");
    EXPECT_EQ(lines[3].message, "[1,2]");
}

TEST(Json, DebugBuildSerializeTestAssertsSomethingWasReadBack) {
    EXPECT_THROW(Vaskel::Json::SerializeTest(Core::Object()), Assertions::AssertionException);
}
