// Small meshes built in code: what templates and tests put on a filter or a collider without an asset file.
#pragma once

#include "engine/math/Vector3.h"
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

    // The solids below are centred on the origin, their axis along y; every face is wound clockwise seen from
    // outside (the cross product of its first two edges points along its normal) and carries its own normals.
    // A size x size box: four vertices per face with the face's normal, uv (0, 0) to (1, 1) over each face.
    static Ref<Mesh> Box(Vector3 size);
    // A frustum of height from bottomRadius (at -height / 2) to topRadius (at +height / 2), segments >= 3 around:
    // the side with a seam (u 0..1 around from +x towards +z, v 0 at the bottom, 1 at the top) and, when asked,
    // flat caps with their own rings of vertices (uv the cap's x, z over the unit square). A negative radius or
    // height, or fewer than 3 segments, is ArgumentOutOfRangeException naming it.
    static Ref<Mesh> Cylinder(float bottomRadius, float topRadius, float height, int segments = 24, bool capTop = true,
                              bool capBottom = true);
    // A cylinder of radius ending in two half spheres, height tall in all (at least 2 x radius), segments >= 3
    // around and rings >= 1 per half sphere; smooth normals, u around as the cylinder's, v from 0 at the bottom
    // pole to 1 at the top one. Bad arguments are ArgumentOutOfRangeException naming them.
    static Ref<Mesh> Capsule(float radius, float height, int segments = 16, int rings = 4);
};

}  // namespace Engine
