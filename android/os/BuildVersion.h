// The platform class android.os.Build$VERSION: its RELEASE field names the Android release the device runs.
#pragma once

#include "android/java/JavaValue.h"

namespace Android::Os {

class BuildVersion {
public:
    BuildVersion() = delete;

    static constexpr const char* ClassName = "android.os.Build$VERSION";
    static constexpr const char* ReleaseField = "RELEASE";
    static constexpr const char* DefaultRelease = "13";

    // Loads the class with RELEASE = DefaultRelease.
    static void Define();
    // The device runs another release (a null String included); the class must be loaded.
    static void SetRelease(JavaValue release);
};

}  // namespace Android::Os
