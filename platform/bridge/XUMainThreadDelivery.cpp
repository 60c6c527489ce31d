// Scheduler::Instance may create the scheduler's scene object, which only the main thread may do; a Java
// thread that finds no scheduler yet hands the call to the main thread instead.
#include "platform/bridge/XUMainThreadDelivery.h"

#include <memory>
#include <utility>

#include "core/tasks/MainThreadContext.h"
#include "framework/scheduling/Scheduler.h"

namespace {

using Modules::General::Scheduler;
using SchedulerPtr = std::shared_ptr<Modules::General::Abstraction::IScheduler>;

// With the scheduler in hand (made if needed, on the main thread), queue the call.
template <class Queue>
void WithScheduler(Queue queue) {
    if (SchedulerPtr existing = Scheduler::InstanceIfExist()) {
        queue(*existing);
        return;
    }
    if (Core::MainThreadContext::IsMainThread()) {
        queue(*Scheduler::Instance());
        return;
    }
    Core::MainThreadContext::Instance().Post([queue = std::move(queue)]() mutable { queue(*Scheduler::Instance()); });
}

}  // namespace

void XUMainThreadDelivery::CallWithDelay(const void* target, std::function<void()> action, float delay, bool unscaled) {
    WithScheduler([target, action = std::move(action), delay, unscaled](auto& scheduler) mutable {
        scheduler.CallMethodWithDelay(target, std::move(action), delay, unscaled);
    });
}

void XUMainThreadDelivery::CallOnScheduler(std::function<void()> action, float delay, bool unscaled) {
    WithScheduler([action = std::move(action), delay, unscaled](auto& scheduler) mutable {
        scheduler.CallMethodWithDelay(&scheduler, std::move(action), delay, unscaled);
    });
}

void XUMainThreadDelivery::Post(std::function<void()> work) {
    Core::MainThreadContext::Instance().Post(std::move(work));
}
