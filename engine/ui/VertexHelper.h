// The mesh a graphic builds in its own local space: vertices with colour and uv, and triangles by index. Mesh
// effects (outline, shadow) edit it after the graphic has filled it; its storage is kept between builds.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine::UI {

struct UIVertex {
    Vector3 position;
    Color color = Color::white;
    Vector2 uv0;
};

class VertexHelper {
public:
    void Clear() {
        verts.clear();
        triangles.clear();
    }
    int currentVertCount() const noexcept { return static_cast<int>(verts.size()); }
    int currentIndexCount() const noexcept { return static_cast<int>(triangles.size()); }

    void AddVert(Vector3 position, Color color, Vector2 uv) { verts.push_back({position, color, uv}); }
    void AddVert(const UIVertex& vertex) { verts.push_back(vertex); }
    void AddTriangle(int a, int b, int c) {
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
    }
    // Four corners in order round the quad (bottom-left, top-left, top-right, bottom-right): two triangles.
    void AddUIVertexQuad(const UIVertex (&corners)[4]) {
        const int first = currentVertCount();
        for (const UIVertex& corner : corners) verts.push_back(corner);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
    // An axis-aligned quad from the min to the max corner, uv from uvMin to uvMax.
    void AddRect(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color) {
        const UIVertex corners[4] = {{Vector3(min.x, min.y, 0.0f), color, Vector2(uvMin.x, uvMin.y)},
                                     {Vector3(min.x, max.y, 0.0f), color, Vector2(uvMin.x, uvMax.y)},
                                     {Vector3(max.x, max.y, 0.0f), color, Vector2(uvMax.x, uvMax.y)},
                                     {Vector3(max.x, min.y, 0.0f), color, Vector2(uvMax.x, uvMin.y)}};
        AddUIVertexQuad(corners);
    }

    UIVertex& vertex(int index) { return verts[static_cast<size_t>(index)]; }
    const UIVertex& vertex(int index) const { return verts[static_cast<size_t>(index)]; }
    std::span<const UIVertex> vertices() const noexcept { return verts; }
    std::span<const int> indices() const noexcept { return triangles; }
    // Direct access for effects that rewrite the whole mesh.
    std::vector<UIVertex>& vertexList() noexcept { return verts; }
    std::vector<int>& indexList() noexcept { return triangles; }

private:
    std::vector<UIVertex> verts;
    std::vector<int> triangles;
};

}  // namespace Engine::UI
