// The sampling part of start-up: the service in the start-up queue's table and its record class.
#pragma once

namespace Modules::Analytics {

// Registers SamplingService (3, IEventsSamplingService) and ModulesSamplingAbTestData for the required-test-data
// list. Call once at start-up.
void RegisterSamplingServices();

}  // namespace Modules::Analytics
