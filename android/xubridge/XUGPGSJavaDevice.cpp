// The shared journal and the reply queue, under one lock since calls come from any attached thread.
#include "android/xubridge/XUGPGSJavaDevice.h"

#include <mutex>
#include <utility>

#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaProxy.h"

namespace Android::XUBridge {

namespace {

// Keeps the order of Java calls and delivers the replies to native callbacks, at once or on
// demand. Reply packs a callback, its arguments and an optional first step into one closure, then
// posts it to the Java library thread or, while holding is on, queues it until AnswerHeld. One
// mutex guards journal, flag and queue.
struct DeviceState {
    std::mutex mutex;
    std::vector<std::string> journal;
    bool hold = false;
    std::vector<std::function<void()>> held;
};

DeviceState& State() {
    static DeviceState* state = new DeviceState();  // never destroyed: a late Java reply at exit still finds it
    return *state;
}

}  // namespace

void XUGPGSJavaDevice::Reset() {
    DeviceState& state = State();
    std::lock_guard lock(state.mutex);
    state.journal.clear();
    state.hold = false;
    state.held.clear();
}

std::vector<std::string> XUGPGSJavaDevice::Journal() {
    DeviceState& state = State();
    std::lock_guard lock(state.mutex);
    return state.journal;
}

void XUGPGSJavaDevice::ClearJournal() {
    DeviceState& state = State();
    std::lock_guard lock(state.mutex);
    state.journal.clear();
}

// Switching holding off does not send what is queued. With one reply waiting, HoldReplies(false)
// and then a new Reply posts the new one, while the older one stays until AnswerHeld.
void XUGPGSJavaDevice::HoldReplies(bool hold) {
    DeviceState& state = State();
    std::lock_guard lock(state.mutex);
    state.hold = hold;
}

std::size_t XUGPGSJavaDevice::HeldReplies() {
    DeviceState& state = State();
    std::lock_guard lock(state.mutex);
    return state.held.size();
}

std::size_t XUGPGSJavaDevice::AnswerHeld() {
    std::vector<std::function<void()>> replies;
    {
        DeviceState& state = State();
        std::lock_guard lock(state.mutex);
        // The swap empties the queue and lets the lock go before posting, since a running reply
        // may lead back into Record or Reply, which take this same non-recursive mutex.
        replies.swap(state.held);
    }
    for (auto& reply : replies) JavaLibraryThread::Post(std::move(reply));
    JavaLibraryThread::WaitIdle();
    return replies.size();
}

void XUGPGSJavaDevice::WaitForReplies() { JavaLibraryThread::WaitIdle(); }

void XUGPGSJavaDevice::Record(const std::string& method) {
    DeviceState& state = State();
    std::lock_guard lock(state.mutex);
    state.journal.push_back(method);
}

void XUGPGSJavaDevice::Reply(std::shared_ptr<JavaObject> callback, JavaArgs args, std::function<void()> before) {
    // Without a callback the first step is dropped too, so a state change passed as before does
    // not happen.
    if (!callback) return;
    auto reply = [callback = std::move(callback), args = std::move(args), before = std::move(before)] {
        if (before) before();
        CallProxyMethod(callback, "OnCallback", args);
    };
    DeviceState& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.hold) {
            state.held.push_back(std::move(reply));
            return;
        }
    }
    JavaLibraryThread::Post(std::move(reply));
}

}  // namespace Android::XUBridge
