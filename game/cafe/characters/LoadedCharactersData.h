// The customers' data asset of the game's data hub, for the customers and their queue.
#pragma once

#include "game/cafe/characters/CharactersData.h"

// Data::Characters; InvalidOperationException("The characters data is not loaded.") before it is.
const CharactersData& LoadedCharactersData();
