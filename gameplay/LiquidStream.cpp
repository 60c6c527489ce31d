// The stream's particles, its landing rays and its tube.
#include "gameplay/LiquidStream.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/flow/Services.h"
#include "game/levels/KeyHelper.h"
#include "game/levels/LevelService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/LayerManager.h"

using Engine::Vector3;

namespace {

// A particle this close above the drink counts as landed.
constexpr float kLandingTolerance = 0.001f;
// Enough for the attached stream and a few falling pieces before any list grows.
constexpr int kTubes = 4;
constexpr int kRingTriangles = LiquidStream::RingVertices * 6;  // two triangles of three indexes per ring edge

}  // namespace

void LiquidStream::Awake() {
    if (_rend && _rend->sharedMaterial()) {
        // The clone goes back as the shared material, so SetColor tints this stream alone and
        // leaves other renderers of the template's material as they were.
        material = _rend->sharedMaterial()->Clone();
        _rend->SetSharedMaterial(material);
    }
    mesh = Engine::Object::Create<Engine::Mesh>();
    mesh->SetName("LiquidStream");
    if (mFilter) mFilter->SetSharedMesh(mesh);

    streams.reserve(kTubes * 2);
    deadStreams.reserve(kTubes * 2);
    stackBufferMilkParticleLists.reserve(10);
    points.reserve(ListCapacity + 1);
    // One point more than a list holds, because the attached tube puts the spout position in front
    // of its particles. That makes 4 x 17 x 10 = 680 vertices, and 4 x 16 x 60 = 3840 indexes
    // below.
    vertices.reserve(static_cast<size_t>(kTubes) * (ListCapacity + 1) * RingVertices);
    normals.reserve(vertices.capacity());
    indices.reserve(static_cast<size_t>(kTubes) * ListCapacity * kRingTriangles);

    // Lists for the pieces a stream breaks into, and the mesh's arrays at their full size once: no frame of a
    // pour of ordinary length grows anything.
    for (int i = 0; i <= kTubes; ++i) {
        ParticleList list;
        list.reserve(ListCapacity);
        stackBufferMilkParticleLists.push_back(std::move(list));
    }
    streams.push_back(TakeList());
    // The mesh is handed full-size arrays before the first pour. The indexes are all zero, so each
    // triangle names vertex 0 three times and has no area until BuildMesh replaces the data.
    vertices.resize(vertices.capacity());
    normals.resize(normals.capacity());
    indices.resize(indices.capacity());
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(indices);

    circle.clear();
    const float step = 2.0f * 3.14159265358979f / static_cast<float>(RingVertices);
    for (int k = 0; k < RingVertices; ++k) {
        // Ten steps of 36 degrees around the local y axis. The directions have length one, so
        // BuildMesh uses them both as normals and, times the radius, as offsets from the tube's
        // centre line.
        const float angle = static_cast<float>(k) * step;
        circle.emplace_back(std::cos(angle), 0.0f, std::sin(angle));
    }
}

// Hands out an empty list with its storage; the caller owns it until Land clears it and puts it
// back. An exhausted pool yields a new list, which later joins the pool the same way.
LiquidStream::ParticleList LiquidStream::TakeList() {
    if (stackBufferMilkParticleLists.empty()) {
        ParticleList fresh;
        fresh.reserve(ListCapacity);
        return fresh;
    }
    ParticleList reused = std::move(stackBufferMilkParticleLists.back());
    stackBufferMilkParticleLists.pop_back();
    return reused;
}

// The flag lasts until the end of the next Update, so a frame without this call detaches the
// stream. Inserting at the front keeps the newest particle first, the order on which Land's
// cutting depends.
void LiquidStream::MakeStream(Vector3 position) {
    streamEnabled = true;
    lastSpawnPoint = position;
    if (streams.empty()) streams.push_back(TakeList());
    ParticleList& attached = streams.front();
    attached.insert(attached.begin(), MilkParticle(position));
}

void LiquidStream::SetColor(Engine::Color color) {
    if (material) material->SetColor("_MainColor", color);
}

void LiquidStream::StopStream() {
    // Without this test, each idle frame would put another empty list in front, and Land never
    // finishes an empty list.
    if (streams.empty() || streams.front().empty()) return;
    // The position in streams is what makes a list attached: the new empty list takes index 0 and
    // the old one, now at index 1, falls on as a detached piece.
    streams.insert(streams.begin(), TakeList());
}

void LiquidStream::Update() {
    const Engine::Ref<CoffeeSurfaceMesh> surface = coffeeSurfaceController ? coffeeSurfaceController->surface : nullptr;
    const float height = surface ? surface->transform()->position().y : transform()->position().y;
    // Landing comes first, so the tube is built from lists already cut at the surface. The target
    // it leaves is used once and reset, so a frame in which nothing lands neither paints nor looks
    // for the key. The detaching waits until after BuildMesh, so the tube is still built as
    // attached in this frame.
    Land(height);
    if (milkTargetPoint) CastRays(*milkTargetPoint);
    milkTargetPoint.reset();
    BuildMesh();
    if (!streamEnabled) StopStream();
    streamEnabled = false;
}

