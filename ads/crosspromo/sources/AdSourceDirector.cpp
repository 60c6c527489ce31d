// The director's start and shutdown of a loading cycle. A faulted cycle goes to the engine log: it leaves the
// source without ads until the next configuration, which release builds must show too.
#include "ads/crosspromo/sources/AdSourceDirector.h"

#include "ads/crosspromo/CrossPromoDebug.h"
#include "core/errors/Exception.h"
#include "core/tasks/SynchronizationContext.h"
#include "engine/loop/Debug.h"

namespace CrossPromo::Sources {

void AdSourceDirector::StartLoadingCycle(std::shared_ptr<Content::ContentProvider> cache) {
    if (loadingCycleTask && !loadingCycleTask.IsCompleted()) {
        if (isShuttingDown)
            throw Core::InvalidOperationException("Cannot start loading cycle because it's shutting down.");
        return;
    }
    loadingCycleTask = {};
    loadingCycleCancellationTokenSource.reset();
    CrossPromoDebug::Log("[" + adSource->Identifier() + " Director] Start loading cycle.");
    loadingCycleCancellationTokenSource = std::make_shared<EngineCancellationTokenSource>();
    auto cycle = adSource->RunLoadingCycleAsync(std::move(cache), loadingCycleCancellationTokenSource->Token());
    loadingCycleTask = cycle.ContinueWith(
        [](Core::Task<void> ended) {
            if (ended.IsFaulted()) {
                Engine::Debug::LogError("Task exception: " + Core::DescribeException(ended.Exception()));
            }
        },
        Core::SynchronizationContext::Current());
}

Core::Task<void> AdSourceDirector::ShutdownLoadingCycle() {
    if (!loadingCycleTask) co_return;
    isShuttingDown = true;
    loadingCycleCancellationTokenSource->Cancel();
    Core::Task<void> running = loadingCycleTask;
    try {
        co_await running;
    } catch (...) {
    }
    CrossPromoDebug::Log("[" + adSource->Identifier() + " Director] Shutdown loading cycle.");
    loadingCycleCancellationTokenSource.reset();
    loadingCycleTask = {};
    isShuttingDown = false;
}

}  // namespace CrossPromo::Sources
