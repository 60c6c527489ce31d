// Handles of work the resources finish on a later frame: done flag, progress, the completed event and, for a
// load, the asset. Main thread only, like the assets they carry.
#pragma once

#include <functional>
#include <memory>

#include "core/events/Event.h"
#include "engine/objects/Object.h"

namespace Engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const noexcept { return done; }
    // 0 until done, then 1: the work happens in one step at the end of a frame.
    float progress() const noexcept { return done ? 1.0f : 0.0f; }
    // Accepted and kept for callers that set it; the frame the work runs in does not depend on it.
    int priority() const noexcept { return priorityValue; }
    void SetPriority(int value) noexcept { priorityValue = value; }

    // Raised once, on the main thread, in the end-of-frame pass that completes the operation. Subscribing after
    // that is never called back: check isDone() first, or use WhenDone.
    Core::Event<AsyncOperation&>& completed() noexcept { return completedEvent; }
    // Calls handler now when done, else once on completion.
    void WhenDone(std::function<void(AsyncOperation&)> handler);

private:
    friend class Resources;
    // Marks the operation done, then raises completed (an exception from a handler goes to the engine log).
    void Complete();

    Core::Event<AsyncOperation&> completedEvent;
    int priorityValue = 0;
    bool done = false;
};

// A resource load started by Resources::LoadAsync.
class ResourceRequest final : public AsyncOperation {
public:
    // None until done, and none when nothing of the asked type was found.
    Ref<Object> asset() const noexcept { return loaded; }
    template <class T>
    Ref<T> assetAs() const {
        return loaded.As<T>();
    }

private:
    friend class Resources;
    Ref<Object> loaded;
};

}  // namespace Engine