void LiquidStream::Land(float surfaceHeight) {
    deadStreams.clear();
    const float landing = surfaceHeight + kLandingTolerance;
    for (size_t s = 0; s < streams.size(); ++s) {
        ParticleList& list = streams[s];
        // Runs from the oldest particle to the newest. With five particles of which indexes 3 and
        // 4 are below the surface, 4 is raised to it, then 3 is raised and 4 erased, leaving four
        // with the tube's end exactly on the drink. The last particle raised, over all lists,
        // gives the target point.
        for (size_t i = list.size(); i-- > 0;) {
            MilkParticle& particle = list[i];
            Vector3 position = particle.Position();
            if (!(position.y < landing)) continue;
            position.y = surfaceHeight;
            particle.SetPosition(position);
            milkTargetPoint = position;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end());
            // After the erase the size is i + 1, so it is 1 only when the newest particle itself
            // has landed. A list is therefore noted at most once, and the indexes come out in
            // ascending order.
            if (list.size() == 1) deadStreams.push_back(static_cast<int>(s));
        }
    }
    // From the back, so the indexes still to remove keep their places.
    for (auto dead = deadStreams.rbegin(); dead != deadStreams.rend(); ++dead) {
        // Moved out before the erase, so the list's storage survives; clear keeps the capacity for
        // the next TakeList.
        ParticleList finished = std::move(streams[static_cast<size_t>(*dead)]);
        streams.erase(streams.begin() + *dead);
        finished.clear();
        stackBufferMilkParticleLists.push_back(std::move(finished));
    }
    if (streams.empty()) streams.push_back(TakeList());
}

// The paint ray starts 1 above the target and reaches 14 below it; the key ray starts 6 above and
// reaches 9 below. ResultLayer is a layer index, tested for a negative value before the shift,
// while KeyMask is passed as a mask already.
void LiquidStream::CastRays(Vector3 target) const {
    Engine::RaycastHit hit;
    const Vector3 paintOrigin = target + Vector3::up;
    const int result = LayerManager::ResultLayer();
    if (result >= 0 && coffeeSurfaceController &&
        Engine::Physics::Raycast(paintOrigin, Vector3::down, hit, RaycastDistance, 1 << result)) {
        coffeeSurfaceController->UpdateControlPosition(hit);
    }
    const Vector3 keyOrigin = paintOrigin + Vector3::up * KeyRayRaise;
    if (Engine::Physics::Raycast(keyOrigin, Vector3::down, hit, RaycastDistance, LayerManager::KeyMask())) {
        if (auto level = Services::Level()) level->KeyHelper().TakeKey();
    }
}

// The span views the shared point list, so it holds only until the next call. An attached list of
// n particles gives n + 1 points, except that one particle gives none; an empty one gives just the
// spout position, too few for a segment.
std::span<const Vector3> LiquidStream::GetStreamPoints(const ParticleList& list, bool isFirst) {
    points.clear();
    if (isFirst) {
        if (list.size() == 1) return {};
        if (!lastSpawnPoint) lastSpawnPoint = transform()->position();
        points.push_back(*lastSpawnPoint);
    }
    for (const MilkParticle& particle : list) points.push_back(particle.Position());
    return points;
}

void LiquidStream::LateUpdate() {
    for (ParticleList& list : streams) {
        // Falls are counted in frames: a particle drops 0.4, then 0.8, then 1.2, so it is 2.4
        // below the spout after three steps and the gaps widen down the stream.
        for (MilkParticle& particle : list) particle.Step();
    }
}

void LiquidStream::BuildMesh() {
    vertices.clear();
    normals.clear();
    indices.clear();
    const Engine::Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    int offset = 0;
    bool isFirst = true;
    for (const ParticleList& list : streams) {
        const std::span<const Vector3> tube = GetStreamPoints(list, isFirst);
        // The attached stream opens as a cone from the spout.
        float ring = isFirst ? 0.0f : radius;
        for (const Vector3& point : tube) {
            const Vector3 centre = toLocal.MultiplyPoint3x4(point);
            for (const Vector3& direction : circle) {
                vertices.push_back(centre + direction * ring);
                normals.push_back(direction);
            }
            ring = radius;
        }
        // A tube of p points has p - 1 segments, so none or one point adds no triangles.
        for (int segment = 0; segment + 1 < static_cast<int>(tube.size()); ++segment) {
            const int base = offset + segment * RingVertices;
            for (int i = 0; i < RingVertices; ++i) {
                // The last edge closes the ring. In the first tube's first segment, i = 9 gives
                // next = 0 and the triangles 9, 0, 10 and 9, 10, 19.
                const int next = (i + 1) % RingVertices;
                indices.insert(indices.end(), {base + i, base + next, base + RingVertices + next});
                indices.insert(indices.end(), {base + i, base + RingVertices + next, base + RingVertices + i});
            }
        }
        // Taken from the vertices really written: an empty attached stream still adds one ring, so
        // the next piece's indexes must start at 10.
        offset = static_cast<int>(vertices.size());
        isFirst = false;
    }
    if (!mesh) return;
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(indices);
    if (mFilter && mFilter->sharedMesh() != mesh) mFilter->SetSharedMesh(mesh);
}
