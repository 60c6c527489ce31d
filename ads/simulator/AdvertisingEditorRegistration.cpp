// Registering the ad simulator's asset and templates.
#include "ads/simulator/AdvertisingEditorRegistration.h"

#include "ads/simulator/AdvertisingEditorCanvasTemplate.h"
#include "ads/simulator/AdvertisingEditorSettings.h"

namespace Modules::Advertising {

void RegisterAdvertisingEditor() {
    AdvertisingEditorSettings::RegisterAsset();
    AdvertisingEditorCanvasTemplate::Register();
}

}  // namespace Modules::Advertising
