// ServicesInitializer: batches, the one-tick-later announcement, Failed for good, Skipped, worker starts.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Debug.h"
#include "framework/initialization/ServicesInitializer.h"
#include "framework/scheduling/Scheduler.h"
#include "tests/framework/scheduling/SchedulerTestWorld.h"

using Modules::General::Scheduler;
using Modules::General::ServicesInitialization::AvailableServicesChange;
using Modules::General::ServicesInitialization::IInitializable;
using Modules::General::ServicesInitialization::InitializationStatus;
using Modules::General::ServicesInitialization::ServicesInitializer;

namespace ServicesInitializerTests {

// Reports the given status from Initialize, or nothing (Report() later) when none is given.
class Adapter final : public IInitializable {
public:
    // With the defaults an Adapter succeeds at once on the calling thread. Passing std::nullopt
    // leaves the service in progress until the test calls Report itself.
    explicit Adapter(std::optional<InitializationStatus> status = InitializationStatus::Success, bool async = false)
        : status(status), async(async) {}
    bool IsAsyncInitializationEnabled() const override { return async; }
    void PreInitialize() override { ++preInitializations; }
    void SetUserConsent(bool value) override { consent = value; }
    void Initialize() override {
        // Counted before the throw, so a start that breaks is still counted as a start.
        ++initializations;
        // Comes before the report, so a throwing Adapter raises no status of its own and the
        // initializer has to derive Failed from the exception.
        if (throws) throw std::runtime_error("adapter broke");
        if (status) Report(*status);
    }
    // Raises the event on the calling thread. For an async Adapter started by the initializer,
    // that is the worker.
    void Report(InitializationStatus reported) { OnServiceInitialized.Raise(this, reported); }

    std::optional<InitializationStatus> status;
    bool async;
    bool throws = false;
    // Atomic because an async Adapter counts its start on a worker thread, while tests read the
    // number from the main thread.
    std::atomic<int> initializations{0};
    int preInitializations = 0;
    bool consent = false;
};

// Makes the protected hooks of ServicesInitializer visible to the tests. Statuses are stored as
// numbers, so "before 0" stands for None and "after 1" for Success.
class RecordingInitializer final : public ServicesInitializer {
public:
    std::vector<std::string> calls;
    int changes = 0;

protected:
    void BeforeInitializationCallback(InitializationStatus status) override {
        calls.push_back("before " + std::to_string(static_cast<int>(status)));
    }
    void AfterInitializationCallback(InitializationStatus status) override {
        calls.push_back("after " + std::to_string(static_cast<int>(status)));
    }
    // Reads the list from inside its own change notification. With a lock that the same thread
    // cannot take again, this call would hang, so every test that makes a service available checks
    // this as well.
    void AvailableServices_OnCollectionChanged(const ServicesInitializer*, const AvailableServicesChange&) override {
        ++changes;
        (void)AvailableServices();  // re-entrant read inside the lock
    }
};

struct Fixture {
    // Declared before the initializer, so the world with its scheduler is built first and
    // destroyed last.
    FrameworkTests::SchedulerTestWorld world;
    RecordingInitializer initializer;
    std::vector<InitializationStatus> announced;
    Fixture() {
        initializer.OnInitialized.Subscribe([this](InitializationStatus status) { announced.push_back(status); });
    }
    // Advances the scheduler by one frame, which is what lets a finished batch be announced. The
    // ASSERT inside leaves just this helper, not the calling test.
    void Tick() {
        auto* scheduler = dynamic_cast<Scheduler*>(Scheduler::Instance().get());
        ASSERT_NE(scheduler, nullptr);
        scheduler->Tick(0.016f, 0.016f);
    }
};

}  // namespace ServicesInitializerTests

using namespace ServicesInitializerTests;

