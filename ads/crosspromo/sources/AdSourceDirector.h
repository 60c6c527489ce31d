// Starts and stops one ad source's loading cycle, so that at most one cycle per source runs.
#pragma once

#include <memory>

#include "ads/crosspromo/EngineCancellationTokenSource.h"
#include "ads/crosspromo/sources/IAdSource.h"

namespace CrossPromo::Sources {

class AdSourceDirector {
public:
    explicit AdSourceDirector(std::shared_ptr<IAdSource> adSource) : adSource(std::move(adSource)) {}

    const std::shared_ptr<IAdSource>& AdSource() const { return adSource; }
    // The running cycle's end as the director sees it (a fault is logged there); null before the first start.
    const Core::Task<void>& LoadingCycleTask() const { return loadingCycleTask; }

    // Nothing while a cycle runs; InvalidOperationException "Cannot start loading cycle because it's shutting
    // down." while one is being shut down. A fault of the cycle is logged as "Task exception: {0}".
    void StartLoadingCycle(std::shared_ptr<Content::ContentProvider> cache);
    // Cancels the cycle and ends once it has; at once without a cycle.
    Core::Task<void> ShutdownLoadingCycle();

private:
    std::shared_ptr<IAdSource> adSource;
    Core::Task<void> loadingCycleTask;
    std::shared_ptr<EngineCancellationTokenSource> loadingCycleCancellationTokenSource;
    bool isShuttingDown = false;
};

}  // namespace CrossPromo::Sources
