// The development environment's reachability: the engine's own reachability, polled once a second.
#pragma once

#include <map>
#include <memory>

#include "engine/loop/Application.h"
#include "platform/device/Reachability.h"

namespace Modules::General {

class ReachabilityEditorHandler;

// Not made by the device build, which uses ReachabilityAndroid. Main thread only.
class ReachabilityEditor final : public Reachability {
public:
    // Stores the setter and starts the poll.
    explicit ReachabilityEditor(NetworkStatusSetter setter);
    ~ReachabilityEditor() override;  // stops the poll

    // The engine's current reachability, mapped.
    NetworkStatus GetNetworkStatus() override;
    // Passes the mapped value to networkStatusSetter.
    void InternetReachabilityChanged(Engine::NetworkReachability value);

    const std::map<Engine::NetworkReachability, NetworkStatus> NetworkStatusByType;

private:
    NetworkStatus Map(Engine::NetworkReachability value) const;

    std::shared_ptr<ReachabilityEditorHandler> handler;
};

}  // namespace Modules::General
