// The scheduler's tick: when tasks become active, fire and leave, in scaled or unscaled time, from any thread.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/events/Delegate.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "framework/scheduling/Scheduler.h"
#include "tests/framework/scheduling/SchedulerTestWorld.h"

using Engine::FrameLoop;
using Modules::General::Scheduler;
using Modules::General::SchedulerTask;
using Callback = Modules::General::Abstraction::IScheduler::Callback;

namespace {

// A plain owner with a method to bind, so two binds of it are the same callback.
class Barista {
public:
    // Each method has its own counter, so a test can tell which of two tasks on the same target
    // has fired.
    int served = 0;
    int cleaned = 0;
    void Serve() { ++served; }
    void Clean() { ++cleaned; }
};

}  // namespace

// With 0.02 s gathered first, the long tick gives 1.02: one firing, 0.77 left. The short ticks
// then reach 0.78, 0.54 and 0.30, each firing once and giving up 0.25. The last one reaches only
// 0.06, so the count stays at 4.
TEST(Scheduler, ARepeatingTaskCatchesUpAfterALongFrameOneFiringPerTick) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        FrameworkTests::SchedulerTestWorld world;
        Engine::Time::SetMaximumDeltaTime(2.0f);
        Barista barista;
        world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve), 0.25f, unscaled);
        FrameLoop::Step(0.02f);  // the task becomes active and gathers 0.02 s
        const std::vector<float> ticks = {1.0f, 0.01f, 0.01f, 0.01f, 0.01f};
        std::vector<int> servedAfter;
        barista.served = 0;
        for (float tick : ticks) {
            // The first argument is scaled time and the second unscaled. Passing the same value
            // for both makes the two rounds of the loop give equal results.
            world.scheduler->Tick(tick, tick);
            servedAfter.push_back(barista.served);
        }
        EXPECT_EQ(servedAfter, (std::vector<int>{1, 2, 3, 4, 4}));
    }
}

TEST(Scheduler, ARepeatingTaskFedByTheFrameLoopFiresInTicksOneToFourOfTheLongFrame) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve), 0.25f, true);
    world.scheduler->Tick(0.0f, 0.0f);  // active, nothing gathered yet
    std::vector<int> servedAfter;
    // The fourth firing needs 1.0 s in total, so the long frame has to reach an unscaled task
    // uncut. Shortened to a third of a second, it would allow only one firing over these frames.
    for (float frame : {1.0f, 0.01f, 0.01f, 0.01f, 0.01f}) {
        FrameLoop::Step(frame);
        servedAfter.push_back(barista.served);
    }
    EXPECT_EQ(servedAfter, (std::vector<int>{1, 2, 3, 4, 4}));
}

TEST(Scheduler, AZeroDelayCallRunsAtTheNextTickEvenAtTimeScaleZeroAndOnlyOnce) {
    FrameworkTests::SchedulerTestWorld world;
    // Scaled time now adds 0 per frame. A delay of zero is already reached by an elapsed time of
    // 0, so the call is still due.
    Engine::Time::SetTimeScale(0.0f);
    Barista barista;
    auto task = world.scheduler->CallMethodWithDelay(&barista, Core::Bind(&barista, &Barista::Serve), 0.0f, false);
    EXPECT_EQ(barista.served, 0);
    // A new task waits in the pending list and moves to the active one in a tick, which is why
    // nothing has run yet.
    EXPECT_EQ(world.scheduler->PendingTaskCount(), 1u);
    FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 1);
    FrameLoop::Step(0.02f);
    FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 1);
    EXPECT_EQ(world.scheduler->ActiveTaskCount(), 0u);
}

TEST(Scheduler, CallMethodFromEngineThreadIsAZeroDelayScaledOneShot) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    auto task = world.scheduler->CallMethodFromEngineThread(&barista, Core::Bind(&barista, &Barista::Serve));
    // These three values are what CallMethodWithDelay would be given for a zero delay in scaled
    // time.
    EXPECT_TRUE(task->AutoRemove());
    EXPECT_EQ(task->Interval(), 0.0f);
    EXPECT_FALSE(task->IsNeedUnscaledDeltaTime());
    FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 1);
}

TEST(Scheduler, AOneShotAddedByACallbackRunsOneTickLaterAtTheEarliest) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    auto scheduler = world.scheduler;
    // The inner call is made while the tick is running. It goes to the pending list, which that
    // tick has already taken over, so Serve runs in the second step and not in the first.
    scheduler->CallMethodWithDelay(&barista, Callback([&] {
        scheduler->CallMethodWithDelay(&barista, Core::Bind(&barista, &Barista::Serve), 0.0f, false);
    }),
                                   0.0f, false);
    FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 0);
    FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 1);
}

