// Rings and triangles of a stream's tube.
#include "gameplay/StreamTube.h"

#include <cmath>

namespace StreamTube {

// Builds the geometry of a liquid tube from horizontal rings. Circle supplies the unit directions
// once, and Append reuses them for every ring, adding to lists that may already hold other tubes.
std::vector<Engine::Vector3> Circle() {
    std::vector<Engine::Vector3> directions;
    directions.reserve(RingVertices);
    const float step = 2.0f * 3.14159265358979f / static_cast<float>(RingVertices);
    for (int k = 0; k < RingVertices; ++k) {
        const float angle = static_cast<float>(k) * step;
        directions.emplace_back(std::cos(angle), 0.0f, std::sin(angle));
    }
    return directions;
}

void Append(std::span<const Engine::Vector3> points, float radius, bool cone, const Engine::Matrix4x4& toLocal,
            std::span<const Engine::Vector3> circle, std::vector<Engine::Vector3>& vertices,
            std::vector<Engine::Vector3>& normals, std::vector<int>& indices) {
    // Remembered before anything is added, so this tube's triangles point at its own vertices.
    const int first = static_cast<int>(vertices.size());
    // A cone's first ring collapses to one point but still has its full set of vertices, which
    // keeps the index arithmetic the same for all rings.
    float ring = cone ? 0.0f : radius;
    for (const Engine::Vector3& point : points) {
        const Engine::Vector3 centre = toLocal.MultiplyPoint3x4(point);
        for (const Engine::Vector3& direction : circle) {
            vertices.push_back(centre + direction * ring);
            normals.push_back(direction);
        }
        ring = radius;
    }
    const int ringSize = static_cast<int>(circle.size());
    // Fewer than two points give no triangles, though a single point still adds its ring.
    for (int segment = 0; segment + 1 < static_cast<int>(points.size()); ++segment) {
        const int base = first + segment * ringSize;
        for (int i = 0; i < ringSize; ++i) {
            // Wraps to close the tube: with ten directions in the first segment, i = 9 gives next
            // = 0 and the triangles 9, 0, 10 and 9, 10, 19.
            const int next = (i + 1) % ringSize;
            indices.insert(indices.end(), {base + i, base + next, base + ringSize + next});
            indices.insert(indices.end(), {base + i, base + ringSize + next, base + ringSize + i});
        }
    }
}

}  // namespace StreamTube
