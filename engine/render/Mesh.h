// A mesh asset: vertex positions with optional normals, colours and uv, one triangle list, its local bounds and
// blend shapes (one frame each). Every change bumps version(), so colliders and renderers see the current data.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Object.h"

namespace Engine {

class Mesh : public Object {
public:
    Mesh() = default;
    // The source's data under the same name, owned separately.
    explicit Mesh(const Mesh& source);
    // A new engine-owned copy (see the copy constructor).
    Ref<Mesh> Clone() const;

    int vertexCount() const noexcept { return static_cast<int>(positions.size()); }
    const std::vector<Vector3>& vertices() const noexcept { return positions; }
    // A new count resizes the normals, colours and uv the mesh has (new entries zero) and drops the triangles
    // when they refer past the new count, so "vertices, then the rest" rebuilds a mesh of any size.
    void SetVertices(std::span<const Vector3> values);

    // Empty, or one per vertex: any other length is ArgumentException naming "normals", "colors" or "uv".
    const std::vector<Vector3>& normals() const noexcept { return vertexNormals; }
    void SetNormals(std::span<const Vector3> values);
    const std::vector<Color>& colors() const noexcept { return vertexColors; }
    void SetColors(std::span<const Color> values);
    const std::vector<Vector2>& uv() const noexcept { return vertexUv; }
    void SetUV(std::span<const Vector2> values);

    // Three vertex indices per triangle; the winding that looks clockwise from a viewer faces that viewer.
    const std::vector<int>& triangles() const noexcept { return indices; }
    // A length that is not a multiple of 3, or an index outside the vertices, is ArgumentException("triangles")
    // ("Some indices are referencing out of bounds vertices."); a sub-mesh other than 0 is
    // ArgumentOutOfRangeException("submesh"). The bounds are recalculated unless calculateBounds is false.
    void SetTriangles(std::span<const int> values, int submesh = 0, bool calculateBounds = true);
    // Always 1: the mesh holds one triangle list.
    int subMeshCount() const noexcept { return 1; }

    // Local axis-aligned box; only SetBounds, RecalculateBounds and SetTriangles change it.
    Bounds bounds() const noexcept { return localBounds; }
    void SetBounds(Bounds value);
    // The box of the vertices (zero without vertices).
    void RecalculateBounds();
    // Each vertex's normal: the normalised sum of the face normals Cross(b - a, c - a) of its triangles, so
    // larger faces weigh more; a vertex in no triangle (or only degenerate ones) gets (0, 0, 0).
    void RecalculateNormals();

    // Forgets vertices, attributes, triangles, bounds and blend shapes.
    void Clear();

    // Blend shapes: one frame each, reached by index in the order added.
    int blendShapeCount() const noexcept { return static_cast<int>(shapes.size()); }
    // deltaVertices (and deltaNormals when not empty) hold one offset per vertex, else ArgumentException
    // ("deltaVertices" / "deltaNormals"); a name already used is ArgumentException("shapeName"); frameWeight
    // must be positive (ArgumentOutOfRangeException("frameWeight")). At weight w a vertex moves by
    // delta x w / frameWeight.
    void AddBlendShapeFrame(std::string shapeName, float frameWeight, std::span<const Vector3> deltaVertices,
                            std::span<const Vector3> deltaNormals = {});
    // Outside 0..blendShapeCount-1: ArgumentOutOfRangeException("shapeIndex").
    const std::string& GetBlendShapeName(int shapeIndex) const;
    float GetBlendShapeFrameWeight(int shapeIndex) const;
    std::span<const Vector3> GetBlendShapeDeltaVertices(int shapeIndex) const;
    std::span<const Vector3> GetBlendShapeDeltaNormals(int shapeIndex) const;
    // -1 for an unknown name.
    int GetBlendShapeIndex(std::string_view shapeName) const;
    void ClearBlendShapes();

    // Changes with every edit of the data above (not the name).
    uint64_t version() const noexcept { return changeCount; }

private:
    struct BlendShape {
        std::string name;
        float frameWeight = 100.0f;
        std::vector<Vector3> deltaVertices;
        std::vector<Vector3> deltaNormals;
    };

    void Touch() noexcept { ++changeCount; }
    const BlendShape& ShapeAt(int shapeIndex) const;

    std::vector<Vector3> positions;
    std::vector<Vector3> vertexNormals;
    std::vector<Color> vertexColors;
    std::vector<Vector2> vertexUv;
    std::vector<int> indices;
    std::vector<BlendShape> shapes;
    Bounds localBounds;
    uint64_t changeCount = 0;
};

}  // namespace Engine
