// The A/B part of start-up: the service in the start-up queue's table, and the record classes the
// required-test-data list may name.
#pragma once

namespace Modules::AbTest {

// Registers AbTestService (-202, IAbTestService) and the classes RemoteAvailabilityAbTestData,
// InAppUpdateAbTestData and AdRevenueAbTestData for the required-test-data list. Call once at start-up.
void RegisterAbTestServices();

}  // namespace Modules::AbTest
