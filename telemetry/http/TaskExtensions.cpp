// The task helpers; every wait is a Core::Delay, so time is the engine clock's and nothing blocks a thread.
#include "telemetry/http/TaskExtensions.h"

#include "core/errors/Exception.h"
#include "core/tasks/Delay.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"

namespace Modules::Http {

Core::SynchronizationContext& TaskExtensions::GetSynchronizationContext() {
    Core::SynchronizationContext* context = Core::SynchronizationContext::Current();
    if (context) return *context;
    const char* message = "Current SynchronizationContext is null.";
    Engine::Debug::LogError(message);
    throw Core::NullReferenceException(message);
}

Core::Task<void> TaskExtensions::DelayWithoutException(int millisecondsTimeout,
                                                       Core::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) co_return;
    try {
        co_await Core::Delay(millisecondsTimeout, cancellationToken);
    } catch (...) {
        // The delay's only failures are its cancellation and a bad length; both end the wait quietly.
    }
}

Core::Task<void> TaskExtensions::WaitForInternetReachableAsync(Core::CancellationToken cancellationToken) {
    while (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable)
        co_await Core::Delay(kReachabilityPollMilliseconds, cancellationToken);
}

}  // namespace Modules::Http
