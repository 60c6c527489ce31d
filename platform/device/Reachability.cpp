// The setter lives in an atomically swapped pointer: the Java thread reads it while the main thread may replace it.
#include "platform/device/Reachability.h"

#include <memory>
#include <utility>

#include "core/events/AtomicSharedPtr.h"

namespace Modules::General {

namespace {

Core::Detail::AtomicSharedPtr<const Reachability::NetworkStatusSetter>& Setter() {
    static Core::Detail::AtomicSharedPtr<const Reachability::NetworkStatusSetter> setter;
    return setter;
}

}  // namespace

Reachability::Reachability(NetworkStatusSetter setter) {
    Setter().Store(std::make_shared<const NetworkStatusSetter>(std::move(setter)));
}

Reachability::NetworkStatusSetter Reachability::networkStatusSetter() {
    auto setter = Setter().Load();
    return setter ? *setter : NetworkStatusSetter();
}

void Reachability::PassNetworkStatus(NetworkStatus status) {
    auto setter = Setter().Load();
    if (setter && *setter) (*setter)(status);
}

void Reachability::ResetForTests() { Setter().Store(nullptr); }

}  // namespace Modules::General
