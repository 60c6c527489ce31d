// The consent side of start-up: its two queue services, its A/B record and the classes that receive consent.
#pragma once

namespace Modules::Privacy {

// Registers MaxPrivacyService (order -150, IPrivacyManager), AtTrackingManager (order -101, IAtTrackingManager),
// AbTestPopupData as a test-data class and FirebaseManager and XUAdjustManager as consent classes. Call once at
// start-up, before the queue runs.
void RegisterPrivacyServices();

}  // namespace Modules::Privacy
