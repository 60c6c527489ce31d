// Knows the engine's main thread and keeps other threads attached to the Java VM around native calls.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"

namespace Modules::General {

// One per process, on a hidden object that survives scene loads, made before the first scene loads.
class ThreadDispatcher : public Engine::SceneComponent {
public:
    ThreadDispatcher();
    ~ThreadDispatcher() override;

    // Main thread, once before the first scene (an engine start hook). Does nothing while a live dispatcher
    // exists; otherwise makes the hidden object "ThreadDispatcher", which records the calling thread as main.
    static void Initialize();
    // Adds Initialize to the engine's start hooks; the app's start-up calls this once.
    static void RegisterEngineStartHooks();

    // True when no dispatcher exists (never made, or destroyed), so every thread counts as main until then;
    // otherwise true only for the recorded thread. Any thread may ask.
    static bool IsMainThread(std::thread::id thread);
    static bool IsMainThread() { return IsMainThread(std::this_thread::get_id()); }

    // Runs action on the calling thread. A thread the Java VM does not know yet is attached for the action and
    // detached after it, also when it throws (the exception then goes on to the caller). The main thread, the
    // Java library's own thread and a thread an enclosing call attached are left as they are, so a nested call
    // never detaches the thread under its caller. This also covers workers before Initialize, which
    // IsMainThread counts as main although the VM does not know them.
    static void CheckThreadAttach(const std::function<void()>& action);

    static Engine::Ref<ThreadDispatcher> instance();
    std::thread::id mainThread() const noexcept { return recordedThread; }

protected:
    void OnDestroy() override;

private:
    void Retire() noexcept;

    std::thread::id recordedThread;
    static Engine::Ref<ThreadDispatcher> current;  // main thread only
    // What other threads may read: the live dispatcher's main thread, or none.
    static std::atomic<const ThreadDispatcher*> published;
    static std::atomic<std::thread::id> publishedThread;
};

}  // namespace Modules::General