TEST(Scheduler, TwoDelayedCallsWithTheSameTargetAndCallbackBothFire) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    auto first = world.scheduler->CallMethodWithDelay(&barista, Core::Bind(&barista, &Barista::Serve), 0.05f, false);
    auto second = world.scheduler->CallMethodWithDelay(&barista, Core::Bind(&barista, &Barista::Serve), 0.05f, false);
    // Unlike ScheduleMethod, a delayed call does not look for an equal task to reuse; each call
    // makes its own.
    EXPECT_NE(first, second);
    // Five frames give 0.1 s, twice the delay. Each task fires when it passes 0.05 and then
    // leaves, so the total is 2 and not more.
    for (int frame = 0; frame < 5; ++frame) FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 2);
}

TEST(Scheduler, SchedulingTheSameMethodAgainRestartsTheOneTaskWithTheNewInterval) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve), 0.1f, true);
    world.scheduler->Tick(0.0f, 0.08f);
    // Finds the existing task by target and callback and changes it in place, hence one active
    // task and none pending. Only the interval and the clock are renewed; the false for unscaled
    // time is ignored.
    world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve), 0.5f, false);
    EXPECT_EQ(world.scheduler->ActiveTaskCount(), 1u);
    EXPECT_EQ(world.scheduler->PendingTaskCount(), 0u);
    // Under the old interval of 0.1 this tick would have fired. Had the task switched to scaled
    // time, it would gather 0 here and in the next tick and not fire at all.
    world.scheduler->Tick(0.0f, 0.4f);  // still unscaled, restarted at 0
    EXPECT_EQ(barista.served, 0);
    world.scheduler->Tick(0.0f, 0.1f);
    EXPECT_EQ(barista.served, 1);
}

TEST(Scheduler, UnschedulingAndSchedulingAgainBeforeATickLeavesNoTaskAfterIt) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve), 0.0f, false);
    FrameLoop::Step(0.02f);
    ASSERT_EQ(barista.served, 1);
    world.scheduler->UnscheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve));
    // The removal asked for above wins over this call: the next tick takes the task out, and no
    // new one is left in its place. Code that wants the method to keep running cannot rely on this
    // pair of calls within one frame.
    world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve), 0.0f, false);
    FrameLoop::Step(0.02f);
    FrameLoop::Step(0.02f);
    EXPECT_EQ(world.scheduler->ActiveTaskCount(), 0u);
    EXPECT_EQ(world.scheduler->PendingTaskCount(), 0u);
    EXPECT_EQ(barista.served, 1);
}

TEST(Scheduler, ATaskAddedAndRemovedBeforeTheSameTickNeverRuns) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    auto task = world.scheduler->CallMethodWithDelay(&barista, Core::Bind(&barista, &Barista::Serve), 0.0f, false);
    // The task is still pending here, so the removal has to hold for a task that has not yet
    // become active, even though a zero delay makes it due in the next tick.
    world.scheduler->UnscheduleTask(task);
    FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 0);
    EXPECT_EQ(world.scheduler->ActiveTaskCount(), 0u);
}

TEST(Scheduler, AtTimeScaleZeroScaledTasksStandStillAndUnscaledOnesAdvance) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    // The interval must be above zero: a zero interval would fire even on a clock that stands
    // still.
    world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve), 0.05f, false);
    world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Clean), 0.05f, true);
    Engine::Time::SetTimeScale(0.0f);
    for (int frame = 0; frame < 6; ++frame) FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 0);
    // Six frames give about 0.12 s of unscaled time, more than two intervals; the test asks only
    // for proof that this clock moves.
    EXPECT_GE(barista.cleaned, 1);
}

TEST(Scheduler, AnIntervalOfZeroFiresInEveryTick) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    // The short overload means an interval of zero. Four frames give four firings because the task
    // already fires in the frame in which it becomes active.
    world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve));
    for (int frame = 0; frame < 4; ++frame) FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 4);
}

