// The collection's cups, pitchers, chocolate pitchers and toppings beyond the first of each kind: every one made
// like the first ("Cup_Default", "Pitcher_Default", "Pitcher_ChocolateTube", "Sprinkle_Cinnamon") in its own
// shape and colours, registered at "Templates/Cups/Cup_<name>", "Templates/Pitchers/Pitcher_<name>" and
// "Templates/Sprinkles/Sprinkle_<name>" with the enumerations' names.
#pragma once

#include <string>

#include "gameplay/CupType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SprinkleType.h"

namespace ItemTemplates {

std::string CupPath(CupType type);
std::string PitcherPath(PitcherType type);
std::string SprinklePath(SprinkleType type);

// Registers every item template that the shipped data names, the first ones excepted (they register themselves).
void Register();

}  // namespace ItemTemplates
