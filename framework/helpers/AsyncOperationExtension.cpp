// The wrapper routines and the list of handles started on the shared host.
#include "framework/helpers/AsyncOperationExtension.h"

#include <algorithm>
#include <utility>

#include "core/errors/Exception.h"
#include "framework/helpers/SharedBehaviour.h"

namespace Modules::General {

namespace {

std::vector<Engine::RoutineHandle>& Handles() {
    static std::vector<Engine::RoutineHandle> allRoutines;
    return allRoutines;
}

Engine::Routine RunTaskInner(Engine::Routine routine, AsyncOperationExtension::FinishCallback finishCallback) {
    while (routine.MoveNext()) co_yield Engine::NextFrame();
    if (finishCallback) finishCallback();
}

// The first look is on the next frame even when the operation is already done (a worker may finish a local
// file before StartRoutine returns), so the finish callback never runs inside the caller's own call.
template <class Operation>
Engine::Routine RunUntilDone(std::shared_ptr<Operation> operation,
                             AsyncOperationExtension::FinishCallback finishCallback) {
    do {
        co_yield Engine::NextFrame();
    } while (!operation->isDone());
    if (finishCallback) finishCallback();
}

Engine::RoutineHandle StartOnHost(Engine::Routine wrapper) {
    Engine::Ref<SharedBehaviour> host = SharedBehaviour::Instance();
    if (!host) return {};
    Engine::RoutineHandle handle = host->StartRoutine(std::move(wrapper));
    if (!handle) return {};
    // Ended routines are never stopped again, so their handles would only pile up.
    auto& handles = Handles();
    handles.erase(std::remove_if(handles.begin(), handles.end(),
                                 [](const Engine::RoutineHandle& started) { return !started.IsRunning(); }),
                  handles.end());
    handles.push_back(handle);
    return handle;
}

}  // namespace

Engine::RoutineHandle AsyncOperationExtension::StartRoutine(Engine::Routine routine, FinishCallback finishCallback) {
    return StartOnHost(RunTaskInner(std::move(routine), std::move(finishCallback)));
}

Engine::RoutineHandle AsyncOperationExtension::StartRoutine(std::shared_ptr<Engine::AsyncOperation> operation,
                                                            FinishCallback finishCallback) {
    if (!operation) throw Core::ArgumentNullException("operation");
    return StartOnHost(RunUntilDone(std::move(operation), std::move(finishCallback)));
}

Engine::RoutineHandle AsyncOperationExtension::StartRoutine(std::shared_ptr<Engine::WebRequest> request,
                                                            FinishCallback finishCallback) {
    if (!request) throw Core::ArgumentNullException("request");
    return StartOnHost(RunUntilDone(std::move(request), std::move(finishCallback)));
}

void AsyncOperationExtension::StopRoutine(const Engine::RoutineHandle& handle) {
    if (!handle) return;
    auto& handles = Handles();
    auto found = std::find(handles.begin(), handles.end(), handle);
    if (found == handles.end()) return;
    handles.erase(found);
    if (Engine::Ref<SharedBehaviour> host = SharedBehaviour::Instance()) host->StopRoutine(handle);
}

const std::vector<Engine::RoutineHandle>& AsyncOperationExtension::AllRoutines() { return Handles(); }

void AsyncOperationExtension::ResetForTests() { Handles().clear(); }

}  // namespace Modules::General