TEST(Scheduler, UnschedulingMatchesTheTargetAndAnEqualCallback) {
    FrameworkTests::SchedulerTestWorld world;
    Barista first;
    Barista second;
    auto& scheduler = *world.scheduler;
    scheduler.ScheduleMethod(&first, Core::Bind(&first, &Barista::Serve));
    scheduler.ScheduleMethod(&first, Core::Bind(&first, &Barista::Clean));
    scheduler.ScheduleMethod(&second, Core::Bind(&second, &Barista::Serve));
    scheduler.ScheduleMethod(&second, Core::Bind(&second, &Barista::Clean));
    FrameLoop::Step(0.02f);
    scheduler.UnscheduleMethod(&first, Core::Bind(&first, &Barista::Clean));
    // Target and callback must match the same task. If the target alone were enough, the first
    // object's Serve would be removed too and stop at 1.
    scheduler.UnscheduleMethod(&first, Core::Bind(&second, &Barista::Serve));  // another object's method
    scheduler.UnscheduleAllMethodForTarget(&second);
    FrameLoop::Step(0.02f);
    FrameLoop::Step(0.02f);
    // One firing before the removals and two after. The other three tasks had only the first
    // frame.
    EXPECT_EQ(first.served, 3);
    EXPECT_EQ(first.cleaned, 1);
    EXPECT_EQ(second.served, 1);
    EXPECT_EQ(second.cleaned, 1);
    EXPECT_EQ(scheduler.ActiveTaskCount(), 1u);
}

TEST(Scheduler, UnschedulingATaskInNoListChangesNothing) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    world.scheduler->ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve));
    // Equal to the scheduled task in target and callback, but a different object. UnscheduleTask
    // goes by identity, so the real task must stay.
    auto stranger = std::make_shared<SchedulerTask>(&barista, Core::Bind(&barista, &Barista::Serve), 0.0f, false);
    world.scheduler->UnscheduleTask(stranger);
    // A null task is accepted and ignored.
    world.scheduler->UnscheduleTask(nullptr);
    FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 1);
    EXPECT_EQ(world.scheduler->ActiveTaskCount(), 1u);
}

TEST(Scheduler, RemovalsTakeOnlyTheirOwnTasksAndKeepTheOrderOfTheRest) {
    struct Case {
        const char* name;
        // In {0, 4, 0} the second 0 names a task already marked for removal; it must not cost a
        // neighbour its place.
        std::vector<int> removed;  // by index into the five tasks; repeats allowed
        bool byAnotherScheduler;
        std::vector<int> left;
    };
    for (const Case& c : {Case{"one in the middle", {2}, false, {0, 1, 3, 4}},
                          Case{"first, last and a repeat", {0, 4, 0}, false, {1, 2, 3}},
                          Case{"all, backwards", {4, 3, 2, 1, 0}, false, {}},
                          Case{"through another scheduler", {1, 3}, true, {0, 1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.name);
        FrameworkTests::SchedulerTestWorld world;
        auto other = Engine::GameObject::Create("Other")->AddComponent<Scheduler>();
        std::vector<int> ran;
        std::vector<std::shared_ptr<SchedulerTask>> tasks;
        const int owner = 0;
        for (int index = 0; index < 5; ++index) {
            // The index is captured by value because the callbacks run after the loop, when its
            // variable is gone.
            tasks.push_back(world.scheduler->CallMethodWithDelay(
                &owner, Callback([&ran, index] { ran.push_back(index); }), 10.0f, false));
        }
        // A tick of zero length makes all five tasks active without bringing them closer to their
        // 10 s, so the removals below act on active tasks.
        world.scheduler->Tick(0.0f, 0.0f);
        // The other scheduler does not hold these tasks, so asking it to remove them must change
        // nothing in the one that does.
        for (int index : c.removed) (c.byAnotherScheduler ? *other : *world.scheduler).UnscheduleTask(tasks[index]);
        // Long enough to fire every remaining task in a single tick, so ran records the order in
        // which the scheduler goes through them.
        world.scheduler->Tick(10.0f, 10.0f);
        EXPECT_EQ(ran, c.left);
        // The one-shots have just fired but are still counted: a fired task leaves the active list
        // in a later tick, not in the one that ran it.
        EXPECT_EQ(world.scheduler->ActiveTaskCount(), c.left.size());
    }
}

TEST(Scheduler, PausingStopsATasksClockWithoutRemovingIt) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    auto& scheduler = *world.scheduler;
    scheduler.ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve), 0.3f, true);
    scheduler.ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Clean), 0.3f, true);
    scheduler.Tick(0.0f, 0.2f);
    scheduler.PauseMethod(&barista, Core::Bind(&barista, &Barista::Serve));
    // Serve stays at 0.2. Clean reaches 0.4, fires and keeps 0.1.
    scheduler.Tick(0.0f, 0.2f);
    EXPECT_EQ(barista.served, 0);
    EXPECT_EQ(barista.cleaned, 1);
    scheduler.PauseAllMethodForTarget(&barista);
    // Far more than the interval, so a clock that still ran would show in the count.
    scheduler.Tick(0.0f, 5.0f);
    EXPECT_EQ(barista.cleaned, 1);
    // Pausing the whole target included Serve, which was already paused; one unpause is enough, so
    // pauses do not add up.
    scheduler.UnpauseMethod(&barista, Core::Bind(&barista, &Barista::Serve));
    scheduler.Tick(0.0f, 0.1f);  // 0.2 kept from before the pause
    EXPECT_EQ(barista.served, 1);
    scheduler.UnpauseAllMethodForTarget(&barista);
    // Clean continues from the 0.1 it had kept: another 0.2 reaches 0.3 and fires it a second
    // time.
    scheduler.Tick(0.0f, 0.2f);
    EXPECT_EQ(barista.cleaned, 2);
    EXPECT_EQ(scheduler.ActiveTaskCount(), 2u);
}

