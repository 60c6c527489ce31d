// An effect that keeps turned to the game root, so its shine always faces the scene.
#pragma once

#include "game/presentation/Vfx.h"

class VfxShines : public Vfx {
protected:
    void Update() override;
};
