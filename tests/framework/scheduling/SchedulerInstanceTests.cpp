// Scheduler::Instance: the cached scheduler, else the hub's, else a new persistent "Scheduler" object.
#include <gtest/gtest.h>

#include <memory>

#include "core/types/TypeOf.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"
#include "tests/framework/scheduling/SchedulerTestWorld.h"

using Modules::General::Scheduler;
using Modules::General::SchedulerTask;
using Modules::General::Services;
using Modules::General::Abstraction::IScheduler;

namespace SchedulerInstanceTests {

// A registered scheduler that only counts what it is asked.
class CountingScheduler final : public IScheduler {
public:
    // Goes up for the four calls that ask for work to be run; removing and pausing leave it
    // unchanged.
    int calls = 0;
    void ScheduleMethod(const void*, Callback, float, bool) override { ++calls; }
    void ScheduleMethod(const void*, Callback) override { ++calls; }
    std::shared_ptr<SchedulerTask> CallMethodWithDelay(const void*, Callback, float, bool) override {
        ++calls;
        // Nothing is stored, so there is no task to hand back and callers get null.
        return nullptr;
    }
    std::shared_ptr<SchedulerTask> CallMethodFromEngineThread(const void*, Callback) override {
        ++calls;
        return nullptr;
    }
    void UnscheduleAllMethodForTarget(const void*) override {}
    void UnscheduleMethod(const void*, const Callback&) override {}
    void UnscheduleTask(const std::shared_ptr<SchedulerTask>&) override {}
    void PauseMethod(const void*, const Callback&) override {}
    void UnpauseMethod(const void*, const Callback&) override {}
    void PauseAllMethodForTarget(const void*) override {}
    void UnpauseAllMethodForTarget(const void*) override {}
};

BREWDOCK_CLASS(CountingScheduler, "SchedulerInstanceTests", "CountingScheduler") {
    // Tells the type system about the interface and the default constructor; the tests below
    // register the class under IScheduler.
    type.Implements<IScheduler>().Constructor<>();
}

}  // namespace SchedulerInstanceTests

using SchedulerInstanceTests::CountingScheduler;

TEST(Scheduler, InstanceWithoutARegistrationCreatesOnePersistentSchedulerObject) {
    FrameworkTests::SchedulerTestWorld world;
    // The test world has already put a Scheduler component on its "Clock" object, so a component
    // does not become the shared instance just by existing. This query must also not create one.
    EXPECT_EQ(Scheduler::InstanceIfExist(), nullptr);
    auto instance = Scheduler::Instance();
    ASSERT_NE(instance, nullptr);
    auto component = Engine::GameObject::Find("Scheduler");
    ASSERT_TRUE(component);
    // The new object sits in the scene that survives scene loads, so the cached scheduler outlives
    // the scene that first asked for it.
    EXPECT_EQ(component->scene().handle(), Engine::Detail::DontDestroyOnLoadSceneHandle());
    auto scheduler = component->GetComponent<Scheduler>();
    // The cast moves the component pointer to its IScheduler part, so that both sides are the same
    // kind of address.
    EXPECT_EQ(instance.get(), static_cast<IScheduler*>(scheduler.Get()));
    EXPECT_EQ(Scheduler::Instance(), instance);
    EXPECT_EQ(Scheduler::InstanceIfExist(), instance);

    int fired = 0;
    const int owner = 0;
    // Shows that the frame loop really drives the created object: a zero delay is due at the very
    // next step.
    instance->CallMethodWithDelay(&owner, IScheduler::Callback([&] { ++fired; }), 0.0f, false);
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(fired, 1);
}

TEST(Scheduler, InstanceTakesTheHubsSchedulerAndKeepsItAgainstLaterRegistrations) {
    FrameworkTests::SchedulerTestWorld world;
    auto registered = std::make_shared<CountingScheduler>();
    Services::CreateServiceSingleton<IScheduler, CountingScheduler>(registered);
    auto instance = Scheduler::Instance();
    EXPECT_EQ(instance.get(), registered.get());
    // With a registered scheduler the fallback object must not be made at all.
    EXPECT_FALSE(Engine::GameObject::Find("Scheduler"));

    // Emptying the hub and registering a different scheduler leaves the cache alone, so the first
    // one is still returned.
    Services::ResetForTests();
    Services::CreateServiceSingleton<IScheduler, CountingScheduler>(std::make_shared<CountingScheduler>());
    EXPECT_EQ(Scheduler::Instance().get(), registered.get());
}

TEST(Scheduler, ADestroyedSchedulerComponentIsNotHandedOut) {
    FrameworkTests::SchedulerTestWorld world;
    auto first = Scheduler::Instance();
    // The test still holds first while the object goes, so a live handle alone must not be enough
    // for the cache to keep offering that scheduler.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("Scheduler"));
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(Scheduler::InstanceIfExist(), nullptr);
    // The dead entry counts as no entry, and the fallback path builds a second object.
    auto second = Scheduler::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Engine::GameObject::Find("Scheduler"));
}
