// The templates of the still drink and its stand: the preview surface "Templates/Coffee/Surface/
// Coffee_Surface_Preview", the take-away surface "Templates/Coffee/Surface/Coffee_Surface_takeable" (both a
// CoffeeSurfacePreviewController over a surface mesh on the result layer) and the coffee stand
// "Templates/Coffee/Surface/Coffee_stand" (a coaster and a platter coloured by the theme).
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace StillSurfaceTemplates {

// The preview material, "Materials/Coffee/SurfacePreview".
inline constexpr const char* PreviewMaterialPath = "Materials/Coffee/SurfacePreview";

Engine::Ref<Engine::GameObject> BuildPreview();
Engine::Ref<Engine::GameObject> BuildTakeable();
Engine::Ref<Engine::GameObject> BuildStand();

}  // namespace StillSurfaceTemplates
