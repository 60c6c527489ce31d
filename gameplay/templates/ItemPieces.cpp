// Building the marking pieces.
#include "gameplay/templates/ItemPieces.h"

#include "engine/render/MeshPrimitives.h"
#include "gameplay/PropParts.h"

namespace ItemTemplates {

// Turns a list of pieces into mesh children of a model, each with its own lit material whose
// shadow colour is the piece's colour put through Shade at one half.
Engine::Color Shade(Engine::Color colour, float k) {
    return Engine::Color(colour.r * k, colour.g * k, colour.b * k, 1.0f);
}

void AddPieces(const Engine::Ref<Engine::GameObject>& model, const std::vector<ItemPiece>& pieces) {
    for (const ItemPiece& piece : pieces) {
        // A capsule twice as high as its radius has no straight part and so is a sphere: radius
        // 0.45 gives height 0.9.
        auto mesh = piece.size.y == 0.0f ? Engine::MeshPrimitives::Capsule(piece.size.x, 2.0f * piece.size.x, 12, 3)
                                         : Engine::MeshPrimitives::Box(piece.size);
        PropParts::MeshChild(model, "Piece", mesh,
                             PropParts::LitMaterial(piece.colour, Shade(piece.colour, 0.5f), 0.3f), piece.position);
    }
}

}  // namespace ItemTemplates
