// The small pieces that mark an item on its model (ears, studs, labels): spheres or boxes in their own colours.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace ItemTemplates {

// A sphere of radius size.x when size.y is 0, else a box of that size, at a position in the model's frame.
struct ItemPiece {
    Engine::Vector3 position;
    Engine::Vector3 size;
    Engine::Color colour;
};

// The colour darkened to k of itself, opaque: the shadow side of a lit prop colour.
Engine::Color Shade(Engine::Color colour, float k);
void AddPieces(const Engine::Ref<Engine::GameObject>& model, const std::vector<ItemPiece>& pieces);

}  // namespace ItemTemplates
