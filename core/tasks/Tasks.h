// Everything of the task library in one include.
#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Delay.h"
#include "core/tasks/MainThreadContext.h"
#include "core/tasks/SynchronizationContext.h"
#include "core/tasks/Task.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/tasks/UnhandledException.h"
#include "core/tasks/WhenAll.h"
#include "core/tasks/WorkerPool.h"
