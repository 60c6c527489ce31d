// Mesh effects that draw copies of the graphic's mesh in one colour behind it: Shadow one copy moved by the
// effect distance, Outline four (moved by it in every diagonal direction).
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace Engine::UI {

class Shadow : public BaseMeshEffect {
public:
    // (0, 0, 0, 0.5) by default.
    Color effectColor() const noexcept { return colour; }
    void SetEffectColor(Color value);
    // In the graphic's local units; (1, -1) by default.
    Vector2 effectDistance() const noexcept { return distance; }
    void SetEffectDistance(Vector2 value);
    // The copies' alpha is also the graphic's vertex alpha; true by default.
    bool useGraphicAlpha() const noexcept { return graphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Rebuilds the mesh as one copy per offset, in order, then the original on top.
    void DrawCopiesBehind(VertexHelper& vh, const Vector2* offsets, int count);

private:
    Color colour{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 distance{1.0f, -1.0f};
    bool graphicAlpha = true;
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

class Outline final : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace Engine::UI
