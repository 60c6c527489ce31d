// The Firebase SDK stand-in's trace: whole lines under concurrent senders, and a file that cannot be written.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "sdks/firebase/FirebaseSdk.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Checks the trace file and the in-memory call list side by side, since every SDK call is expected
// in both. The file lives under the application's persistent data path, so SetUp points that path
// at a temporary folder before resetting the SDK, and TearDown resets the SDK before clearing the
// path.
class FirebaseSdkTraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(folder.path().string());
        Firebase::FirebaseSdk::ResetForTests();
    }
    void TearDown() override {
        Firebase::FirebaseSdk::ResetForTests();
        Engine::Application::SetPersistentDataPath("");
    }
    TestSupport::TemporaryFolder folder{"firebase-sdk"};
};

TEST_F(FirebaseSdkTraceTest, ConcurrentSendersLeaveOneWholeLinePerEvent) {
    std::vector<std::thread> senders;
    for (int sender = 0; sender < 8; ++sender) {
        senders.emplace_back([sender] {
            for (int i = 0; i < 125; ++i) {
                // The 200-character text makes each line long, so writes that interleave would
                // break the JSON.
                Firebase::FirebaseSdk::LogEvent("level_finish",
                                                {{"sender", std::int64_t{sender}}, {"text", std::string(200, 'x')}});
            }
        });
    }
    for (auto& sender : senders) sender.join();

    std::ifstream trace(Firebase::FirebaseSdk::TracePath());
    int lines = 0;
    for (std::string line; std::getline(trace, line); ++lines) {
        // With exceptions turned off, a broken line gives a discarded value, which fails is_object
        // below and prints the line.
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << line;
        EXPECT_EQ(parsed["call"], "LogEvent");
        EXPECT_EQ(parsed["parameters"].size(), 2u);
    }
    // 8 senders times 125 events.
    EXPECT_EQ(lines, 1000);
    EXPECT_EQ(Firebase::FirebaseSdk::Calls("LogEvent").size(), 1000u);
}

TEST_F(FirebaseSdkTraceTest, AnUnwritableTraceGivesOneLogLineAndTheRecordGoesOn) {
    const auto blocked = folder.path() / "not-a-folder";
    // A regular file stands where a folder is needed, so nothing can be created beneath it.
    std::ofstream(blocked) << "file";
    Engine::Application::SetPersistentDataPath(blocked.string());
    Engine::LogCapture log;

    Firebase::FirebaseSdk::SetUserId("first");
    Firebase::FirebaseSdk::SetUserId("second");

    // Two calls fail to reach the file but warn only once, and both still appear in the call list.
    EXPECT_EQ(log.Entries(Engine::LogType::Warning).size(), 1u);
    EXPECT_EQ(Firebase::FirebaseSdk::Calls("SetUserId").size(), 2u);
}

}  // namespace
