// Code-built meshes with fixed vertex order, so texture coordinates and winding are known to their users.
#include "engine/render/MeshPrimitives.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace Engine {

namespace {

// Vertices and triangles of a solid being built.
struct MeshBuild {
    // Parallel arrays: one index names a vertex in vertices, normals and uv, so they must grow
    // together, as Add makes them. Each three entries of triangles index them.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(Vector3 position, Vector3 normal, Vector2 coordinate) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(coordinate);
        return static_cast<int>(vertices.size()) - 1;
    }
    Ref<Mesh> Make(const char* name) const {
        auto mesh = Object::Create<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUV(uv);
        mesh->SetTriangles(triangles);
        return mesh;
    }
};

// One ring of a solid of revolution: its radius and height, the outward normal in the (radius, y) plane and v.
struct ProfilePoint {
    // The normal need not have unit length; Lathe normalizes it after turning it around y.
    float radius, y, normalRadius, normalY, v;
};

// The surface swept by the profile (bottom to top) around y; each ring has segments + 1 vertices (a seam).
void Lathe(MeshBuild& build, const std::vector<ProfilePoint>& profile, int segments) {
    // The build may already hold vertices, so each index below is offset by this.
    const int first = static_cast<int>(build.vertices.size());
    for (const ProfilePoint& point : profile) {
        // The last vertex repeats the first one's position with u = 1 instead of 0; sharing a
        // single vertex would run the whole texture backwards across the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float a = u * 2.0f * Mathf::PI;
            const float c = std::cos(a);
            const float n = std::sin(a);
            build.Add(Vector3(point.radius * c, point.y, point.radius * n),
                      Vector3(point.normalRadius * c, point.normalY, point.normalRadius * n).normalized(),
                      Vector2(u, point.v));
        }
    }
    const int stride = segments + 1;
    for (int i = 0; i + 1 < static_cast<int>(profile.size()); ++i) {
        for (int s = 0; s < segments; ++s) {
            // Ring i starts at first + i * stride. With 4 segments the stride is 5, so i = 1, s =
            // 2 gives a = first + 7, b = first + 8, c = first + 12 and d = first + 13.
            const int a = first + i * stride + s;
            const int b = a + 1;
            const int c = a + stride;
            const int d = c + 1;
            // Seen from outside the ring below runs right to left as the angle grows: (a, c, b), (c, d, b).
            build.triangles.insert(build.triangles.end(), {a, c, b, c, d, b});
        }
    }
}

// A flat disc cap at height y facing up (+y) or down.
void Cap(MeshBuild& build, float radius, float y, int segments, bool up) {
    // The rim gets vertices of its own because a vertex holds one normal, and the side's vertices
    // at the same positions point outward.
    const Vector3 normal = up ? Vector3::up : Vector3::down;
    const int centre = build.Add(Vector3(0.0f, y, 0.0f), normal, Vector2(0.5f, 0.5f));
    for (int s = 0; s < segments; ++s) {
        const float a = static_cast<float>(s) * 2.0f * Mathf::PI / static_cast<float>(segments);
        const float c = std::cos(a);
        const float n = std::sin(a);
        build.Add(Vector3(radius * c, y, radius * n), normal, Vector2(0.5f + 0.5f * c, 0.5f + 0.5f * n));
    }
    for (int s = 0; s < segments; ++s) {
        const int here = centre + 1 + s;
        // No seam vertex here: uv follows from the position, so the last spoke can wrap to the
        // first. With 4 segments, s = 3 gives next = centre + 1.
        const int next = centre + 1 + (s + 1) % segments;
        // The angle grows from +x to +z, so centre, next, here has its cross product along +y;
        // swapping the last two turns it to -y.
        if (up) {
            build.triangles.insert(build.triangles.end(), {centre, next, here});
        } else {
            build.triangles.insert(build.triangles.end(), {centre, here, next});
        }
    }
}

