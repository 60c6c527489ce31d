// The collection's toppings: each the cinnamon's build (a jar-borne fall of pieces that stay on the drink) with
// pieces of its own colours and size.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "gameplay/SprinkleType.h"

namespace ItemTemplates {

struct SprinkleLook {
    SprinkleType type;
    Engine::Color from;  // pieces take colours between these two
    Engine::Color to;
    float smallest;  // piece sizes, in the drink's units
    float largest;
    float rate;  // pieces a second while it falls
};

// Every topping but Cinnamon, in the enumeration's order.
const std::vector<SprinkleLook>& SprinkleLooks();
Engine::Ref<Engine::GameObject> BuildSprinkle(const SprinkleLook& look);

}  // namespace ItemTemplates
