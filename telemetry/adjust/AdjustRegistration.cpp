// Registering the Adjust settings asset.
#include "telemetry/adjust/AdjustRegistration.h"

#include "telemetry/adjust/XUAdjustSettings.h"

namespace Modules::Adjust {

void RegisterAdjustAssets() { XUAdjustSettings::RegisterAsset(); }

}  // namespace Modules::Adjust
