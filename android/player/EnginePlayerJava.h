// The engine player's Java class: its static field currentActivity holds the running activity, whose content
// resolver reaches the system settings and which reaches the package manager and system services an application
// restart needs; a test can take the activity away or count the class's handle releases.
#pragma once

#include <cstdint>
#include <memory>

#include "android/AndroidBuildSettings.h"
#include "android/java/JavaInstance.h"

namespace Android::Player {

class EnginePlayerJava {
public:
    EnginePlayerJava() = delete;

    static constexpr const char* ClassName = BuildSettings::PlayerClassName;
    static constexpr const char* CurrentActivityField = "currentActivity";
    static constexpr const char* ActivityDescriptor = "Landroid/app/Activity;";
    static constexpr const char* ContentResolverClassName = "android.content.ContentResolver";
    static constexpr const char* ContentResolverDescriptor = "Landroid/content/ContentResolver;";

    // Loads the class with a fresh running activity (of BuildSettings::PlayerActivityClassName) whose
    // getContentResolver() answers one resolver.
    static void Define();

    // What the loaded class holds; nullptr before Define.
    static std::shared_ptr<JavaInstance> CurrentActivity();
    static std::shared_ptr<JavaObject> ContentResolver();
    // The activity has gone (destroyed, or not created yet): currentActivity reads null.
    static void ClearCurrentActivity();
    // Releases of native handles to the player class (JavaClassHandle).
    static uint64_t HandleReleases();
};

}  // namespace Android::Player
