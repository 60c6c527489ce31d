// The Java VM's per-thread attach state: JNI works only on threads the VM knows.
#pragma once

#include <cstdint>

namespace Android {

// The engine's main thread (Core::MainThreadContext) and the Java library thread belong to the VM from the
// start; any other thread must attach before it touches a Java class, object or proxy, and detach before it ends.
class JavaVM {
public:
    // JNI AttachCurrentThread: attaching a thread that already is attached changes nothing.
    static void AttachCurrentThread();
    // JNI DetachCurrentThread: a thread that is not attached is left alone. The VM's own threads cannot be
    // detached: that throws Core::InvalidOperationException, since code that tries has lost track of the thread.
    static void DetachCurrentThread();
    // JNI GetEnv succeeding: attached through AttachCurrentThread, or one of the VM's own threads.
    static bool IsCurrentThreadAttached();
    // Throws Core::InvalidOperationException("JNI called from a thread that is not attached to the Java VM.")
    // where a real device would abort the process.
    static void RequireAttachedThread();

    // Attaches and detaches that took effect, across all threads, since the last reset.
    static uint64_t AttachCount();
    static uint64_t DetachCount();
    static void ResetCountsForTests();
};

}  // namespace Android
