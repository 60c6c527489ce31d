// The UA menu's templates as factories under their resource names: "DevMenu", 15 widget views, and the tap marker.
// "AbTestWidget", "CameraUtilsWidget" and "ColorSchemeWidget" come with their tools and are not registered here.
#pragma once

#include "engine/objects/GameObject.h"

namespace UaMenuTemplates {

// Registers every template below.
void Register();

Engine::Ref<Engine::GameObject> BuildDevMenu();
Engine::Ref<Engine::GameObject> BuildTapCross();

}  // namespace UaMenuTemplates
