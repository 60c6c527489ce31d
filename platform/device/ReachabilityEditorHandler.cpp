// The poll is a coroutine on the main thread's timers; a stop both cancels its wait and cuts it off the editor.
#include "platform/device/ReachabilityEditorHandler.h"

#include "platform/device/ReachabilityEditor.h"
#include "telemetry/http/TaskExtensions.h"

namespace Modules::General {

ReachabilityEditorHandler::~ReachabilityEditorHandler() { StopChecking(); }

void ReachabilityEditorHandler::Initialize(ReachabilityEditor* editor) {
    reachability = editor;
    // Taken before the poll starts, so its first look compares with a real value and does not
    // report the starting state as a change.
    applicationNetworkReachability = Engine::Application::internetReachability();
    cancellationTokenSource = std::make_unique<Core::CancellationTokenSource>();
    // The task is not awaited; the poll runs on its own until the token is cancelled. The handler
    // must already be owned by a shared_ptr, since the coroutine calls shared_from_this.
    CheckNetworkReachability(cancellationTokenSource->Token(), NetworkReachabilityCheckFrequency);
}

void ReachabilityEditorHandler::SetApplicationNetworkReachability(Engine::NetworkReachability value) {
    if (value == applicationNetworkReachability) return;
    applicationNetworkReachability = value;
    if (reachability) reachability->InternetReachabilityChanged(value);
}

Core::Task<void> ReachabilityEditorHandler::CheckNetworkReachability(Core::CancellationToken cancellationToken,
                                                                     float frequency) {
    // Keeps the handler valid across the waits. It also means that letting go of the last outside
    // pointer does not end the poll: StopChecking has to be called.
    auto keepAlive = shared_from_this();
    while (!cancellationToken.IsCancellationRequested()) {
        SetApplicationNetworkReachability(Engine::Application::internetReachability());
        // A frequency of 1.0 waits 1000 ms. A cancelled wait returns normally, and the loop
        // condition then ends the poll.
        co_await Http::TaskExtensions::DelayWithoutException(static_cast<int>(frequency * 1000.0f), cancellationToken);
    }
}

void ReachabilityEditorHandler::StopChecking() {
    // The editor is cut off before the cancellation, so nothing that Cancel sets going can reach
    // it. The source is still null when Initialize was never called.
    reachability = nullptr;
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
}

}  // namespace Modules::General
