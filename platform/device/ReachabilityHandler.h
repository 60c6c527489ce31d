// The device's current network status, made on first use and kept for the process, with a change event.
#pragma once

#include <atomic>
#include <memory>

#include "core/events/Event.h"
#include "platform/device/NetworkStatus.h"
#include "platform/device/Reachability.h"

namespace Modules::General {

// Changes arrive on the Java library's thread and are raised there, to the subscribers present at that moment;
// a subscriber that touches the game moves to the main thread itself. Nothing here takes a lock.
class ReachabilityHandler {
public:
    // The handler, made on first use (from the main thread): it registers with the Java class and reads the
    // status from it without raising. A Java error (java.lang.ClassNotFoundException for a missing class)
    // reaches the caller and leaves no handler, so the next use tries again (and registers another callback).
    static std::shared_ptr<ReachabilityHandler> Instance();

    NetworkStatus networkStatus() const { return status.load(std::memory_order_acquire); }
    // A status different from the stored one is stored and raised with; the same status does nothing.
    void SetNetworkStatus(NetworkStatus value);

    Core::Event<NetworkStatus> NetworkReachabilityStatusChanged;

    // Forgets the handler and the setter it gave out (the Java side is reset on its own).
    static void ResetForTests();

private:
    ReachabilityHandler() = default;

    std::atomic<NetworkStatus> status{NetworkStatus::NotReachable};
    std::unique_ptr<Reachability> reachability;
};

}  // namespace Modules::General
