// Runs routines, resource loads and web requests to their end on the shared routine host (SharedBehaviour),
// for code that is not itself a scene component.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/Routine.h"
#include "engine/resources/AsyncOperation.h"
#include "engine/web/WebRequest.h"

namespace Modules::General {

// Main thread only. Each Start returns an empty handle when there is no host (SharedBehaviour has been
// destroyed, which closes it for good).
class AsyncOperationExtension {
public:
    AsyncOperationExtension() = delete;

    using FinishCallback = std::function<void()>;

    // Advances routine exactly once per frame, ignoring what it yields, then calls finishCallback (when set).
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine, FinishCallback finishCallback = {});
    // Checks once per frame, the first time at once, and calls finishCallback when the engine reports it done.
    // A null operation or request throws ArgumentNullException("operation") / ("request").
    static Engine::RoutineHandle StartRoutine(std::shared_ptr<Engine::AsyncOperation> operation,
                                              FinishCallback finishCallback = {});
    static Engine::RoutineHandle StartRoutine(std::shared_ptr<Engine::WebRequest> request,
                                              FinishCallback finishCallback = {});
    // Stops a routine started here; other and empty handles are ignored. finishCallback is then never called.
    static void StopRoutine(const Engine::RoutineHandle& handle);

    // The handles started here and not stopped (finished ones are dropped as new ones start).
    static const std::vector<Engine::RoutineHandle>& AllRoutines();
    static void ResetForTests();
};

}  // namespace Modules::General
