// The activity and its resolver are made once per Define, so every read of the field gives the same objects.
#include "android/player/EnginePlayerJava.h"

#include <mutex>

#include "android/app/AppRestartJava.h"
#include "android/java/JavaClass.h"
#include "android/java/JavaClassHandle.h"

namespace Android::Player {

namespace {

// Builds the player class with a running activity and its content resolver, and keeps both for
// native callers. Define publishes the same activity twice, in the pointer guarded by this mutex
// and in the Java static field. The accessors read the guarded pointers, while
// ClearCurrentActivity changes the Java field alone.
std::mutex stateMutex;
std::shared_ptr<JavaInstance> activity;
std::shared_ptr<JavaObject> resolver;

}  // namespace

void EnginePlayerJava::Define() {
    auto newResolver = std::make_shared<JavaObject>(ContentResolverClassName);
    auto newActivity = std::make_shared<JavaInstance>(BuildSettings::PlayerActivityClassName);
    // The body holds its own reference to the resolver, so an activity from an earlier Define goes
    // on answering the resolver it was made with.
    newActivity->AddMethod("getContentResolver", std::string("()") + ContentResolverDescriptor,
                           [newResolver](const JavaArgs&) { return JavaValue(newResolver); });
    App::AddActivityMethods(*newActivity);
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        activity = newActivity;
        resolver = newResolver;
    }
    JavaClassLoader::DefineClass(ClassName)->AddStaticField(CurrentActivityField, ActivityDescriptor,
                                                            JavaValue(newActivity));
}

std::shared_ptr<JavaInstance> EnginePlayerJava::CurrentActivity() {
    std::lock_guard<std::mutex> lock(stateMutex);
    return activity;
}

std::shared_ptr<JavaObject> EnginePlayerJava::ContentResolver() {
    std::lock_guard<std::mutex> lock(stateMutex);
    return resolver;
}

void EnginePlayerJava::ClearCurrentActivity() {
    // CurrentActivity() still returns the activity afterwards. If the class is not loaded, nothing
    // happens.
    if (auto loaded = JavaClassLoader::Lookup(ClassName)) loaded->SetStaticField(CurrentActivityField, JavaValue());
}

uint64_t EnginePlayerJava::HandleReleases() { return JavaClassHandle::ReleaseCount(ClassName); }

}  // namespace Android::Player