void RequireAtLeast(float value, float least, const char* name) {
    // Written as a negated >= so that NaN, for which every ordered comparison is false, throws
    // too.
    if (!(value >= least)) throw Core::ArgumentOutOfRangeException(name);
}

}  // namespace

Ref<Mesh> MeshPrimitives::Quad(float width, float height) {
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    const std::array<Vector3, 4> vertices = {Vector3(-x, -y, 0.0f), Vector3(x, -y, 0.0f), Vector3(-x, y, 0.0f),
                                             Vector3(x, y, 0.0f)};
    const std::array<Vector3, 4> normals = {Vector3::back, Vector3::back, Vector3::back, Vector3::back};
    const std::array<Vector2, 4> uv = {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, 1.0f),
                                       Vector2(1.0f, 1.0f)};
    // The triangles share the diagonal 1-2. Edges 0 to 2 (+y) and 0 to 1 (+x) cross to -z,
    // agreeing with the normals; reordering the vertices means changing uv and these indices as
    // well.
    const std::array<int, 6> triangles = {0, 2, 1, 2, 3, 1};
    auto mesh = Object::Create<Mesh>();
    mesh->SetName("Quad");
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    return mesh;
}

Ref<Mesh> MeshPrimitives::Disc(int rings, int spokes, float radius) {
    std::vector<Vector3> vertices{Vector3::zero};
    std::vector<Vector2> uv{Vector2(0.5f, 0.5f)};
    for (int r = 1; r <= rings; ++r) {
        // The fraction of the radius this ring lies at. It scales uv as well, so the outer ring
        // touches the edges of the unit square whatever the radius.
        const float f = static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s < spokes; ++s) {
            const float a = static_cast<float>(s) * 2.0f * Mathf::PI / static_cast<float>(spokes);
            vertices.emplace_back(radius * f * std::cos(a), radius * f * std::sin(a), 0.0f);
            uv.emplace_back(0.5f + 0.5f * f * std::cos(a), 0.5f + 0.5f * f * std::sin(a));
        }
    }
    // Vertex 0 is the centre and ring r starts at 1 + (r - 1) * spokes. With 8 spokes, at(2, 3) is
    // 12, and at(1, 8) wraps to 1.
    auto at = [&](int ring, int spoke) { return ring == 0 ? 0 : 1 + (ring - 1) * spokes + (spoke % spokes); };
    std::vector<int> triangles;
    for (int s = 0; s < spokes; ++s) {
        // Clockwise seen from -z: centre, next spoke, this spoke.
        triangles.insert(triangles.end(), {0, at(1, s + 1), at(1, s)});
        // The innermost ring takes one triangle per spoke and each band outside it two: 3 rings
        // and 8 spokes give 8 + 2 * 16 = 40. With one ring this loop does not run.
        for (int r = 1; r < rings; ++r) {
            triangles.insert(triangles.end(), {at(r, s), at(r, s + 1), at(r + 1, s + 1)});
            triangles.insert(triangles.end(), {at(r, s), at(r + 1, s + 1), at(r + 1, s)});
        }
    }
    auto mesh = Object::Create<Mesh>();
    mesh->SetName("Disc");
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    // Takes no arguments, so it must come after the vertices and triangles are set.
    mesh->RecalculateNormals();
    return mesh;
}

