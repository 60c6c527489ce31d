// Builders of the two overlays the start-up scene holds outside the screen stack: the loader (the splash over a
// black back) and the full-screen fade image. Each is its own overlay canvas, drawn in screen pixels above every
// screen, the loader above the fade.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "ui/screens/LoaderScreen.h"

namespace StartUpOverlays {

inline constexpr int FadeSortingOrder = 900;
inline constexpr int LoaderSortingOrder = 1000;

// "Loader": the black back and the splash centred on it, each sized by its layout element.
Engine::Ref<LoaderScreen> BuildLoader();
// "Fade": a black image over the whole screen, transparent until a fade runs; it takes no touches.
Engine::Ref<Engine::UI::Image> BuildFadeImage();

}  // namespace StartUpOverlays
