// The wait is the only thing that can throw here, and it never leaves the request running.
#include "platform/device/PolledWebRequest.h"

#include "core/tasks/Delay.h"

namespace Modules::General::DeviceServices {

Core::Task<bool> SendAndPoll(std::shared_ptr<Engine::WebRequest> request, int pollMilliseconds) {
    request->SendWebRequest();
    bool aborted = false;
    try {
        while (!request->isDone()) co_await Core::Delay(pollMilliseconds);
    } catch (...) {
        aborted = true;
    }
    if (aborted) request->Abort();
    co_return !aborted;
}

}  // namespace Modules::General::DeviceServices
