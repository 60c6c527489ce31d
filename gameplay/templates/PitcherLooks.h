// The collection's pitchers: each the steel jug's or the chocolate tube's build (controllers, rotation point,
// spout, stream, steam and bubbles) in its own colours, with a few pieces that say what it is.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "gameplay/PitcherType.h"
#include "gameplay/templates/ItemPieces.h"

namespace ItemTemplates {

using PitcherPiece = ItemPiece;

struct PitcherLook {
    PitcherType type;
    bool chocolate;  // built on the squeezable tube, else on the jug
    Engine::Color body;
    Engine::Color trim;  // the jug's spout and handle, the tube's nozzle
    std::vector<PitcherPiece> pieces;
};

// Every pitcher but Default and ChocolateTube, in the enumeration's order.
const std::vector<PitcherLook>& PitcherLooks();
Engine::Ref<Engine::GameObject> BuildPitcher(const PitcherLook& look);

}  // namespace ItemTemplates
