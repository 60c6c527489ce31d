// Completion of the resources' later-frame operations.
#include "engine/resources/AsyncOperation.h"

#include <exception>
#include <utility>

#include "engine/loop/Debug.h"

namespace Engine {

void AsyncOperation::WhenDone(std::function<void(AsyncOperation&)> handler) {
    if (!handler) return;
    if (done) {
        handler(*this);
        return;
    }
    completedEvent.Subscribe(std::move(handler));
}

void AsyncOperation::Complete() {
    if (done) return;
    done = true;
    try {
        completedEvent.Raise(*this);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    // Nobody is called twice, and handlers holding the operation do not keep it alive through itself.
    completedEvent.Clear();
}

}  // namespace Engine
