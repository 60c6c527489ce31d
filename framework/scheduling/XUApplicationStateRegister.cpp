// One lock for subscription only; raising never takes it, so a native report cannot wait on a subscriber.
#include "framework/scheduling/XUApplicationStateRegister.h"

#include <mutex>
#include <utility>

#include "platform/bridge/XUActivity.h"

namespace Modules::General {

namespace {

// Turns the activity's visibility reports into one shared background event. The first Subscribe
// hooks ApplicationChangedState to the activity; from then on a report passes through that handler
// to the one BackgroundEvent object, inverted from visible to background. The lock guards changes
// to the subscriber list and the initialised flag. It is not recursive, so code holding it must
// not call Subscribe, Unsubscribe or IsInitialized.
std::mutex eventSubscriberLock;
bool isInitialized = false;  // guarded by eventSubscriberLock

}  // namespace

Core::SubscriptionToken XUApplicationStateRegister::BackgroundEvent::Subscribe(Handler handler) {
    std::lock_guard<std::mutex> lock(eventSubscriberLock);
    if (!isInitialized) {
        XUActivity::OnChangeVisibleState().Subscribe(&XUApplicationStateRegister::ApplicationChangedState);
        // Set only after the call above has returned: an exception there leaves the flag false and
        // the hook is not taken for done.
        isInitialized = true;
    }
    return onApplicationEnteredBackground.Subscribe(std::move(handler));
}

bool XUApplicationStateRegister::BackgroundEvent::Unsubscribe(const Handler& handler) {
    std::lock_guard<std::mutex> lock(eventSubscriberLock);
    return onApplicationEnteredBackground.Unsubscribe(handler);
}

bool XUApplicationStateRegister::BackgroundEvent::Unsubscribe(Core::SubscriptionToken token) {
    std::lock_guard<std::mutex> lock(eventSubscriberLock);
    return onApplicationEnteredBackground.Unsubscribe(token);
}

std::size_t XUApplicationStateRegister::BackgroundEvent::Count() const {
    return onApplicationEnteredBackground.Count();
}

XUApplicationStateRegister::BackgroundEvent& XUApplicationStateRegister::OnApplicationEnteredBackground() {
    static BackgroundEvent event;
    return event;
}

void XUApplicationStateRegister::ApplicationChangedState(bool isVisible) {
    const auto& subscribers = OnApplicationEnteredBackground().onApplicationEnteredBackground;
    if (!subscribers.IsEmpty()) subscribers.Raise(!isVisible);
}

bool XUApplicationStateRegister::IsInitialized() {
    std::lock_guard<std::mutex> lock(eventSubscriberLock);
    return isInitialized;
}

void XUApplicationStateRegister::ResetForTests() {
    std::lock_guard<std::mutex> lock(eventSubscriberLock);
    // ApplicationChangedState stays subscribed to the activity here, and the next Subscribe
    // subscribes it again.
    isInitialized = false;
    OnApplicationEnteredBackground().onApplicationEnteredBackground.Clear();
}

}  // namespace Modules::General
