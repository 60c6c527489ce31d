// Pipelines: a queue of asynchronous tasks over one context, where failures and cancellation decide by each
// task's run case whether later tasks still run; and the executor that runs pipelines one after another.
#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/tasks/Task.h"
#include "engine/loop/Debug.h"

namespace Modules::Quarrin::Pipeline {

enum class PipelineStatus : int { None = 0, WaitingToRun = 1, Running = 2, Succeeded = 3, Failed = 4, Canceled = 5 };
enum class PipelineTaskStatus : int { None = 0, Succeeded = 1, Failed = 2, Canceled = 3 };
enum class PipelineTaskRunCase : int { None = 0, OnSuccess = 1, OnFailure = 2, OnCancel = 4, Always = 7 };

inline bool HasRunCase(PipelineTaskRunCase value, PipelineTaskRunCase flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

class IPipeline {
public:
    virtual ~IPipeline() = default;
    virtual PipelineStatus Status() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsCancellationRequested() const = 0;
    virtual bool HasFailedTasks() const = 0;
    virtual void RegisterException(std::exception_ptr exception) = 0;
    // Only sets the flag; a running task is not interrupted.
    virtual void Cancel() = 0;
};

template <class T>
class IPipelineOf : public virtual IPipeline {
public:
    virtual T& Context() = 0;
};

class IPipelineContext {
public:
    virtual ~IPipelineContext() = default;
};
class NullPipelineContext : public IPipelineContext {};

template <class T>
class IPipelineTask {
public:
    virtual ~IPipelineTask() = default;
    virtual PipelineTaskRunCase RunCase() const = 0;
    virtual PipelineTaskStatus Status() const = 0;
    virtual void Prepare(IPipelineOf<T>& pipeline) = 0;
    virtual Core::Task<PipelineTaskStatus> ExecuteAsync(IPipelineOf<T>& pipeline, T& context) = 0;
};

class PipelineBase : public virtual IPipeline {
public:
    virtual Core::Task<PipelineStatus> ExecuteAsync() = 0;

    PipelineStatus Status() const override { return status; }
    bool IsCompleted() const override {
        return status == PipelineStatus::Succeeded || status == PipelineStatus::Failed ||
               status == PipelineStatus::Canceled;
    }
    bool IsCancellationRequested() const override { return cancellationRequested; }
    bool HasFailedTasks() const override { return hasFailedTasks; }
    void RegisterException(std::exception_ptr exception) override { exceptions.push_back(std::move(exception)); }
    void Cancel() override { cancellationRequested = true; }
    // A new aggregate over the registered errors, in order, each time.
    Core::AggregateException Exceptions() const { return Core::AggregateException(exceptions); }

protected:
    friend class PipelineExecutor;
    PipelineStatus status = PipelineStatus::None;
    bool cancellationRequested = false;
    bool hasFailedTasks = false;
    std::vector<std::exception_ptr> exceptions;
};

class PipelineUtilities {
public:
    PipelineUtilities() = delete;

    // Skips (None) a task whose run case lacks OnFailure after a failure, or OnCancel after a cancellation. An
    // error of the task is logged, registered in the pipeline and gives Failed.
    template <class T>
    static Core::Task<PipelineTaskStatus> ExecuteTaskAsync(IPipelineOf<T>& pipeline, IPipelineTask<T>& task,
                                                           T& context) {
        if (pipeline.HasFailedTasks() && !HasRunCase(task.RunCase(), PipelineTaskRunCase::OnFailure)) {
            co_return PipelineTaskStatus::None;
        }
        if (pipeline.IsCancellationRequested() && !HasRunCase(task.RunCase(), PipelineTaskRunCase::OnCancel)) {
            co_return PipelineTaskStatus::None;
        }
        std::exception_ptr error;
        try {
            co_return co_await task.ExecuteAsync(pipeline, context);
        } catch (...) {
            error = std::current_exception();
        }
        Engine::Debug::LogException(error);
        pipeline.RegisterException(error);
        co_return PipelineTaskStatus::Failed;
    }
};

template <class T>
class Pipeline : public PipelineBase, public IPipelineOf<T> {
public:
    using TaskPtr = std::shared_ptr<IPipelineTask<T>>;

    Pipeline(std::shared_ptr<T> context, const std::vector<TaskPtr>& tasks)
        : tasksQueue(tasks.begin(), tasks.end()), context(std::move(context)) {}

    T& Context() override { return *context; }

    // Runs once: the queue is used up. The caller keeps the pipeline alive until the task ends.
    Core::Task<PipelineStatus> ExecuteAsync() override {
        if (static_cast<int>(status) > static_cast<int>(PipelineStatus::WaitingToRun)) {
            throw Core::InvalidOperationException("The pipeline is already awaiting execution.");
        }
        return Run();
    }

private:
    Core::Task<PipelineStatus> Run() {
        status = PipelineStatus::Running;
        for (const TaskPtr& task : tasksQueue) task->Prepare(*this);
        while (!tasksQueue.empty()) {
            TaskPtr task = std::move(tasksQueue.front());
            tasksQueue.pop_front();
            PipelineTaskStatus result = co_await PipelineUtilities::ExecuteTaskAsync<T>(*this, *task, *context);
            if (result == PipelineTaskStatus::Failed) hasFailedTasks = true;
        }
        status = cancellationRequested ? PipelineStatus::Canceled
                 : hasFailedTasks      ? PipelineStatus::Failed
                                       : PipelineStatus::Succeeded;
        co_return status;
    }

    std::deque<TaskPtr> tasksQueue;
    std::shared_ptr<T> context;
};

// Runs added pipelines strictly one after another; each next step is posted to the main-thread context.
class PipelineExecutor {
public:
    static const std::shared_ptr<PipelineExecutor>& Instance();

    bool IsRunning() const { return isRunning; }
    // InvalidOperationException for a pipeline already added to an executor (status not None).
    void Add(std::shared_ptr<PipelineBase> pipeline);

private:
    void NextStep();
    std::deque<std::shared_ptr<PipelineBase>> pipelines;
    bool isRunning = false;
};

template <class T>
class PipelineBuilder {
public:
    using TaskPtr = std::shared_ptr<IPipelineTask<T>>;
    explicit PipelineBuilder(std::shared_ptr<T> context) : context(std::move(context)) {}

    const std::shared_ptr<T>& Context() const { return context; }
    PipelineBuilder& SetExecutor(std::shared_ptr<PipelineExecutor> value) {
        executor = std::move(value);
        return *this;
    }
    PipelineBuilder& AddTask(TaskPtr task) {
        tasks.push_back(std::move(task));
        return *this;
    }
    // Shares the task objects and the context, not the queue.
    std::shared_ptr<Pipeline<T>> Build() const { return std::make_shared<Pipeline<T>>(context, tasks); }
    std::shared_ptr<Pipeline<T>> BuildAndSubmit() const {
        auto pipeline = Build();
        (executor ? executor : PipelineExecutor::Instance())->Add(pipeline);
        return pipeline;
    }

private:
    std::vector<TaskPtr> tasks;
    std::shared_ptr<T> context;
    std::shared_ptr<PipelineExecutor> executor;
};

// The entry points: PipelineBuilders::Create<T>(...).
class PipelineBuilders {
public:
    PipelineBuilders() = delete;
    static PipelineBuilder<IPipelineContext> Create() {
        return PipelineBuilder<IPipelineContext>(std::make_shared<NullPipelineContext>());
    }
    template <class T>
    static PipelineBuilder<T> Create() {
        return PipelineBuilder<T>(std::make_shared<T>());
    }
    template <class T>
    static PipelineBuilder<T> Create(std::shared_ptr<T> context) {
        return PipelineBuilder<T>(std::move(context));
    }
};

}  // namespace Modules::Quarrin::Pipeline
