// The earlier stream's particles, its paint ray and its tube.
#include "gameplay/Stream.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/CoffeeEffectController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/LayerManager.h"
#include "gameplay/StreamTube.h"

using Engine::Vector3;

namespace {

// A particle this close above the drink counts as landed.
constexpr float kLandingTolerance = 0.001f;

}  // namespace

void Stream::Awake() {
    if (_rend && _rend->sharedMaterial()) {
        // A clone keeps SetColor from tinting other users of the shared material. Without a
        // renderer or material the member stays null and SetColor does nothing.
        material = _rend->sharedMaterial()->Clone();
        _rend->SetSharedMaterial(material);
    }
    mesh = Engine::Object::Create<Engine::Mesh>();
    mesh->SetName("Stream");
    if (mFilter) mFilter->SetSharedMesh(mesh);
    // The front list is the attached stream and the later ones are detached pieces; Land and
    // MakeStream restore this list whenever none is left.
    streams.emplace_back();
    circle = StreamTube::Circle();
}

void Stream::MakeStream(Vector3 position) {
    streamEnabled = true;
    lastSpawnPoint = position;
    if (streams.empty()) streams.emplace_back();
    ParticleList& attached = streams.front();
    // Newest first, so a list runs from the spout down to the drink. Land's cutting and the order
    // of the tube's rings depend on it.
    attached.insert(attached.begin(), MilkParticle(position));
}

void Stream::SetColor(Engine::Color color) {
    if (material) material->SetColor("_MainColor", color);
}

void Stream::StopStream() {
    // Without this check each idle frame would add another empty list in front.
    if (streams.empty() || streams.front().empty()) return;
    streams.insert(streams.begin(), ParticleList{});
}

void Stream::FixedUpdate() {
    for (ParticleList& list : streams) {
        for (MilkParticle& particle : list) particle.Step();
    }
}

void Stream::Update() {
    const Engine::Ref<CoffeeSurfaceMesh> surface = _coffee ? _coffee->surface : nullptr;
    Land(surface ? surface->transform()->position().y : transform()->position().y);
    if (milkTargetPoint && _coffee) {
        Engine::RaycastHit hit;
        const int layer = Engine::LayerMask::NameToLayer(LayerManager::L_RESULT);
        // A layer that does not exist gives a negative number, which must not reach the shift
        // below.
        if (layer >= 0 &&
            Engine::Physics::Raycast(*milkTargetPoint + Vector3::up, Vector3::down, hit, RaycastDistance, 1 << layer)) {
            _coffee->UpdateControlPosition(hit);
        }
    }
    // Cleared every frame, so the drink is painted only in frames where a particle landed.
    milkTargetPoint.reset();
    BuildMesh();
    // MakeStream sets the flag and it is cleared here, so one frame without a call detaches the
    // stream. The mesh is built first and still shows it attached.
    if (!streamEnabled) StopStream();
    streamEnabled = false;
}

void Stream::Land(float surfaceHeight) {
    const float landing = surfaceHeight + kLandingTolerance;
    std::vector<size_t> finished;
    for (size_t s = 0; s < streams.size(); ++s) {
        ParticleList& list = streams[s];
        // Runs from the oldest particle to the newest, so the cut ends at the newest one that
        // landed. With the surface at 2, heights 5, 3, 1.9, 1.5 become 5, 3, 2.
        for (size_t i = list.size(); i-- > 0;) {
            Vector3 position = list[i].Position();
            if (!(position.y < landing)) continue;
            position.y = surfaceHeight;
            list[i].SetPosition(position);
            milkTargetPoint = position;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end());
            // One particle left means the front one has landed and nothing follows it. That is the
            // loop's last step, so a list is noted at most once.
            if (list.size() == 1) finished.push_back(s);
        }
    }
    // Removed from the back so the remaining indices stay valid.
    for (auto dead = finished.rbegin(); dead != finished.rend(); ++dead) {
        streams.erase(streams.begin() + static_cast<std::ptrdiff_t>(*dead));
    }
    if (streams.empty()) streams.emplace_back();
}

std::vector<Vector3> Stream::GetStreamPoints(const ParticleList& list, bool isFirst) const {
    std::vector<Vector3> points;
    if (isFirst) {
        if (list.size() == 1) return points;
        points.push_back(lastSpawnPoint);
    }
    for (const MilkParticle& particle : list) points.push_back(particle.Position());
    return points;
}

void Stream::BuildMesh() {
    size_t pointCount = 0;
    // One extra point per list allows for the spout position; the total is an upper bound used
    // only for reserving.
    for (const ParticleList& list : streams) pointCount += list.size() + 1;
    const size_t vertexCount = pointCount * StreamTube::RingVertices;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<int> indices;
    vertices.reserve(vertexCount);
    normals.reserve(vertexCount);
    indices.reserve(vertexCount * 6 + 6);
    const Engine::Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    bool isFirst = true;
    for (const ParticleList& list : streams) {
        const std::vector<Vector3> points = GetStreamPoints(list, isFirst);
        StreamTube::Append(points, Radius, isFirst, toLocal, circle, vertices, normals, indices);
        isFirst = false;
    }
    if (!mesh) return;
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(indices);
}