TEST(Scheduler, ATaskWithoutTargetStaysButNeverFires) {
    FrameworkTests::SchedulerTestWorld world;
    int fired = 0;
    world.scheduler->ScheduleMethod(nullptr, Callback([&] { ++fired; }));
    world.scheduler->CallMethodWithDelay(nullptr, Callback([&] { ++fired; }), 0.0f, false);
    for (int frame = 0; frame < 3; ++frame) FrameLoop::Step(0.02f);
    EXPECT_EQ(fired, 0);
    // The one-shot is still there as well: it leaves by firing, and without a target it does not
    // fire.
    EXPECT_EQ(world.scheduler->ActiveTaskCount(), 2u);
}

TEST(Scheduler, ACallbackThatThrowsEndsTheTickAndAOneShotThatThrewIsGone) {
    FrameworkTests::SchedulerTestWorld world;
    Barista barista;
    int throws = 0;
    auto& scheduler = *world.scheduler;
    // Tasks run in the order they were added, so this one throws first and the two after it are
    // not reached.
    scheduler.CallMethodWithDelay(&barista, Callback([&] {
        ++throws;
        throw std::runtime_error("burnt");
    }),
                                  0.0f, false);
    scheduler.ScheduleMethod(&barista, Callback([&] {
        ++throws;
        throw std::runtime_error("spilt");
    }));
    scheduler.ScheduleMethod(&barista, Core::Bind(&barista, &Barista::Serve));
    // Tick lets the exception through to its caller instead of swallowing it.
    EXPECT_THROW(scheduler.Tick(0.02f, 0.02f), std::runtime_error);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(barista.served, 0);                                    // later tasks were not ticked in that frame
    EXPECT_THROW(scheduler.Tick(0.02f, 0.02f), std::runtime_error);  // the repeating one runs again
    EXPECT_EQ(throws, 2);
    // The two repeating tasks remain. The one-shot left although its callback did not return
    // normally, so its removal has to be arranged before the callback is called; otherwise it
    // would throw again in each tick.
    EXPECT_EQ(scheduler.ActiveTaskCount(), 2u);
}

namespace {

// A component that schedules on its own behalf, seen from the scheduler through a second base. Its puffs are
// counted outside it, so a puff on a destroyed frother would still be seen.
class Steamer {
public:
    virtual ~Steamer() = default;
    // One counter for the whole process, so each test and each case must set it back to 0 before
    // it schedules anything.
    static inline int puffs = 0;
};
// Steamer comes first and has a virtual function, so on the usual ABIs the engine part lies
// further into the object. The address of a MilkFrother and that of its Engine::Object base are
// then different numbers for the same object.
class MilkFrother final : public Steamer, public Engine::SceneComponent {
public:
    void Puff() { ++puffs; }
};

}  // namespace

