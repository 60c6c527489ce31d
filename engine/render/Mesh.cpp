// Mesh data with the engine's validation rules; the triangle list always refers to existing vertices.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <utility>

#include "core/errors/Exception.h"

namespace Engine {

namespace {

// Keeps vertex data, triangles and blend shapes consistent with the vertex count. Vertices come
// first: SetVertices fixes the count, and the attribute, triangle and blend shape calls are
// checked against it. Those checks run before anything is stored, so a rejected call leaves the
// mesh as it was. Each edit ends in Touch, which moves version() on for whoever compares it.
template <class T>
void CheckAttributeLength(std::span<const T> values, int vertexCount, const char* name) {
    if (!values.empty() && static_cast<int>(values.size()) != vertexCount) {
        throw Core::ArgumentException(std::string("Mesh.") + name + " must be empty or hold one value per vertex (" +
                                          std::to_string(vertexCount) + "), not " + std::to_string(values.size()) + ".",
                                      name);
    }
}

// An absent attribute stays absent; resizing an empty list would turn "no normals" into a list of
// zero normals.
template <class T>
void ResizeIfPresent(std::vector<T>& values, size_t count) {
    if (!values.empty()) values.resize(count, T{});
}

}  // namespace

// The change counter is not copied, so the clone counts from 0 whatever the source's version is.
Mesh::Mesh(const Mesh& source)
    : Object(),
      positions(source.positions),
      vertexNormals(source.vertexNormals),
      vertexColors(source.vertexColors),
      vertexUv(source.vertexUv),
      indices(source.indices),
      shapes(source.shapes),
      localBounds(source.localBounds) {
    SetName(source.name());
}

Ref<Mesh> Mesh::Clone() const { return Object::Create<Mesh>(*this); }

void Mesh::SetVertices(std::span<const Vector3> values) {
    const size_t count = values.size();
    // With an unchanged count, attributes, triangles and blend shapes are all kept, which suits
    // meshes whose points only move.
    if (count != positions.size()) {
        ResizeIfPresent(vertexNormals, count);
        ResizeIfPresent(vertexColors, count);
        ResizeIfPresent(vertexUv, count);
        for (BlendShape& shape : shapes) {
            // Resized without the emptiness test, since a shape must have one offset per vertex;
            // added vertices get a zero offset and do not move with the shape.
            shape.deltaVertices.resize(count);
            ResizeIfPresent(shape.deltaNormals, count);
        }
        const int limit = static_cast<int>(count);
        // One index out of range drops the whole list. Going from 4 vertices to 3 with triangles
        // 0,1,2 and 0,2,3 clears both because of the 3; growing to 6 keeps both. Without this,
        // RecalculateNormals would read past the positions.
        if (std::any_of(indices.begin(), indices.end(), [limit](int index) { return index >= limit; })) {
            indices.clear();
        }
    }
    positions.assign(values.begin(), values.end());
    // The bounds still describe the old vertices here; SetTriangles or RecalculateBounds brings
    // them up to date.
    Touch();
}

void Mesh::SetNormals(std::span<const Vector3> values) {
    CheckAttributeLength(values, vertexCount(), "normals");
    vertexNormals.assign(values.begin(), values.end());
    Touch();
}

void Mesh::SetColors(std::span<const Color> values) {
    CheckAttributeLength(values, vertexCount(), "colors");
    vertexColors.assign(values.begin(), values.end());
    Touch();
}

void Mesh::SetUV(std::span<const Vector2> values) {
    CheckAttributeLength(values, vertexCount(), "uv");
    vertexUv.assign(values.begin(), values.end());
    Touch();
}

void Mesh::SetTriangles(std::span<const int> values, int submesh, bool calculateBounds) {
    if (submesh != 0) throw Core::ArgumentOutOfRangeException("submesh", "A mesh here has one sub-mesh, number 0.");
    // An empty list passes this test and the index loop, and so removes all triangles.
    if (values.size() % 3 != 0) {
        throw Core::ArgumentException("The number of triangle indices must be a multiple of 3.", "triangles");
    }
    const int limit = vertexCount();
    for (int index : values) {
        if (index < 0 || index >= limit) {
            throw Core::ArgumentException("Some indices are referencing out of bounds vertices.", "triangles");
        }
    }
    indices.assign(values.begin(), values.end());
    Touch();
    // RecalculateBounds touches the mesh again, so such a call moves version() by 2. Compare
    // versions for being different, not for a step of one.
    if (calculateBounds) RecalculateBounds();
}

void Mesh::SetBounds(Bounds value) {
    localBounds = value;
    Touch();
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        localBounds = Bounds();
    } else {
        // Starts from a real vertex, not from zero: with x values 2 and 5 a zero start would give
        // a box from 0 to 5 instead of 2 to 5.
        Vector3 low = positions.front();
        Vector3 high = positions.front();
        for (const Vector3& p : positions) {
            low = Vector3::Min(low, p);
            high = Vector3::Max(high, p);
        }
        localBounds.SetMinMax(low, high);
    }
    Touch();
}

