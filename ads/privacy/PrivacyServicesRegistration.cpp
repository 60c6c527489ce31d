// The consent services in the start-up queue's table and the consent classes by name.
#include "ads/privacy/PrivacyServicesRegistration.h"

#include "ads/privacy/AbTestPopupData.h"
#include "ads/privacy/AtTrackingManager.h"
#include "ads/privacy/ConsentApiClassAttribute.h"
#include "ads/privacy/MaxPrivacyService.h"
#include "framework/RequiredAbDataStorage.h"
#include "framework/initialization/InitQueueServiceClass.h"
#include "telemetry/adjust/XUAdjustManager.h"
#include "telemetry/firebase/FirebaseManager.h"

namespace Modules::Privacy {

// Connects the consent side to start-up by filling three separate registries: the queue's
// services, the A/B data classes and the consent receivers. The two markers here allow the
// telemetry managers to be turned into receiver entries, which MaxPrivacyService later finds by
// name.
template <>
inline constexpr bool ConsentApiClassAttribute<Firebase::FirebaseManager> = true;
// Each marker has to stand before the ConsentApiClassFor call that uses it; an unmarked class
// fails that function's static_assert.
template <>
inline constexpr bool ConsentApiClassAttribute<Adjust::XUAdjustManager> = true;

void RegisterPrivacyServices() {
    using General::InitializationQueue::ServiceClassFor;
    using General::InitializationQueue::ServiceClassRegistry;
    ServiceClassRegistry::Register(ServiceClassFor<MaxPrivacyService, General::Abstraction::IPrivacyManager>(
        "Modules.Privacy.MaxPrivacyService, Modules.Privacy", "MaxPrivacyService", -150));
    ServiceClassRegistry::Register(ServiceClassFor<AtTrackingManager, General::Abstraction::IAtTrackingManager>(
        "Modules.Privacy.AtTrackingManager, Modules.Privacy", "AtTrackingManager", -101));
    General::RequiredAbDataStorage::RegisterTestDataClass(Core::TypeOf<AbTestPopupData>());
    // The lookup compares the whole string, so this name has to equal the one in XUMaxSettings
    // exactly, including the part after the comma. A class whose name differs is skipped with a
    // warning and gets no consent.
    ConsentApiClassTable::Register(
        ConsentApiClassFor<Firebase::FirebaseManager>("Modules.Firebase.FirebaseManager, Modules.Firebase"));
    ConsentApiClassTable::Register(
        ConsentApiClassFor<Adjust::XUAdjustManager>("Modules.Adjust.XUAdjustManager, Modules.Adjust"));
}

}  // namespace Modules::Privacy
