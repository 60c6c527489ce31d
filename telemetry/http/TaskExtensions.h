// Task helpers of the HTTP module: posting back to the caller's context, a delay that never fails, and a wait
// for internet access.
#pragma once

#include <type_traits>
#include <utility>

#include "core/events/Delegate.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/SynchronizationContext.h"
#include "core/tasks/Task.h"

namespace Modules::Http {

struct TaskExtensions {
    // A null action does nothing; otherwise the call is posted, fire and forget, to the calling thread's context,
    // so on the main thread it runs at a later Pump.
    template <class T>
    static void PostToOnEngineThread(const Core::Delegate<void(T)>& action, std::type_identity_t<T> argument) {
        if (!action) return;
        GetSynchronizationContext().Post([action, argument = std::move(argument)] { action(argument); });
    }
    template <class T1, class T2>
    static void PostToOnEngineThread(const Core::Delegate<void(T1, T2)>& action, std::type_identity_t<T1> first,
                                     std::type_identity_t<T2> second) {
        if (!action) return;
        GetSynchronizationContext().Post(
            [action, first = std::move(first), second = std::move(second)] { action(first, second); });
    }
    // The calling thread's context. Without one: "Current SynchronizationContext is null." goes to the engine log
    // as an error and NullReferenceException with the same message is thrown.
    static Core::SynchronizationContext& GetSynchronizationContext();

    // Ends normally, always: at once for a token already cancelled, else after the delay or at the cancellation.
    static Core::Task<void> DelayWithoutException(int millisecondsTimeout, Core::CancellationToken cancellationToken);
    // Ends once the engine reports any reachability other than NotReachable: looked at once at the start, then
    // every 1000 ms. A cancellation ends it cancelled.
    static Core::Task<void> WaitForInternetReachableAsync(Core::CancellationToken cancellationToken);

    static constexpr int kReachabilityPollMilliseconds = 1000;
};

}  // namespace Modules::Http
