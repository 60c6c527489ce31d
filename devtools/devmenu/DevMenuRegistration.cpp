// The loaders before the templates: a template may read a settings asset when it is built.
#include "devtools/devmenu/DevMenuRegistration.h"

#include "devtools/devmenu/CameraPresets.h"
#include "devtools/devmenu/ColorSchemeStorage.h"
#include "devtools/devmenu/DevMenuSettings.h"
#include "devtools/devmenu/DevMenuTemplates.h"
#include "devtools/devmenu/SchemeAdapter.h"

namespace DevMenuRegistration {

void Register() {
    ColorSchemeStorage::RegisterAsset();
    MaterialSchemeAdapter::RegisterAsset();
    DevMenuSettings::RegisterAsset();
    StaticCameraPresetsStorage::RegisterAsset();
    DevMenuTemplates::Register();
}

}  // namespace DevMenuRegistration
