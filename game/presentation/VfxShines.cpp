// Turning a shine to the game root each frame.
#include "game/presentation/VfxShines.h"

#include "engine/objects/Transform.h"
#include "game/flow/GameRoots.h"

void VfxShines::Update() {
    if (auto root = GameRoots::GameRoot()) transform()->LookAt(root->position());
}
