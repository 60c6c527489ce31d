// Waiting without blocking: a task that ends once the clock has moved on, counted by the main thread's Pump().
#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

namespace Core {

// Completes in the first MainThreadContext Pump() at which Core::TimerTime has reached now + millisecondsDelay
// (Delay(0): the next Pump). -1 waits until cancelled. When the token is cancelled the task ends cancelled at
// once, inside that Cancel() call; an already cancelled token gives a cancelled task. Throws
// ArgumentOutOfRangeException("millisecondsDelay") below -1.
Task<void> Delay(int millisecondsDelay, CancellationToken token = CancellationToken::None);

}  // namespace Core
