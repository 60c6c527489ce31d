// The analytics part of start-up: the manager and the processor in the start-up queue's table of classes.
#pragma once

namespace Modules::Analytics {

// Registers AnalyticsManager (-999, IAnalyticsManager, registered as soon as its turn comes) and
// AnalyticsProcessor (1, IAnalyticsProcessor). Call once at start-up, before the queue runs.
void RegisterAnalyticsServices();

}  // namespace Modules::Analytics
