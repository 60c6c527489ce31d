// The instance is published only once the Java class has answered, so a failed creation leaves nothing behind.
#include "platform/device/ReachabilityHandler.h"

#include "core/events/AtomicSharedPtr.h"
#include "platform/device/ReachabilityAndroid.h"

namespace Modules::General {

namespace {

Core::Detail::AtomicSharedPtr<ReachabilityHandler>& Current() {
    static Core::Detail::AtomicSharedPtr<ReachabilityHandler> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ReachabilityHandler> ReachabilityHandler::Instance() {
    if (auto existing = Current().Load()) return existing;
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<ReachabilityHandler> handler(new ReachabilityHandler());
    // The setter ends up in Reachability's static storage. A shared pointer captured there would
    // keep the handler alive after ResetForTests; with the weak one, a late status is dropped.
    std::weak_ptr<ReachabilityHandler> weak = handler;
    Reachability::NetworkStatusSetter setter([weak](NetworkStatus value) {
        if (auto target = weak.lock()) target->SetNetworkStatus(value);
    });
    handler->reachability = std::make_unique<ReachabilityAndroid>(setter);
    handler->status.store(handler->reachability->GetNetworkStatus(), std::memory_order_release);
    Current().Store(handler);
    return handler;
}

void ReachabilityHandler::SetNetworkStatus(NetworkStatus value) {
    // Swap and comparison are one atomic step. If two threads both report ReachableViaWiFi over
    // NotReachable, the first gets NotReachable back and raises, the second gets ReachableViaWiFi
    // back and returns.
    if (status.exchange(value, std::memory_order_acq_rel) == value) return;
    NetworkReachabilityStatusChanged.Raise(value);
}

void ReachabilityHandler::ResetForTests() {
    Current().Store(nullptr);
    Reachability::ResetForTests();
    ReachabilityAndroid::ResetForTests();
}

}  // namespace Modules::General
