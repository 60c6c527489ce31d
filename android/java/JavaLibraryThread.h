// The Java library's own thread: every callback the native library makes into native code arrives on it.
#pragma once

#include <functional>
#include <thread>

namespace Android {

// Work runs first in, first out. An exception escaping a piece of work is written to the engine log as an
// exception and the thread goes on, as the Java side catches what its callbacks throw.
class JavaLibraryThread {
public:
    // Starts the thread at first use. Throws Core::ArgumentNullException("work") for an empty function.
    static void Post(std::function<void()> work);
    // Blocks until the work posted so far, and any it posts meanwhile, has run. Throws
    // Core::InvalidOperationException on the Java library thread itself, where it could never return.
    static void WaitIdle();
    // Posts the work and waits for it: the way a test driver makes the Java side act "now" on its own thread.
    static void RunAndWait(std::function<void()> work);
    static bool IsCurrent();
    // The thread's id (starting it when needed).
    static std::thread::id Id();
    // Waits until idle, so no work of an earlier test is left running.
    static void ResetForTests();
};

}  // namespace Android
