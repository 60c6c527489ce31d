// Effects played over a customer by others.
#pragma once

class Character;

class CharacterEffectsExtensions {
public:
    CharacterEffectsExtensions() = delete;

    // World units between the puffs stacked over a customer who jumped to its place.
    static constexpr float PoofStep = 106.0f / 3.0f;
    static constexpr float PoofLifetime = 2.5f;  // seconds

    // Three puffs at 1, 2 and 3 steps above the customer, each living PoofLifetime; nothing without the effect
    // service.
    static void CreatePoofEffect(Character& character);
};
