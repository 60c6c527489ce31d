/*
 * Checks which pipeline tasks run after a failure or a cancellation, what status results, and how
 * an executor works through several pipelines. Stub tasks append their names to a Trace, the
 * context that the builder hands to its pipelines, so a test can compare the exact order of
 * execution. Single pipelines finish within ExecuteAsync, while those submitted to the executor
 * advance as the main thread context is pumped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tasks/MainThreadContext.h"
#include "engine/loop/Debug.h"
#include "framework/host/Pipeline.h"

using namespace Modules::Quarrin::Pipeline;

namespace {

struct Trace {
    std::vector<std::string> ran;
};

// A scripted task: the constructor fixes its name, its run case and what its body does. The
// prepared counter is public so that tests can tell preparation apart from execution.
class StepTask : public IPipelineTask<Trace> {
public:
    StepTask(std::string name, PipelineTaskRunCase runCase, std::function<PipelineTaskStatus(IPipelineOf<Trace>&)> body)
        : name(std::move(name)), runCase(runCase), body(std::move(body)) {}
    PipelineTaskRunCase RunCase() const override { return runCase; }
    // Fixed at None, so the pipeline outcomes expected below have to come from what ExecuteAsync
    // returns or throws.
    PipelineTaskStatus Status() const override { return PipelineTaskStatus::None; }
    void Prepare(IPipelineOf<Trace>&) override { ++prepared; }
    Core::Task<PipelineTaskStatus> ExecuteAsync(IPipelineOf<Trace>& pipeline, Trace& context) override {
        // Recorded before the body runs, so a task that throws still appears in the trace.
        context.ran.push_back(name);
        // The body runs before FromResult wraps its value, so an exception leaves ExecuteAsync
        // directly and not through a faulted task.
        return Core::FromResult(body(pipeline));
    }
    int prepared = 0;

private:
    std::string name;
    PipelineTaskRunCase runCase;
    std::function<PipelineTaskStatus(IPipelineOf<Trace>&)> body;
};

std::shared_ptr<StepTask> Step(std::string name, PipelineTaskRunCase runCase = PipelineTaskRunCase::None,
                               PipelineTaskStatus result = PipelineTaskStatus::Succeeded) {
    return std::make_shared<StepTask>(std::move(name), runCase, [result](IPipelineOf<Trace>&) { return result; });
}

std::shared_ptr<StepTask> Throwing(std::string name) {
    return std::make_shared<StepTask>(
        std::move(name), PipelineTaskRunCase::None,
        [](IPipelineOf<Trace>&) -> PipelineTaskStatus { throw std::runtime_error("task broke"); });
}

// Reports Succeeded after cancelling, which leaves the Cancel call as the sole cause of a Canceled
// outcome.
std::shared_ptr<StepTask> Cancelling(std::string name) {
    return std::make_shared<StepTask>(std::move(name), PipelineTaskRunCase::None, [](IPipelineOf<Trace>& pipeline) {
        pipeline.Cancel();
        return PipelineTaskStatus::Succeeded;
    });
}

}  // namespace

TEST(Pipeline, RunCaseOutcomeTable) {
    struct Case {
        std::string label;
        std::vector<std::shared_ptr<StepTask>> tasks;
        std::vector<std::string> ran;
        PipelineStatus outcome;
    };
    // In the first case B throws, so C with run case None is skipped while D and E run. In the
    // second, A cancels, which skips B and also D, so D's exception is not raised. In the third, A
    // cancels and B then throws: C accepts just failure and D just cancellation, so both are
    // skipped, and E runs because Always covers the two together. The fourth shows that a returned
    // Canceled, unlike a call to Cancel, neither stops later tasks nor alters the outcome.
    const std::vector<Case> cases = {
        {"failure skips tasks without OnFailure",
         {Step("A"), Throwing("B"), Step("C"), Step("D", PipelineTaskRunCase::OnFailure),
          Step("E", PipelineTaskRunCase::Always)},
         {"A", "B", "D", "E"},
         PipelineStatus::Failed},
        {"cancel wins over failure",
         {Cancelling("A"), Step("B"), Step("C", PipelineTaskRunCase::OnCancel), Throwing("D"),
          Step("E", PipelineTaskRunCase::OnCancel), Step("F", PipelineTaskRunCase::Always)},
         {"A", "C", "E", "F"},
         PipelineStatus::Canceled},
        {"cancel and failure need both bits",
         {Cancelling("A"),
          std::make_shared<StepTask>("B", PipelineTaskRunCase::Always,
                                     [](IPipelineOf<Trace>&) -> PipelineTaskStatus { throw std::runtime_error("x"); }),
          Step("C", PipelineTaskRunCase::OnFailure), Step("D", PipelineTaskRunCase::OnCancel),
          Step("E", PipelineTaskRunCase::Always)},
         {"A", "B", "E"},
         PipelineStatus::Canceled},
        {"returned Canceled or None changes nothing",
         {Step("A", PipelineTaskRunCase::None, PipelineTaskStatus::Canceled),
          Step("B", PipelineTaskRunCase::None, PipelineTaskStatus::None), Step("C")},
         {"A", "B", "C"},
         PipelineStatus::Succeeded},
        {"empty pipeline", {}, {}, PipelineStatus::Succeeded},
    };
    for (const Case& c : cases) {
        auto builder = PipelineBuilders::Create<Trace>();
        for (const auto& task : c.tasks) builder.AddTask(task);
        auto pipeline = builder.Build();
        // Created anew for each case, before execution, so the exception entries counted below
        // belong to this case alone.
        Engine::LogCapture log;
        auto run = pipeline->ExecuteAsync();
        // A throwing task does not fault the run: failure is reported as the result value, and the
        // exception is kept in Exceptions.
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << c.label;
        EXPECT_EQ(run.Result(), c.outcome) << c.label;
        EXPECT_EQ(pipeline->Status(), c.outcome) << c.label;
        EXPECT_EQ(pipeline->Context().ran, c.ran) << c.label;
        // Skipped tasks are prepared as well, once each.
        for (const auto& task : c.tasks) EXPECT_EQ(task->prepared, 1) << c.label;
        // Picks the cases with one raised exception by their label, so renaming a label in the
        // table means changing it here too. The second case also contains a throwing task, but it
        // is skipped and counts as 0.
        const bool threw =
            c.label == "failure skips tasks without OnFailure" || c.label == "cancel and failure need both bits";
        const std::size_t thrown = threw ? 1u : 0u;
        EXPECT_EQ(pipeline->Exceptions().InnerExceptions().size(), thrown) << c.label;
        EXPECT_EQ(log.Entries(Engine::LogType::Exception).size(), thrown) << c.label;
    }
}

TEST(Pipeline, RunsOnceAndTwoBuildsShareTasksNotQueue) {
    auto task = Step("A");
    auto builder = PipelineBuilders::Create<Trace>();
    builder.AddTask(task);
    auto first = builder.Build();
    auto second = builder.Build();
    first->ExecuteAsync();
    second->ExecuteAsync();
    // Two entries from one task object: both builds write to the builder's context, and running
    // the first leaves the second with its own work to do.
    EXPECT_EQ(builder.Context()->ran, (std::vector<std::string>{"A", "A"}));
    try {
        // The refusal is thrown by the call itself, not stored in the returned task.
        first->ExecuteAsync();
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The pipeline is already awaiting execution.");
    }
}

TEST(PipelineExecutor, RunsABatchInOrderLoggingStartedAndFinishedOnce) {
    // The context is process-wide, and the Pump calls below drive the executor through it. The
    // Reset at the end keeps it from reaching later tests.
    Core::MainThreadContext::Install();
    auto executor = std::make_shared<PipelineExecutor>();
    auto context = std::make_shared<Trace>();
    Engine::LogCapture log;
    std::vector<std::shared_ptr<Pipeline<Trace>>> submitted;
    for (const char* name : {"one", "two", "three"}) {
        submitted.push_back(
            PipelineBuilders::Create<Trace>(context).SetExecutor(executor).AddTask(Step(name)).BuildAndSubmit());
    }
    EXPECT_TRUE(executor->IsRunning());
    // Submitting does not run the second pipeline at once; it waits for its turn.
    EXPECT_EQ(submitted[1]->Status(), PipelineStatus::WaitingToRun);
    try {
        executor->Add(submitted[2]);
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The pipeline is already added to another pipeline executor");
    }
    // The limit of 10 frames makes a stuck executor fail the next check instead of hanging the
    // test.
    for (int frame = 0; frame < 10 && executor->IsRunning(); ++frame) Core::MainThreadContext::Instance().Pump();
    EXPECT_FALSE(executor->IsRunning());
    EXPECT_EQ(context->ran, (std::vector<std::string>{"one", "two", "three"}));
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries(Engine::LogType::Log)) lines.push_back(entry.message);
    // One pair of lines for three pipelines: the executor stays in a single run between them and
    // does not stop and restart.
    EXPECT_EQ(lines, (std::vector<std::string>{"Executor: Started.", "Executor: Finished."}));
    Core::MainThreadContext::Reset();
}