Ref<Mesh> MeshPrimitives::Box(Vector3 size) {
    MeshBuild build;
    const Vector3 half = size * 0.5f;
    // Each face: its normal and the direction its v runs; u = normal x v keeps the faces wound like Quad.
    const std::array<std::pair<Vector3, Vector3>, 6> faces = {{{Vector3::right, Vector3::up},
                                                               {Vector3::left, Vector3::up},
                                                               {Vector3::up, Vector3::forward},
                                                               {Vector3::down, Vector3::back},
                                                               {Vector3::forward, Vector3::up},
                                                               {Vector3::back, Vector3::up}}};
    // Each corner is stored three times, once per face meeting there, so every face keeps a flat
    // normal and its own uv: 24 vertices in all.
    for (const auto& [normal, v] : faces) {
        const Vector3 u = Vector3::Cross(normal, v);
        // Scale multiplies component by component, so each axis picks its own half extent. For
        // size (2, 4, 6) the right face has centre (1, 0, 0), du (0, 0, 3) and dv (0, 2, 0).
        const Vector3 centre = Vector3::Scale(normal, half);
        const Vector3 du = Vector3::Scale(u, half);
        const Vector3 dv = Vector3::Scale(v, half);
        const int first = build.Add(centre - du - dv, normal, Vector2(0.0f, 0.0f));
        build.Add(centre + du - dv, normal, Vector2(1.0f, 0.0f));
        build.Add(centre - du + dv, normal, Vector2(0.0f, 1.0f));
        build.Add(centre + du + dv, normal, Vector2(1.0f, 1.0f));
        // Quad's index pattern shifted by first, which relies on the four corners being added in
        // Quad's order.
        build.triangles.insert(build.triangles.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    return build.Make("Box");
}

Ref<Mesh> MeshPrimitives::Cylinder(float bottomRadius, float topRadius, float height, int segments, bool capTop,
                                   bool capBottom) {
    // A radius of 0 is accepted and makes a cone: that ring collapses to a point, leaving one of
    // each segment's two side triangles without area.
    RequireAtLeast(bottomRadius, 0.0f, "bottomRadius");
    RequireAtLeast(topRadius, 0.0f, "topRadius");
    RequireAtLeast(height, 0.0f, "height");
    if (segments < 3) throw Core::ArgumentOutOfRangeException("segments");
    MeshBuild build;
    const float y = height * 0.5f;
    // The side leans by the radii's difference over the height; its normal leans the other way.
    const float normalY = bottomRadius - topRadius;
    Lathe(build, {{bottomRadius, -y, height, normalY, 0.0f}, {topRadius, y, height, normalY, 1.0f}}, segments);
    if (capTop) Cap(build, topRadius, y, segments, true);
    if (capBottom) Cap(build, bottomRadius, -y, segments, false);
    return build.Make("Cylinder");
}

Ref<Mesh> MeshPrimitives::Capsule(float radius, float height, int segments, int rings) {
    if (!(radius > 0.0f)) throw Core::ArgumentOutOfRangeException("radius");
    // With radius already above 0, this also keeps height above 0, which the division for v needs.
    RequireAtLeast(height, 2.0f * radius, "height");
    if (segments < 3) throw Core::ArgumentOutOfRangeException("segments");
    if (rings < 1) throw Core::ArgumentOutOfRangeException("rings");
    // The check on height keeps this from going negative; at exactly 2 x radius it is 0 and the
    // shape is a sphere.
    const float straight = height * 0.5f - radius;  // half the cylinder between the two half spheres
    std::vector<ProfilePoint> profile;
    auto add = [&](float angle, float centreY) {
        // angle from -90 (bottom pole) to 90 (top pole) degrees on a half sphere centred at centreY.
        const float r = std::cos(angle);
        const float s = std::sin(angle);
        const float y = centreY + radius * s;
        // The cosine and sine serve as both the scaled position and the unit normal. v follows
        // height, not arc length: for radius 1 and height 4 the lower equator at y = -1 gets (-1 +
        // 2) / 4 = 0.25.
        profile.push_back({radius * r, y, r, s, (y + height * 0.5f) / height});
    };
    const float step = 0.5f * Mathf::PI / static_cast<float>(rings);
    // Lathe needs the rings bottom to top, so the lower half sphere goes first. Both loops include
    // the equator, and the band between those two rings is the straight cylinder; 4 rings per half
    // give 10 profile points.
    for (int i = 0; i <= rings; ++i) add(-0.5f * Mathf::PI + step * static_cast<float>(i), -straight);
    for (int i = 0; i <= rings; ++i) add(step * static_cast<float>(i), straight);
    MeshBuild build;
    Lathe(build, profile, segments);
    return build.Make("Capsule");
}

}  // namespace Engine
