// Lets an interface effect be authored in canvas units: particle sizes are world units whatever the transforms'
// scale, so at its first frame the effect scales its systems' start sizes by the world size of one unit of the
// canvas it stands under (its parents' own animated scales left out).
#pragma once

#include "engine/objects/SceneComponent.h"

class VfxUiSize : public Engine::SceneComponent {
protected:
    // Before the systems' first step, once it stands under its canvas; without a canvas, by its own world scale.
    void Start() override;
};
