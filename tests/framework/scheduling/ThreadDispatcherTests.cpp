// Which thread is main, before and after the dispatcher exists, and attaching around native calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaVM.h"
#include "engine/loop/EngineHooks.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/scene/SceneManager.h"
#include "framework/scheduling/ThreadDispatcher.h"
#include "tests/platform/bridge/BridgeFixture.h"

using Modules::General::ThreadDispatcher;

namespace {

using ThreadDispatcherTest = BridgeFixture;

// IsMainThread as seen from a thread of its own.
bool IsMainOnAnotherThread() {
    // Starts as false, so a check that never ran on the other thread could not pass for a main
    // thread.
    bool result = false;
    std::thread other([&] { result = ThreadDispatcher::IsMainThread(); });
    // join() orders the other thread's write before the read below, so a plain bool captured by
    // reference is enough.
    other.join();
    return result;
}

}  // namespace

// With no dispatcher there is no recorded main thread to compare with, so the check answers true
// to whoever asks. Three askers show it: the test's own thread, a fresh std::thread and the Java
// library thread.
TEST_F(ThreadDispatcherTest, EveryThreadIsMainBeforeInitialize) {
    EXPECT_TRUE(ThreadDispatcher::IsMainThread());
    EXPECT_TRUE(IsMainOnAnotherThread());
    bool onJava = false;
    Android::JavaLibraryThread::RunAndWait([&] { onJava = ThreadDispatcher::IsMainThread(); });
    EXPECT_TRUE(onJava);
}

TEST_F(ThreadDispatcherTest, InitializeRecordsTheCallingThreadAsMain) {
    ThreadDispatcher::Initialize();
    EXPECT_TRUE(ThreadDispatcher::IsMainThread());
    // This is the answer that changes. Line for line the other checks would also hold before
    // Initialize.
    EXPECT_FALSE(IsMainOnAnotherThread());
    EXPECT_EQ(ThreadDispatcher::instance()->mainThread(), std::this_thread::get_id());
}

TEST_F(ThreadDispatcherTest, InitializeMakesOneHiddenPersistentObject) {
    ThreadDispatcher::Initialize();
    auto dispatcher = ThreadDispatcher::instance();
    ASSERT_TRUE(dispatcher);
    // The repeated call must find the existing dispatcher. Comparing the instance catches a
    // replacement, and counting the objects catches a second one left beside the first.
    ThreadDispatcher::Initialize();
    EXPECT_EQ(ThreadDispatcher::instance(), dispatcher);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<ThreadDispatcher>(true).size(), 1u);

    auto object = dispatcher->gameObject();
    EXPECT_EQ(object->name(), "ThreadDispatcher");
    EXPECT_EQ(object->hideFlags(), Engine::HideFlags::HideAndDontSave);

    // An empty scene is enough here, because only the switch matters. The false answer from
    // another thread shows that the recorded main thread survived as well, since without a
    // dispatcher it would be true.
    Engine::SceneManager::RegisterScene("Next", [] {});
    Engine::SceneManager::LoadScene("Next");
    EXPECT_TRUE(ThreadDispatcher::instance());
    EXPECT_FALSE(IsMainOnAnotherThread());
}

TEST_F(ThreadDispatcherTest, AfterTheDispatcherIsDestroyedEveryThreadIsMainAgain) {
    ThreadDispatcher::Initialize();
    auto first = ThreadDispatcher::instance();
    Engine::Object::DestroyImmediate(first->gameObject());
    // Asked before any frame runs, so the dispatcher must stop counting at the destruction itself
    // and not when its memory is freed.
    EXPECT_TRUE(IsMainOnAnotherThread());
    Frame();  // frees the destroyed dispatcher; that must not disturb the next one
    ThreadDispatcher::Initialize();
    EXPECT_TRUE(ThreadDispatcher::instance());
    EXPECT_FALSE(IsMainOnAnotherThread());
}

TEST_F(ThreadDispatcherTest, OnTheMainThreadNothingIsAttached) {
    ThreadDispatcher::Initialize();
    bool ran = false;
    ThreadDispatcher::CheckThreadAttach([&] { ran = true; });
    EXPECT_TRUE(ran);
    // The counters carry this test: the flag alone would also be set if the thread had been
    // attached and detached around the action.
    EXPECT_EQ(Android::JavaVM::AttachCount(), 0u);
    EXPECT_EQ(Android::JavaVM::DetachCount(), 0u);
}