// An empty batch is the exception to the delayed announcement: None is announced inside
// Initialize, before any Tick, and the after hook is not called.
TEST(ServicesInitializer, EmptyBatchAnnouncesNoneAtOnceWithoutAfterCallback) {
    Fixture f;
    f.initializer.Initialize({});
    EXPECT_EQ(f.announced, (std::vector<InitializationStatus>{InitializationStatus::None}));
    EXPECT_EQ(f.initializer.calls, (std::vector<std::string>{"before 0"}));
}

// Both adapters report during Initialize, yet nothing is announced until the Tick. That leaves
// callers time to subscribe after Initialize returns. The change hook runs once per available
// service, hence 2.
TEST(ServicesInitializer, SynchronousBatchAnnouncesOneTickLater) {
    Fixture f;
    auto a = std::make_shared<Adapter>();
    auto b = std::make_shared<Adapter>();
    f.initializer.Initialize({a, b});
    EXPECT_TRUE(f.announced.empty());
    EXPECT_TRUE(a->consent);  // no privacy manager registered
    f.Tick();
    EXPECT_EQ(f.announced, (std::vector<InitializationStatus>{InitializationStatus::Success}));
    EXPECT_EQ(f.initializer.calls, (std::vector<std::string>{"before 1", "after 1"}));
    EXPECT_EQ(f.initializer.AvailableServices().size(), 2u);
    EXPECT_EQ(f.initializer.changes, 2);
}

// The batch as a whole counts as Success although neither member reported it. Warning puts its
// service in the available list; Skipped just ends the wait for that service.
TEST(ServicesInitializer, WarningIsAvailableAndSkippedIsNeitherAvailableNorFailed) {
    Fixture f;
    auto warning = std::make_shared<Adapter>(InitializationStatus::Warning);
    auto skipped = std::make_shared<Adapter>(InitializationStatus::Skipped);
    f.initializer.Initialize({warning, skipped});
    f.Tick();
    EXPECT_EQ(f.announced, (std::vector<InitializationStatus>{InitializationStatus::Success}));
    EXPECT_EQ(f.initializer.AvailableServices(), (std::vector<std::shared_ptr<IInitializable>>{warning}));
    EXPECT_FALSE(f.initializer.IsAnyServiceInitializationFailed());
}

// The failure is remembered by the initializer, not by the batch: the second batch holds a single
// successful adapter and is still announced as Failed. The services themselves are unaffected, so
// two from the first batch and one from the second give 3 available.
TEST(ServicesInitializer, OneFailureFailsThisAndEveryLaterBatch) {
    Fixture f;
    auto ok = std::make_shared<Adapter>();
    auto failed = std::make_shared<Adapter>(InitializationStatus::Failed);
    f.initializer.Initialize({ok, failed, std::make_shared<Adapter>()});
    f.Tick();
    f.initializer.Initialize({std::make_shared<Adapter>()});
    f.Tick();
    EXPECT_EQ(f.announced,
              (std::vector<InitializationStatus>{InitializationStatus::Failed, InitializationStatus::Failed}));
    EXPECT_EQ(f.initializer.AvailableServices().size(), 3u);
}

// If services were marked as in progress one by one, early's immediate report would find nothing
// else pending and finish the batch before later had started. Marking the whole batch first
// prevents that.
TEST(ServicesInitializer, AllOfTheBatchIsInProgressBeforeAnyStarts) {
    Fixture f;
    auto early = std::make_shared<Adapter>();
    auto later = std::make_shared<Adapter>(std::nullopt);
    f.initializer.Initialize({early, later});
    f.Tick();
    EXPECT_TRUE(f.announced.empty());  // early's report did not complete the batch
    later->Report(InitializationStatus::Success);
    f.Tick();
    EXPECT_EQ(f.announced, (std::vector<InitializationStatus>{InitializationStatus::Success}));
}

