// Where the network status comes from: each implementation reports changes through the one static setter.
#pragma once

#include "core/events/Delegate.h"
#include "platform/device/NetworkStatus.h"

namespace Modules::General {

class Reachability {
public:
    using NetworkStatusSetter = Core::Delegate<void(NetworkStatus)>;

    virtual ~Reachability() = default;
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    virtual NetworkStatus GetNetworkStatus() = 0;

    // The setter the last constructed implementation was given (empty before any). Any thread; no lock.
    static NetworkStatusSetter networkStatusSetter();
    static void ResetForTests();

protected:
    // Stores the setter as networkStatusSetter, replacing any earlier implementation's.
    explicit Reachability(NetworkStatusSetter setter);
    // Hands a status to networkStatusSetter when there is one, on the calling thread.
    static void PassNetworkStatus(NetworkStatus status);
};

}  // namespace Modules::General
