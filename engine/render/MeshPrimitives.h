// Small meshes built in code: what templates and tests put on a filter or a collider without an asset file.
#pragma once

#include "engine/objects/Ref.h"

namespace Engine {

class Mesh;

class MeshPrimitives {
public:
    // A width x height rectangle in the local x-y plane, centred on the origin, facing -z (normals (0, 0, -1)),
    // uv (0, 0) at the (-x, -y) corner and (1, 1) at the (+x, +y) corner; vertices in the order (-x, -y),
    // (+x, -y), (-x, +y), (+x, +y); triangles (0, 2, 1) and (2, 3, 1). Turned by Euler (90, 0, 0) it faces up.
    static Ref<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // A disc of `rings` rings and `spokes` spokes in the local x-y plane, centred on the origin and facing -z like
    // Quad, uv over the unit square with (0.5, 0.5) at the centre; spokes x (2 x rings - 1) triangles.
    static Ref<Mesh> Disc(int rings, int spokes, float radius);
};

}  // namespace Engine
