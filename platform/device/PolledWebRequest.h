// Sending an engine web request from the main thread and looking at it between timed waits, never blocking.
#pragma once

#include <memory>

#include "core/tasks/Task.h"
#include "engine/web/WebRequest.h"

namespace Modules::General::DeviceServices {

// Sends the request, then looks at its done flag at once and after every wait of pollMilliseconds (Core::Delay,
// so the main thread's Pump drives it). An exception while waiting aborts the request and gives false; a request
// that ended on its own gives true. The request is done either way when the task ends.
Core::Task<bool> SendAndPoll(std::shared_ptr<Engine::WebRequest> request, int pollMilliseconds);

}  // namespace Modules::General::DeviceServices
