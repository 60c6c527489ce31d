// The Java library thread: one thread, order kept, escaping exceptions logged and survived.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "android/java/JavaLibraryThread.h"
#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"

using namespace Android;

// Work posted from the test thread goes to one long-lived thread that is reached through static
// calls and runs it in turn. The lambdas write to locals of the test by reference, so each test
// waits with WaitIdle or RunAndWait before it reads them or returns.
TEST(JavaLibraryThread, RunsPostedWorkInOrderOnItsOwnThread) {
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the loop may have moved on, or ended, when the
        // task runs.
        JavaLibraryThread::Post([&, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    }
    JavaLibraryThread::WaitIdle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto id : threads) EXPECT_EQ(id, JavaLibraryThread::Id());
    EXPECT_NE(JavaLibraryThread::Id(), std::this_thread::get_id());
    EXPECT_FALSE(JavaLibraryThread::IsCurrent());
}

TEST(JavaLibraryThread, AnEscapingExceptionIsLoggedAndTheThreadGoesOn) {
    // The capture starts before the throwing task is posted, so the log entry can't slip past it.
    Engine::LogCapture capture;
    bool ranAfter = false;
    JavaLibraryThread::Post([] { throw Core::InvalidOperationException("callback failed"); });
    JavaLibraryThread::Post([&] { ranAfter = true; });
    JavaLibraryThread::WaitIdle();
    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(capture.HasContaining(Engine::LogType::Exception, "callback failed"));
}

TEST(JavaLibraryThread, WaitIdleIncludesWorkPostedMeanwhile) {
    bool inner = false;
    // The inner task is queued only while the outer one runs. If WaitIdle covered just the work
    // queued at its call, inner could be read too early.
    JavaLibraryThread::Post([&] { JavaLibraryThread::Post([&] { inner = true; }); });
    JavaLibraryThread::WaitIdle();
    EXPECT_TRUE(inner);
}

TEST(JavaLibraryThread, WaitingOnItselfIsRefused) {
    bool refused = false;
    JavaLibraryThread::RunAndWait([&] {
        try {
            // On this thread WaitIdle would wait for the very task that calls it, so it throws
            // instead of blocking forever.
            JavaLibraryThread::WaitIdle();
        } catch (const Core::InvalidOperationException&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
    // An empty function is refused in the caller's own thread, before it can reach the queue.
    EXPECT_THROW(JavaLibraryThread::Post(nullptr), Core::ArgumentNullException);
}
