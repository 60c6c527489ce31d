// The puffs over a customer.
#include "game/cafe/characters/CharacterEffectsExtensions.h"

#include "game/cafe/characters/Character.h"
#include "game/flow/Services.h"

void CharacterEffectsExtensions::CreatePoofEffect(Character& character) {
    auto vfx = Services::Vfx();
    if (!vfx) return;
    const Engine::Vector3 position = character.transform()->position();
    for (int i = 1; i <= 3; ++i) {
        // The step is 106 / 3, about 35.33 units, so the puffs sit about 35.33, 70.67 and 106
        // units above the customer's own position.
        vfx->CreateVfxTypeInPosition(VfxType::Poof, position + Engine::Vector3::up * (static_cast<float>(i) * PoofStep),
                                     PoofLifetime);
    }
}