TEST_F(ThreadDispatcherTest, AWorkerIsAttachedForTheActionAndDetachedAfterIt) {
    ThreadDispatcher::Initialize();
    // Both flags start at the value the test does not want, so a worker that never assigns them
    // fails the expectations.
    bool during = false, after = true;
    std::thread worker([&] {
        ThreadDispatcher::CheckThreadAttach([&] { during = Android::JavaVM::IsCurrentThreadAttached(); });
        // Attachment belongs to a thread, so it has to be asked on the worker, before it ends.
        after = Android::JavaVM::IsCurrentThreadAttached();
    });
    worker.join();
    EXPECT_TRUE(during);
    EXPECT_FALSE(after);
    EXPECT_EQ(Android::JavaVM::AttachCount(), 1u);
    EXPECT_EQ(Android::JavaVM::DetachCount(), 1u);
}

TEST_F(ThreadDispatcherTest, AnExceptionStillDetachesAndReachesTheCaller) {
    ThreadDispatcher::Initialize();
    bool caught = false, after = true;
    std::thread worker([&] {
        // The exception is caught inside the worker because one that leaves a std::thread's
        // function ends the process with std::terminate.
        try {
            ThreadDispatcher::CheckThreadAttach([] { throw std::runtime_error("native call failed"); });
        } catch (const std::runtime_error& error) {
            caught = std::string(error.what()) == "native call failed";
        }
        // Reached only once the exception has left CheckThreadAttach, so it sees whether the
        // detach happened during unwinding.
        after = Android::JavaVM::IsCurrentThreadAttached();
    });
    worker.join();
    EXPECT_TRUE(caught);
    EXPECT_FALSE(after);
    EXPECT_EQ(Android::JavaVM::DetachCount(), 1u);
}

TEST_F(ThreadDispatcherTest, ANestedCallKeepsTheOuterAttachment) {
    ThreadDispatcher::Initialize();
    bool afterInner = false;
    std::thread worker([&] {
        ThreadDispatcher::CheckThreadAttach([&] {
            // The inner call finds the worker already attached, so it must neither attach nor
            // detach. If it detached on its way out, the rest of the outer action would run
            // without an attachment and afterInner would be false. In total the two calls make one
            // attach and one detach.
            ThreadDispatcher::CheckThreadAttach([] {});
            afterInner = Android::JavaVM::IsCurrentThreadAttached();
        });
    });
    worker.join();
    EXPECT_TRUE(afterInner);
    EXPECT_EQ(Android::JavaVM::AttachCount(), 1u);
    EXPECT_EQ(Android::JavaVM::DetachCount(), 1u);
}

TEST_F(ThreadDispatcherTest, TheJavaLibraryThreadIsNeverAttachedOrDetached) {
    ThreadDispatcher::Initialize();
    bool ran = false;
    // The flag is read right after this call, which relies on RunAndWait returning only when the
    // action is done.
    Android::JavaLibraryThread::RunAndWait([&] { ThreadDispatcher::CheckThreadAttach([&] { ran = true; }); });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Android::JavaVM::AttachCount(), 0u);
    EXPECT_EQ(Android::JavaVM::DetachCount(), 0u);
}

// IsMainThread is true on this worker too, because no dispatcher exists yet. The decision to
// attach therefore cannot rest on that answer alone, or the action would run on an unattached
// thread.
TEST_F(ThreadDispatcherTest, AWorkerBeforeInitializeIsAttachedAllTheSame) {
    bool during = false;
    std::thread worker(
        [&] { ThreadDispatcher::CheckThreadAttach([&] { during = Android::JavaVM::IsCurrentThreadAttached(); }); });
    worker.join();
    EXPECT_TRUE(during);
    EXPECT_EQ(Android::JavaVM::AttachCount(), 1u);
}

TEST_F(ThreadDispatcherTest, TheStartHookInitializesAtEngineStart) {
    // Registering only puts the hook on the list. The test never calls Initialize itself, so the
    // instance found at the end comes from the engine start.
    ThreadDispatcher::RegisterEngineStartHooks();
    auto names = Engine::EngineHooks::StartHookNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "ThreadDispatcher.Initialize"), names.end());
    Engine::FrameLoop::Start();
    EXPECT_TRUE(ThreadDispatcher::instance());
}
