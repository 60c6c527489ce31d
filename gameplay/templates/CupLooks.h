// The collection's cups: each the default cup's build (anchors, steam, result animations) with its own body,
// colours and a few pieces that say what it is.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "gameplay/CupType.h"
#include "gameplay/templates/ItemPieces.h"

namespace ItemTemplates {

using CupPiece = ItemPiece;

struct CupLook {
    CupType type;
    float footRadius;
    float rimRadius;
    Engine::Color body;
    Engine::Color shadow;
    Engine::Color handle;
    std::vector<CupPiece> pieces;
};

// Every cup but Default, in the enumeration's order.
const std::vector<CupLook>& CupLooks();
Engine::Ref<Engine::GameObject> BuildCup(const CupLook& look);

}  // namespace ItemTemplates
