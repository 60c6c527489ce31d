// Attach state kept per thread, as the VM keeps its JNIEnv per thread.
#include "android/java/JavaVM.h"

#include <atomic>

#include "android/java/JavaLibraryThread.h"
#include "core/errors/Exception.h"
#include "core/tasks/MainThreadContext.h"

namespace Android {

namespace {

// Decides whether the calling thread may use JNI. The main thread and the Java library thread
// count as attached from the start; another thread must call AttachCurrentThread, which sets a
// flag of its own until DetachCurrentThread clears it. Attachments do not nest: two attaches in a
// row count as one and are undone by a single detach.
thread_local bool attachedByCall = false;
std::atomic<uint64_t> attaches{0};
std::atomic<uint64_t> detaches{0};

bool IsVmThread() { return Core::MainThreadContext::IsMainThread() || JavaLibraryThread::IsCurrent(); }

}  // namespace

void JavaVM::AttachCurrentThread() {
    if (attachedByCall || IsVmThread()) return;
    attachedByCall = true;
    attaches.fetch_add(1, std::memory_order_relaxed);
}

void JavaVM::DetachCurrentThread() {
    if (attachedByCall) {
        attachedByCall = false;
        detaches.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    // A thread that was never attached and is not the VM's passes both tests, so its detach does
    // nothing and is not counted.
    if (IsVmThread()) {
        throw Core::InvalidOperationException("DetachCurrentThread: this thread belongs to the Java VM.");
    }
}

bool JavaVM::IsCurrentThreadAttached() { return attachedByCall || IsVmThread(); }

void JavaVM::RequireAttachedThread() {
    if (!IsCurrentThreadAttached()) {
        throw Core::InvalidOperationException("JNI called from a thread that is not attached to the Java VM.");
    }
}

uint64_t JavaVM::AttachCount() { return attaches.load(std::memory_order_relaxed); }
uint64_t JavaVM::DetachCount() { return detaches.load(std::memory_order_relaxed); }

void JavaVM::ResetCountsForTests() {
    attaches.store(0);
    detaches.store(0);
}

}  // namespace Android
