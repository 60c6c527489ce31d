// Registering the Firebase settings assets.
#include "telemetry/firebase/FirebaseRegistration.h"

#include "telemetry/firebase/CountriesGroupsSettings.h"
#include "telemetry/firebase/XUFirebaseSettings.h"

namespace Modules::Firebase {

void RegisterFirebaseAssets() {
    XUFirebaseSettings::RegisterAsset();
    CountriesGroupsSettings::RegisterAsset();
}

}  // namespace Modules::Firebase
