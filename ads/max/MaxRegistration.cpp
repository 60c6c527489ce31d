// Registering the MAX settings asset.
#include "ads/max/MaxRegistration.h"

#include "ads/max/XUMaxSettings.h"

namespace Modules::Max {

void RegisterMaxAssets() { XUMaxSettings::RegisterAsset(); }

}  // namespace Modules::Max
