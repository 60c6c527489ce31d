// Copies of a mesh behind it.
#include "engine/ui/Shadow.h"

#include <utility>

namespace Engine::UI {

// Writes flat-coloured, shifted copies of a mesh ahead of the original in the vertex and index
// lists, so they are drawn first and end up behind it. Both effects go through DrawCopiesBehind
// and differ only in the offsets they pass. The setters store a value and mark the graphic dirty.
void Shadow::SetEffectColor(Color value) {
    colour = value;
    MarkGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 value) {
    distance = value;
    MarkGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    graphicAlpha = value;
    MarkGraphicDirty();
}

void Shadow::DrawCopiesBehind(VertexHelper& vh, const Vector2* offsets, int count) {
    std::vector<UIVertex>& original = vh.vertexList();
    std::vector<int>& triangles = vh.indexList();
    const int vertexCount = static_cast<int>(original.size());
    vertices.clear();
    indices.clear();
    for (int copy = 0; copy <= count; ++copy) {
        const bool isOriginal = copy == count;
        for (const UIVertex& vertex : original) {
            UIVertex moved = vertex;
            if (!isOriginal) {
                moved.position.x += offsets[copy].x;
                moved.position.y += offsets[copy].y;
                moved.color = colour;
                // Multiplied, so a half-transparent vertex under a 0.5 alpha colour gives 0.25.
                if (graphicAlpha) moved.color.a *= vertex.color.a;
            }
            vertices.push_back(moved);
        }
        // Points each copy's triangles at its own vertices: with 4 vertices, index 2 of copy 1
        // becomes 6.
        for (int index : triangles) indices.push_back(index + copy * vertexCount);
    }
    std::swap(original, vertices);
    std::swap(triangles, indices);
}

void Shadow::ModifyMesh(VertexHelper& vh) { DrawCopiesBehind(vh, &distance, 1); }

void Outline::ModifyMesh(VertexHelper& vh) {
    const Vector2 d = effectDistance();
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    DrawCopiesBehind(vh, offsets, 4);
}

}  // namespace Engine::UI
