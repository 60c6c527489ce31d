// Where posted work runs; each thread has its own current context (none unless a thread installs one).
#pragma once

#include <functional>

namespace Core {

class SynchronizationContext {
public:
    virtual ~SynchronizationContext() = default;
    // Queues work to run later in this context; any thread may post.
    virtual void Post(std::function<void()> work) = 0;

    // The calling thread's context; nullptr on threads that never set one (workers).
    static SynchronizationContext* Current() noexcept;
    // Sets the calling thread's context; the context must outlive its use on this thread.
    static void SetCurrent(SynchronizationContext* context) noexcept;
};

}  // namespace Core
