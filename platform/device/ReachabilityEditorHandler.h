// The editor's poller: reads the engine's reachability every `frequency` seconds and reports each change.
#pragma once

#include <memory>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "engine/loop/Application.h"

namespace Modules::General {

class ReachabilityEditor;

// Made with std::make_shared: the poll keeps its handler alive until it sees the cancellation. The waits run on
// the main thread's timers (Core::Delay), so the clock a test installs drives them.
class ReachabilityEditorHandler : public std::enable_shared_from_this<ReachabilityEditorHandler> {
public:
    static constexpr float NetworkReachabilityCheckFrequency = 1.0f;  // seconds

    ~ReachabilityEditorHandler();

    // Remembers the engine's current reachability and starts the poll at NetworkReachabilityCheckFrequency.
    void Initialize(ReachabilityEditor* reachability);

    Engine::NetworkReachability ApplicationNetworkReachability() const { return applicationNetworkReachability; }
    // A value different from the last seen is stored and reported to the editor; the same value does nothing.
    void SetApplicationNetworkReachability(Engine::NetworkReachability value);

    // Until cancelled: look at the engine's reachability, then wait frequency seconds (ended early by the
    // cancellation).
    Core::Task<void> CheckNetworkReachability(Core::CancellationToken cancellationToken, float frequency);
    // Cancels the poll; the editor is not reported to again.
    void StopChecking();

private:
    ReachabilityEditor* reachability = nullptr;
    Engine::NetworkReachability applicationNetworkReachability = Engine::NetworkReachability::NotReachable;
    std::unique_ptr<Core::CancellationTokenSource> cancellationTokenSource;
};

}  // namespace Modules::General
