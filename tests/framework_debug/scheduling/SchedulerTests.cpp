// The scheduler's debug line when a repeating task is scheduled again.
#include <gtest/gtest.h>

#include "core/events/Delegate.h"
#include "engine/loop/Debug.h"
#include "framework/scheduling/Scheduler.h"
#include "tests/framework/scheduling/SchedulerTestWorld.h"

namespace {

// Schedules one method twice with different intervals and checks the line that reports the change.
// Grinder merely supplies a target and an empty method to bind.
class Grinder {
public:
    void Grind() {}
};

}  // namespace

TEST(Scheduler, DebugBuildLogsTheIntervalChangeOfARescheduledMethod) {
    FrameworkTests::SchedulerTestWorld world;
    Grinder grinder;
    world.scheduler->ScheduleMethod(&grinder, Core::Bind(&grinder, &Grinder::Grind), 0.1f, false);
    Engine::LogCapture log;
    // Same target and same method as before, so the scheduler treats it as the known task and
    // moves its interval from 0.1 to 0.5.
    world.scheduler->ScheduleMethod(&grinder, Core::Bind(&grinder, &Grinder::Grind), 0.5f, false);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Scheduler: update interval for method System.Action from: 0.1 to: 0.5"));
}
