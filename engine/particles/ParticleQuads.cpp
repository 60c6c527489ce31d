// Particle ordering and quad expansion. The sort compares (key, birth index), so equal keys keep birth order
// without a stable sort's scratch allocation.
#include "engine/particles/ParticleQuads.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {

namespace {

// The key is largest for whatever must be drawn first, since Build sorts from the largest down and
// later quads cover earlier ones. Ages 1 and 3 under OldestInFront give keys -1 and -3, so the
// particle aged 3 comes last, on top.
float SortKey(ParticleSystemSortMode order, const BillboardView& view, Vector3 centre, const Particle& particle) {
    switch (order) {
        case ParticleSystemSortMode::None:
            return 0.0f;
        case ParticleSystemSortMode::Distance: {
            const Vector3 away = centre - view.position;
            // Squared distance orders like distance and spares a square root. An orthographic view
            // compares depth along its axis, where a sideways offset makes nothing farther.
            return view.orthographic ? Vector3::Dot(away, view.forward) : away.sqrMagnitude();
        }
        case ParticleSystemSortMode::OldestInFront:
            return -(particle.startLifetime - particle.remainingLifetime);
        case ParticleSystemSortMode::YoungestInFront:
            return particle.startLifetime - particle.remainingLifetime;
    }
    return 0.0f;
}

}  // namespace

void ParticleQuads::Clear() {
    particles.clear();
    // Triangles are emptied before the vertices, so no index is left pointing at a vertex that is
    // gone.
    quadMesh.SetTriangles(std::span<const int>());
    quadMesh.SetVertices(std::span<const Vector3>());
}

void ParticleQuads::Build(const ParticleSystem& system, const Matrix4x4& toWorld, const BillboardView& view,
                          ParticleSystemSortMode order) {
    system.GetParticles(particles);
    placed.clear();
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        const float size = particle.GetCurrentSize(system);
        // The negated comparison rejects NaN as well as zero and below; isfinite then rejects
        // infinity.
        if (!(size > 0.0f) || !std::isfinite(size)) continue;
        const Vector3 centre = toWorld.MultiplyPoint3x4(particle.position);
        const float key = SortKey(order, view, centre, particle);
        if (!std::isfinite(key)) continue;  // a particle thrown to infinity would break the order
        placed.push_back({key, static_cast<int>(i), centre, size, particle.GetCurrentColor(system)});
    }
    if (order != ParticleSystemSortMode::None) {
        std::sort(placed.begin(), placed.end(),
                  [](const Placed& a, const Placed& b) { return a.key != b.key ? a.key > b.key : a.index < b.index; });
    }

    const size_t quads = placed.size();
    vertices.resize(quads * 4);
    normals.resize(quads * 4);
    colors.resize(quads * 4);
    uv.resize(quads * 4);
    // The pattern depends only on the quad's number, so it is extended, never rebuilt. With 12
    // indices stored and 3 quads wanted, only q = 2 is added: 8, 10, 9, 10, 11, 9.
    for (size_t q = indices.size() / 6; q < quads; ++q) {
        // Clockwise as the viewer sees it: bottom-left, top-left, bottom-right; top-left, top-right, bottom-right.
        const int base = static_cast<int>(q * 4);
        indices.insert(indices.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
    const Vector3 towardViewer = view.forward * -1.0f;
    for (size_t q = 0; q < quads; ++q) {
        const Placed& quad = placed[q];
        const Vector3 right = view.right * (quad.size * 0.5f);
        const Vector3 up = view.up * (quad.size * 0.5f);
        Vector3* v = &vertices[q * 4];
        // The uv block below and the index pattern above rely on this corner order: bottom-left,
        // bottom-right, top-left, top-right.
        v[0] = quad.centre - right - up;
        v[1] = quad.centre + right - up;
        v[2] = quad.centre - right + up;
        v[3] = quad.centre + right + up;
        Vector2* t = &uv[q * 4];
        t[0] = Vector2(0.0f, 0.0f);
        t[1] = Vector2(1.0f, 0.0f);
        t[2] = Vector2(0.0f, 1.0f);
        t[3] = Vector2(1.0f, 1.0f);
        std::fill_n(&normals[q * 4], 4, towardViewer);
        std::fill_n(&colors[q * 4], 4, quad.color);
    }
    quadMesh.SetVertices(vertices);
    quadMesh.SetNormals(normals);
    quadMesh.SetColors(colors);
    quadMesh.SetUV(uv);
    // After a larger frame indices holds more than this one needs; the surplus would point past
    // the vertices just set, so only the front part is passed.
    quadMesh.SetTriangles(std::span<const int>(indices.data(), quads * 6));
}

}  // namespace Engine
