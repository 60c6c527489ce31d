// A native reference to a loaded Java class, as JNI FindClass hands one out: released once, when the holder
// releases or destroys it. The VM counts releases per class, so a test can tell that a caller let go on every path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "android/java/JavaClass.h"

namespace Android {

class JavaClassHandle {
public:
    // JNI FindClass on the calling thread, which must be attached; an unknown name throws
    // JavaException(ClassNotFoundException, name) and leaves nothing to release.
    explicit JavaClassHandle(const std::string& className);
    ~JavaClassHandle();  // releases a handle not released yet
    JavaClassHandle(JavaClassHandle&& other) noexcept;
    JavaClassHandle& operator=(JavaClassHandle&&) = delete;
    JavaClassHandle(const JavaClassHandle&) = delete;
    JavaClassHandle& operator=(const JavaClassHandle&) = delete;

    // The class while the handle is held; after Release, Core::InvalidOperationException
    // ("The Java class handle was released.").
    JavaClass& operator*() const;
    JavaClass* operator->() const { return &**this; }

    // JNI DeleteLocalRef; a second release does nothing.
    void Release();

    // Releases of handles to that class, across all threads, since the last reset.
    static uint64_t ReleaseCount(const std::string& className);
    static void ResetCountsForTests();

private:
    std::shared_ptr<JavaClass> bound;
};

}  // namespace Android
