// A clean engine with a fresh service hub and no cached scheduler, plus a scheduler component to drive.
#pragma once

#include "engine/objects/GameObject.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

namespace FrameworkTests {

class SchedulerTestWorld {
public:
    SchedulerTestWorld() {
        Modules::General::Scheduler::ResetForTests();
        Modules::General::Services::ResetForTests();
        scheduler = Engine::GameObject::Create("Clock")->AddComponent<Modules::General::Scheduler>();
    }
    ~SchedulerTestWorld() {
        Modules::General::Scheduler::ResetForTests();
        Modules::General::Services::ResetForTests();
    }
    SchedulerTestWorld(const SchedulerTestWorld&) = delete;
    SchedulerTestWorld& operator=(const SchedulerTestWorld&) = delete;

    FrameworkTestWorld world;
    Engine::Ref<Modules::General::Scheduler> scheduler;
};

}  // namespace FrameworkTests
