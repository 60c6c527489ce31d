// The templates of the UA menu's tool widgets: "AbTestWidget" and "CameraUtilsWidget".
#pragma once

#include "engine/objects/GameObject.h"

namespace UaMenuTemplates {

void RegisterTools();
Engine::Ref<Engine::GameObject> BuildAbTestWidget();
Engine::Ref<Engine::GameObject> BuildCameraUtilsWidget();

}  // namespace UaMenuTemplates
