// The pipeline executor's loop: start, one pipeline at a time, finish.
#include "framework/host/Pipeline.h"

#include "core/tasks/MainThreadContext.h"

namespace Modules::Quarrin::Pipeline {

const std::shared_ptr<PipelineExecutor>& PipelineExecutor::Instance() {
    static const std::shared_ptr<PipelineExecutor> instance = std::make_shared<PipelineExecutor>();
    return instance;
}

void PipelineExecutor::Add(std::shared_ptr<PipelineBase> pipeline) {
    if (!pipeline) throw Core::ArgumentNullException("pipeline");
    if (pipeline->status != PipelineStatus::None) {
        throw Core::InvalidOperationException("The pipeline is already added to another pipeline executor");
    }
    pipeline->status = PipelineStatus::WaitingToRun;
    pipelines.push_back(std::move(pipeline));
    if (!isRunning) {
        Engine::Debug::Log("Executor: Started.");
        isRunning = true;
        NextStep();
    }
}

void PipelineExecutor::NextStep() {
    if (pipelines.empty()) {
        Engine::Debug::Log("Executor: Finished.");
        isRunning = false;
        return;
    }
    std::shared_ptr<PipelineBase> pipeline = std::move(pipelines.front());
    pipelines.pop_front();
    Core::Task<PipelineStatus> run;
    try {
        run = pipeline->ExecuteAsync();
    } catch (...) {
        run = Core::Task<PipelineStatus>::FromException(std::current_exception());
    }
    // Always posted, never inline, so a batch added in one go logs Started and Finished once; the pipeline is
    // kept alive until its run ends.
    run.ContinueWith([this, pipeline] { NextStep(); }, &Core::MainThreadContext::Instance());
}

}  // namespace Modules::Quarrin::Pipeline
