// Quit signals: the first closes the game at the end of the frame with its quit hooks, a second ends it at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <string>

#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/QuitSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "tests/engine/objects/LifecycleProbe.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Probe;

namespace {

// Handlers installed for one test and put back after it, so the test program keeps its own.
class QuitSignalsTest : public ::testing::Test {
protected:
    // GoogleTest runs this before each test of the fixture and TearDown after it, failed
    // assertions included.
    void SetUp() override { QuitSignals::Install(); }
    void TearDown() override { QuitSignals::Uninstall(); }

    TestWorld world;
};

// Only SIGINT and SIGTERM are passed in, so whatever is not SIGINT reads as SIGTERM.
std::string SignalName(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace

TEST_F(QuitSignalsTest, TheFirstSignalQuitsAtTheEndOfItsFrameWithTheQuitHooks) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(SignalName(signal));
        // SetUp runs once for both passes of the loop, so the world and the handlers are started
        // over by hand here. Otherwise the SIGTERM pass would follow a signal already received.
        World::ResetForTests();
        QuitSignals::Uninstall();
        QuitSignals::Install();
        Journal journal;
        auto probe = GameObject::Create("Game")->AddComponent<Probe>("Game", journal);
        int frames = 0;
        probe->onUpdate = [&] {
            // raise returns only after the handler has run, so the signal lands in the middle of
            // the second update.
            if (++frames == 2) raise(signal);
        };
        EngineHooks::AddQuitHook([&] { journal.push_back("store.Save"); });
        // Ten frames are allowed, but the quit in frame 2 stops the stepping there.
        EXPECT_EQ(FrameLoop::StepFrames(10, 0.016f), 2);
        EXPECT_EQ(QuitSignals::Received(), signal);
        // SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143.
        EXPECT_EQ(Application::exitCode(), 128 + signal);
        // Fatal on purpose: with fewer than three entries the indexes below would wrap around.
        ASSERT_GE(journal.size(), 3u);
        // The signal's frame ran to its end before the quit.
        EXPECT_EQ(journal[journal.size() - 3], "Game.LateUpdate");
        EXPECT_EQ(journal[journal.size() - 2], "Game.Quit");
        EXPECT_EQ(journal.back(), "store.Save");
    }
}

TEST_F(QuitSignalsTest, AQuitTheGameAlreadyAskedForKeepsItsExitCode) {
    // The game's own request comes first, so its 4 must outlive the 143 that SIGTERM would set.
    Application::Quit(4);
    raise(SIGTERM);
    FrameLoop::Step(0.016f);
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_EQ(Application::exitCode(), 4);
}

TEST_F(QuitSignalsTest, WithoutASignalNothingQuits) {
    FrameLoop::StepFrames(3, 0.016f);
    EXPECT_EQ(QuitSignals::Received(), 0);
    EXPECT_FALSE(Application::quitRequested());
}

TEST(QuitSignalsDeathTest, ASecondSignalEndsTheProcessAtOnce) {
    // This style runs the test program afresh for the child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        int first;
        int second;
    };
    for (Case c : {Case{SIGINT, SIGINT}, Case{SIGTERM, SIGTERM}, Case{SIGINT, SIGTERM}, Case{SIGTERM, SIGINT}}) {
        SCOPED_TRACE(SignalName(c.first) + " then " + SignalName(c.second));
        // The block runs in a child, so its handlers never reach the test program. If the second
        // raise returned, the exit code would be 0 and the case would fail. The code follows the
        // second signal: SIGINT then SIGTERM expects 143.
        EXPECT_EXIT(
            {
                QuitSignals::Install();
                raise(c.first);
                raise(c.second);
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(128 + c.second), "");
    }
}
