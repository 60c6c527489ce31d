// Camera-facing quads for one particle system, in drawing order, written into a mesh whose storage is reused
// from frame to frame (nothing is allocated once the buffers have grown to the largest particle count).
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"

namespace Engine {

// The order particles are drawn in: later ones cover earlier ones.
enum class ParticleSystemSortMode {
    None = 0,             // birth order
    Distance = 1,         // farthest from the camera first (along its view axis when orthographic)
    OldestInFront = 2,    // youngest first
    YoungestInFront = 3,  // oldest first
};

// Where the viewer is and which way its picture's axes point, in world space.
struct BillboardView {
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    bool orthographic = false;
};

class ParticleQuads {
public:
    // Each live particle of system becomes a square of its current size, centred on it, spanning the view's
    // right and up axes and facing the viewer, in its current colour, uv (0, 0) at the bottom-left corner.
    // toWorld takes particle positions to the world. Particles of size zero or less (or not finite) are left out.
    void Build(const ParticleSystem& system, const Matrix4x4& toWorld, const BillboardView& view,
               ParticleSystemSortMode order);
    // No quads.
    void Clear();

    // World-space positions.
    const Mesh& mesh() const noexcept { return quadMesh; }

private:
    struct Placed {
        float key;  // drawn from the largest down
        int index;  // birth order breaks ties
        Vector3 centre;
        float size;
        Color color;
    };

    std::vector<Particle> particles;
    std::vector<Placed> placed;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> indices;  // the quad pattern for as many quads as ever drawn
    Mesh quadMesh;
};

}  // namespace Engine
