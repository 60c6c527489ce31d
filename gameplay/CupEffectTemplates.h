// The cup's effect templates: the steam "Templates/Vfx/FX_Coffee_steam" (soft wisps rising, playing from the
// start) and the result shine "Templates/Vfx/VFX_Shine_00" (a burst of warm sparks, played by the result
// animation).
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/particles/Gradient.h"

namespace CupEffectTemplates {

Engine::Ref<Engine::GameObject> BuildSteam();
Engine::Ref<Engine::GameObject> BuildShine();

// White that fades in to peak alpha by a third of a particle's life and out again by its end.
Engine::Gradient FadeInOut(float peak);

}  // namespace CupEffectTemplates
