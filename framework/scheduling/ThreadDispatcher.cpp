// The dispatcher's record of the main thread is published through atomics, since native callbacks ask from
// other threads while the main thread may be destroying the object.
#include "framework/scheduling/ThreadDispatcher.h"

#include "android/java/JavaVM.h"
#include "engine/loop/EngineHooks.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"

namespace Modules::General {

Engine::Ref<ThreadDispatcher> ThreadDispatcher::current;
std::atomic<const ThreadDispatcher*> ThreadDispatcher::published{nullptr};
std::atomic<std::thread::id> ThreadDispatcher::publishedThread{};

ThreadDispatcher::ThreadDispatcher() : recordedThread(std::this_thread::get_id()) {}

ThreadDispatcher::~ThreadDispatcher() { Retire(); }

void ThreadDispatcher::OnDestroy() { Retire(); }

void ThreadDispatcher::Retire() noexcept {
    // Only the published dispatcher withdraws the record; a stale one freed later must not clear a newer one.
    const ThreadDispatcher* self = this;
    if (published.compare_exchange_strong(self, nullptr)) publishedThread.store(std::thread::id());
}

void ThreadDispatcher::Initialize() {
    if (current) return;
    auto object = Engine::GameObject::Create("ThreadDispatcher");
    auto dispatcher = object->AddComponent<ThreadDispatcher>();
    object->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    dispatcher->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    Engine::Object::DontDestroyOnLoad(object);
    current = dispatcher;
    publishedThread.store(dispatcher->recordedThread);
    published.store(dispatcher.Get());
}

void ThreadDispatcher::RegisterEngineStartHooks() {
    Engine::EngineHooks::AddStartHook("ThreadDispatcher.Initialize", &ThreadDispatcher::Initialize);
}

bool ThreadDispatcher::IsMainThread(std::thread::id thread) {
    if (published.load() == nullptr) return true;
    std::thread::id main = publishedThread.load();
    return main == std::thread::id() || main == thread;
}

void ThreadDispatcher::CheckThreadAttach(const std::function<void()>& action) {
    // IsMainThread alone is not enough: before Initialize every thread counts as main, yet a worker there is
    // still unknown to the VM, and a JNI call from it would end the process.
    bool attachedHere = false;
    if (!Android::JavaVM::IsCurrentThreadAttached()) {
        Android::JavaVM::AttachCurrentThread();
        attachedHere = true;
    }
    struct DetachOnExit {
        bool active;
        ~DetachOnExit() {
            if (active) Android::JavaVM::DetachCurrentThread();
        }
    } detach{attachedHere};
    if (action) action();
}

Engine::Ref<ThreadDispatcher> ThreadDispatcher::instance() { return current; }

}  // namespace Modules::General
