// Waiting requests behind one lock; answers run outside it.
#include "engine/device/AdvertisingIdentifier.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Holds advertising-identifier requests in one process-wide list until a caller supplies an
// answer. Requests join the list only while support is switched on, and answering takes the whole
// list before running the callbacks. The flag and the list share one mutex.
struct Requests {
    std::mutex lock;
    bool supported = false;
    std::vector<AdvertisingIdentifier::Delegate> pending;
};

Requests& State() {
    static Requests requests;
    return requests;
}

}  // namespace

bool AdvertisingIdentifier::RequestAdvertisingIdentifierAsync(Delegate callback) {
    std::lock_guard guard(State().lock);
    if (!State().supported) return false;
    State().pending.push_back(std::move(callback));
    return true;
}

bool AdvertisingIdentifier::IsSupported() {
    std::lock_guard guard(State().lock);
    return State().supported;
}

void AdvertisingIdentifier::SetSupported(bool value) {
    std::lock_guard guard(State().lock);
    // Switching support off leaves requests already waiting in the list, where they can still be
    // answered.
    State().supported = value;
}

std::size_t AdvertisingIdentifier::PendingCount() {
    std::lock_guard guard(State().lock);
    return State().pending.size();
}

std::size_t AdvertisingIdentifier::AnswerPending(const std::string& advertisingId, bool trackingEnabled,
                                                 const std::string& error) {
    std::vector<Delegate> answered;
    {
        std::lock_guard guard(State().lock);
        // Taking the list in one swap keeps the callbacks off the non-recursive mutex, which a
        // callback requesting again would otherwise deadlock on.
        answered.swap(State().pending);
    }
    for (const Delegate& callback : answered) {
        // Calling an empty std::function would throw, so it is skipped, though it still counts as
        // answered.
        if (callback) callback(advertisingId, trackingEnabled, error);
    }
    return answered.size();
}

void AdvertisingIdentifier::ResetForTests() {
    std::lock_guard guard(State().lock);
    State().supported = false;
    State().pending.clear();
}

}  // namespace Engine