// Adds up face normals per vertex, then normalises the sums. The cross product is left at its own
// length, twice the triangle's area, and that gives the weighting: a right triangle with legs of 2
// contributes length 4, one with legs of 1 contributes length 1. The result holds one normal per
// vertex even if the mesh had none before.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(positions.size(), Vector3::zero);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t];
        const int b = indices[t + 1];
        const int c = indices[t + 2];
        const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (Vector3& n : sums) {
        const float length = n.magnitude();
        // The length test avoids dividing by zero when a vertex has no faces or its faces cancel
        // out.
        n = length > 0.0f ? n / length : Vector3::zero;
    }
    vertexNormals = std::move(sums);
    Touch();
}

void Mesh::Clear() {
    positions.clear();
    vertexNormals.clear();
    vertexColors.clear();
    vertexUv.clear();
    indices.clear();
    shapes.clear();
    localBounds = Bounds();
    // The counter goes on rather than restarting, so a reader holding an older version still
    // notices the change.
    Touch();
}

void Mesh::AddBlendShapeFrame(std::string shapeName, float frameWeight, std::span<const Vector3> deltaVertices,
                              std::span<const Vector3> deltaNormals) {
    if (GetBlendShapeIndex(shapeName) >= 0) {
        throw Core::ArgumentException("The blend shape \"" + shapeName + "\" already exists.", "shapeName");
    }
    // Written as a negated comparison so that NaN is refused too, as it fails every comparison.
    // The weight is a divisor when the shape is applied: at frame weight 100, weight 50 moves a
    // vertex by half its offset.
    if (!(frameWeight > 0.0f)) {
        throw Core::ArgumentOutOfRangeException("frameWeight", "A blend shape frame's weight must be positive.");
    }
    if (static_cast<int>(deltaVertices.size()) != vertexCount()) {
        throw Core::ArgumentException("A blend shape needs one vertex offset per vertex.", "deltaVertices");
    }
    CheckAttributeLength(deltaNormals, vertexCount(), "deltaNormals");
    BlendShape shape;
    shape.name = std::move(shapeName);
    shape.frameWeight = frameWeight;
    shape.deltaVertices.assign(deltaVertices.begin(), deltaVertices.end());
    shape.deltaNormals.assign(deltaNormals.begin(), deltaNormals.end());
    // The new shape takes the next index, and earlier ones keep theirs. Appending can move the
    // stored shapes, so references to names must not be held across this call.
    shapes.push_back(std::move(shape));
    Touch();
}

// The single range check behind the four getters by index, which return data straight from the
// shape found here.
const Mesh::BlendShape& Mesh::ShapeAt(int shapeIndex) const {
    if (shapeIndex < 0 || shapeIndex >= blendShapeCount()) {
        throw Core::ArgumentOutOfRangeException("shapeIndex", "The mesh has no blend shape with that index.");
    }
    return shapes[static_cast<size_t>(shapeIndex)];
}

const std::string& Mesh::GetBlendShapeName(int shapeIndex) const { return ShapeAt(shapeIndex).name; }

float Mesh::GetBlendShapeFrameWeight(int shapeIndex) const { return ShapeAt(shapeIndex).frameWeight; }

// The span views the mesh's own data, so fetch it again after the vertices or blend shapes change.
std::span<const Vector3> Mesh::GetBlendShapeDeltaVertices(int shapeIndex) const {
    return ShapeAt(shapeIndex).deltaVertices;
}

std::span<const Vector3> Mesh::GetBlendShapeDeltaNormals(int shapeIndex) const {
    return ShapeAt(shapeIndex).deltaNormals;
}

// Names are unique because AddBlendShapeFrame refuses one that is found here, so the first match
// is the only one.
int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].name == shapeName) return static_cast<int>(i);
    }
    return -1;
}

void Mesh::ClearBlendShapes() {
    shapes.clear();
    Touch();
}

}  // namespace Engine
