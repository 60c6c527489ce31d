// The customer templates, one per kind the level data orders from, built of capsules and boxes in each kind's
// colours, registered under "Templates/Characters/Character_<kind>".
#pragma once

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/cafe/CharacterType.h"

namespace CharacterTemplates {

// The figure is modelled 32 units tall and scaled to the café's size (its counter stands 80 units high).
inline constexpr float ModelHeight = 32.0f;
inline constexpr float Scale = 3.6f;
// World units from the feet to the top of the head.
inline constexpr float Height = ModelHeight * Scale;

// The kinds that have a template.
const std::vector<CharacterType>& Kinds();
std::string PathOf(CharacterType type);
// A customer of that kind standing at the origin and facing +z; a kind without a look gets a plain one.
Engine::Ref<Engine::GameObject> Build(CharacterType type);
void Register();

}  // namespace CharacterTemplates