TEST(Scheduler, TasksOfADestroyedEngineObjectNeverRunAndLeaveTheScheduler) {
    struct Case {
        const char* name;
        bool destroyBeforeTheFirstTick;
        bool asMostDerived;
    };
    for (const Case& c : {Case{"destroyed while pending", true, true}, Case{"destroyed while active", false, true},
                          Case{"target given as its engine base", false, false}}) {
        SCOPED_TRACE(c.name);
        FrameworkTests::SchedulerTestWorld world;
        Steamer::puffs = 0;
        auto frother = Engine::GameObject::Create<MilkFrother>("Frother")->GetComponent<MilkFrother>();
        MilkFrother* raw = frother.Get();
        // As const void* the two addresses no longer show what they point to. The scheduler has to
        // recognise the engine object from either one, or it would miss its destruction.
        const void* target = c.asMostDerived ? static_cast<const void*>(raw)
                                             : static_cast<const void*>(static_cast<Engine::Object*>(raw));
        world.scheduler->ScheduleMethod(target, Core::Bind(raw, &MilkFrother::Puff), 0.0f, false);
        // A second task with a delay: its time has not come when the frother is destroyed, so it
        // checks that waiting tasks are dropped too.
        world.scheduler->CallMethodWithDelay(target, Core::Bind(raw, &MilkFrother::Puff), 0.05f, false);
        if (!c.destroyBeforeTheFirstTick) {
            FrameLoop::Step(0.02f);
            // Only the repeating task has fired; the delayed one has gathered 0.02 of its 0.05.
            EXPECT_EQ(Steamer::puffs, 1);
        }
        Engine::Object::DestroyImmediate(frother);
        // 0 when the frother goes while its tasks are pending, 1 when they were active for a
        // frame.
        const int puffsAtDeath = Steamer::puffs;
        FrameLoop::Step(0.02f);
        // Together with the step before, this is long enough for the delayed task to have fired if
        // it were still alive.
        FrameLoop::Step(0.1f);
        EXPECT_EQ(Steamer::puffs, puffsAtDeath);
        EXPECT_EQ(world.scheduler->ActiveTaskCount(), 0u);
        EXPECT_EQ(world.scheduler->PendingTaskCount(), 0u);
    }
}

TEST(Scheduler, AOneShotLeavesTheSchedulerThatTickedItNotTheSharedInstance) {
    FrameworkTests::SchedulerTestWorld world;
    auto shared = Scheduler::Instance();
    // Makes sure that two separate schedulers exist, since the test would prove nothing if the
    // world's own scheduler were the shared one.
    ASSERT_NE(shared.get(), static_cast<Modules::General::Abstraction::IScheduler*>(world.scheduler.Get()));
    Barista barista;
    world.scheduler->CallMethodWithDelay(&barista, Core::Bind(&barista, &Barista::Serve), 0.0f, false);
    // If the finished task were removed through the shared instance, the scheduler that holds it
    // would keep it and fire it again in each of these frames.
    for (int frame = 0; frame < 4; ++frame) FrameLoop::Step(0.02f);
    EXPECT_EQ(barista.served, 1);
    EXPECT_EQ(world.scheduler->ActiveTaskCount(), 0u);
}

TEST(Scheduler, WorkerThreadsAddTasksThatRunOnTheMainThread) {
    FrameworkTests::SchedulerTestWorld world;
    auto scheduler = world.scheduler;
    // The plain interface pointer is taken on the main thread, so the workers use only this and
    // not the engine reference.
    Modules::General::Abstraction::IScheduler* calls = scheduler.Get();
    const auto mainThread = std::this_thread::get_id();
    // Needs no lock because only the callbacks write to it, and they are expected to run on the
    // main thread alone.
    std::vector<std::thread::id> ranOn;
    const int owner = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        workers.emplace_back([&] {
            for (int call = 0; call < 25; ++call) {
                calls->CallMethodFromEngineThread(&owner,
                                                  Callback([&] { ranOn.push_back(std::this_thread::get_id()); }));
            }
        });
    }
    // The step must come after all joins: then each of the 4 x 25 calls has been added, and a
    // single tick runs all 100. The joins also keep the locals captured by reference alive for the
    // workers.
    for (auto& worker : workers) worker.join();
    FrameLoop::Step(0.02f);
    ASSERT_EQ(ranOn.size(), 100u);
    for (auto id : ranOn) EXPECT_EQ(id, mainThread);
}

TEST(Scheduler, AWorkerThreadsTaskForAnEngineObjectStillDiesWithIt) {
    FrameworkTests::SchedulerTestWorld world;
    Steamer::puffs = 0;
    auto frother = Engine::GameObject::Create<MilkFrother>("Frother")->GetComponent<MilkFrother>();
    MilkFrother* raw = frother.Get();
    Modules::General::Abstraction::IScheduler* calls = world.scheduler.Get();
    // The link between the task and the life of its target must also be made when the call comes
    // from another thread, where the target is again just an address.
    std::thread worker([&] { calls->ScheduleMethod(raw, Core::Bind(raw, &MilkFrother::Puff), 0.0f, false); });
    worker.join();
    FrameLoop::Step(0.02f);
    // One firing proves that the task was accepted and active before the frother is destroyed, so
    // the unchanged count afterwards means that it was dropped.
    EXPECT_EQ(Steamer::puffs, 1);
    Engine::Object::DestroyImmediate(frother);
    FrameLoop::Step(0.02f);
    FrameLoop::Step(0.02f);
    EXPECT_EQ(Steamer::puffs, 1);
    EXPECT_EQ(world.scheduler->ActiveTaskCount(), 0u);
}
