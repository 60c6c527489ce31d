// Reaching the customers' data asset.
#include "game/cafe/characters/LoadedCharactersData.h"

#include "core/errors/Exception.h"
#include "game/flow/Data.h"

// Turns the hub's possibly empty reference into a plain one, throwing when the asset is absent.
const CharactersData& LoadedCharactersData() {
    auto data = Data::Characters();
    if (!data) throw Core::InvalidOperationException("The characters data is not loaded.");
    return *data;
}
