// Attach state per thread: which threads the VM knows from the start, and which must attach.
#include <gtest/gtest.h>

#include <thread>

#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaVM.h"
#include "core/errors/Exception.h"
#include "tests/android/AndroidFixture.h"

using namespace Android;

using JavaVMTest = AndroidFixture;

// Each thread has its own attached state, which RequireAttachedThread turns into an exception when
// it is missing, while two counters tell how often a thread really attached or detached. The main
// and Java library threads are attached without being counted. Worker threads store what they see
// in locals, and the tests compare those after the join.
TEST_F(JavaVMTest, MainAndJavaLibraryThreadsAreAttachedFromTheStart) {
    EXPECT_TRUE(JavaVM::IsCurrentThreadAttached());
    bool onJavaThread = false;
    JavaLibraryThread::RunAndWait([&] { onJavaThread = JavaVM::IsCurrentThreadAttached(); });
    EXPECT_TRUE(onJavaThread);
    JavaVM::AttachCurrentThread();
    EXPECT_EQ(JavaVM::AttachCount(), 0u);
    // The main thread may not give up its attachment; a worker that isn't attached can call the
    // same function with no effect.
    EXPECT_THROW(JavaVM::DetachCurrentThread(), Core::InvalidOperationException);
}

TEST_F(JavaVMTest, OtherThreadsAttachOnceAndDetach) {
    // Each flag starts as the opposite of what is expected, so a step that never ran fails the
    // test.
    bool before = true, during = false, after = true;
    bool requireThrew = false;
    std::thread worker([&] {
        before = JavaVM::IsCurrentThreadAttached();
        try {
            JavaVM::RequireAttachedThread();
        } catch (const Core::InvalidOperationException& error) {
            requireThrew = error.Message() == "JNI called from a thread that is not attached to the Java VM.";
        }
        JavaVM::AttachCurrentThread();
        JavaVM::AttachCurrentThread();  // already attached: nothing more
        during = JavaVM::IsCurrentThreadAttached();
        JavaVM::DetachCurrentThread();
        after = JavaVM::IsCurrentThreadAttached();
        JavaVM::DetachCurrentThread();  // not attached: nothing
    });
    worker.join();
    EXPECT_FALSE(before);
    EXPECT_TRUE(requireThrew);
    EXPECT_TRUE(during);
    EXPECT_FALSE(after);
    // Two attach calls and two detach calls count as one each, because only a change of state is
    // counted.
    EXPECT_EQ(JavaVM::AttachCount(), 1u);
    EXPECT_EQ(JavaVM::DetachCount(), 1u);
}

TEST_F(JavaVMTest, AttachStateBelongsToTheThread) {
    bool otherSees = true;
    std::thread first([&] {
        JavaVM::AttachCurrentThread();
        // The second thread starts and ends while the first is attached, which shows that a new
        // thread doesn't inherit the state of its creator.
        std::thread second([&] { otherSees = JavaVM::IsCurrentThreadAttached(); });
        second.join();
        JavaVM::DetachCurrentThread();
    });
    first.join();
    EXPECT_FALSE(otherSees);
}