// The second Initialize finds pending still unreported and leaves it alone, so its start count
// stays at 1 and no empty batch is announced as None.
TEST(ServicesInitializer, PassingOnlyServicesInProgressStartsNothing) {
    Fixture f;
    auto pending = std::make_shared<Adapter>(std::nullopt);
    f.initializer.Initialize({pending});
    f.initializer.Initialize({pending});
    EXPECT_EQ(pending->initializations, 1);
    f.Tick();
    EXPECT_TRUE(f.announced.empty());
}

// Reports are not deduplicated. Each one appends the same pointer to the available list and
// schedules its own announcement, and a single Tick delivers both.
TEST(ServicesInitializer, ReportingTwiceAppendsTwiceAndAnnouncesAgain) {
    Fixture f;
    auto twice = std::make_shared<Adapter>(std::nullopt);
    f.initializer.Initialize({twice});
    twice->Report(InitializationStatus::Success);
    twice->Report(InitializationStatus::Success);
    f.Tick();
    EXPECT_EQ(f.initializer.AvailableServices().size(), 2u);
    EXPECT_EQ(f.announced.size(), 2u);
}

// The exception is caught per service, so next still starts. It is logged, and the batch ends as
// Failed although next succeeded.
TEST(ServicesInitializer, DirectStartThatThrowsCountsAsFailedAndTheBatchGoesOn) {
    Fixture f;
    Engine::LogCapture log;
    auto broken = std::make_shared<Adapter>();
    broken->throws = true;
    auto next = std::make_shared<Adapter>();
    f.initializer.Initialize({broken, next});
    EXPECT_EQ(next->initializations, 1);
    f.Tick();
    EXPECT_EQ(f.announced, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Exception, "adapter broke"));
}

// A service that has finished may be started again, unlike one in progress. If the second start
// added another subscription to its event, the second report would be handled twice and give 1 + 2
// = 3 entries instead of 2.
TEST(ServicesInitializer, SubServiceStartedAgainIsHandledOncePerReport) {
    Fixture f;
    auto again = std::make_shared<Adapter>();
    f.initializer.Initialize({again});
    f.Tick();
    f.initializer.Initialize({again});
    f.Tick();
    EXPECT_EQ(again->initializations, 2);
    EXPECT_EQ(f.initializer.AvailableServices().size(), 2u);
    EXPECT_EQ(f.announced.size(), 2u);
}

// Async services do not start in parallel: the second is not even pre-initialized until the first
// worker is done and a Tick has resumed the loop on the main thread.
TEST(ServicesInitializer, WorkerStartsRunOneAfterAnotherAndResumeOnTheMainThread) {
    Fixture f;
    auto first = std::make_shared<Adapter>(InitializationStatus::Success, true);
    auto second = std::make_shared<Adapter>(InitializationStatus::Success, true);
    f.initializer.Initialize({first, second});
    EXPECT_EQ(first->preInitializations, 1);
    EXPECT_EQ(second->preInitializations, 0);  // the loop resumes only after the first worker start
    // Worker timing is unknown, so the loop ticks and sleeps until the announcement arrives. The
    // limit of 2000 rounds, about two seconds of sleep or more, turns a hang into a failed check.
    for (int frame = 0; frame < 2000 && f.announced.empty(); ++frame) {
        f.Tick();
        if (f.announced.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(second->preInitializations, 1);
    EXPECT_EQ(f.announced, (std::vector<InitializationStatus>{InitializationStatus::Success}));
}

// An exception on a worker must not escape its thread, as that would end the process. It has to
// come back as Failed, just as for a direct start, and needs ticks to arrive.
TEST(ServicesInitializer, WorkerStartThatThrowsCountsAsFailed) {
    Fixture f;
    auto broken = std::make_shared<Adapter>(InitializationStatus::Success, true);
    broken->throws = true;
    f.initializer.Initialize({broken});
    for (int frame = 0; frame < 2000 && f.announced.empty(); ++frame) {
        f.Tick();
        if (f.announced.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(f.announced, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
}
