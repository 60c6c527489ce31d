// The liquid falling from a pitcher's spout: one particle a frame joins the attached stream while the pitcher
// pours; where the liquid reaches the drink's height the stream is cut, the drink is painted there and the level's
// key is looked for above it; the particles are wrapped in a tube mesh each frame. When the pour stops, the rest
// falls on as a detached piece until it has landed. Allocation-free once its lists have reached their size.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/MilkParticle.h"

class CoffeeSurfaceController;

class LiquidStream : public Engine::SceneComponent {
public:
    using ParticleList = std::vector<MilkParticle>;

    // Length of the paint ray and of the key ray, world units.
    static constexpr float RaycastDistance = 15.0f;
    // The key ray starts this much higher than the paint ray.
    static constexpr float KeyRayRaise = 5.0f;
    static constexpr int RingVertices = 10;
    // Particles of one list kept without growing; a longer stream grows the lists once.
    static constexpr int ListCapacity = 16;

    LiquidStream() = default;
    // A stream's particles, mesh and material copy are its own.
    LiquidStream(const LiquidStream&) = delete;

    // ---- Set on the template.
    Engine::Ref<Engine::MeshFilter> mFilter;
    Engine::Ref<Engine::MeshRenderer> _rend;
    float radius = 0.1f;  // tube radius, world units

    // The drink the stream falls into; set by the pitcher at its initialisation.
    void Initialize(const Engine::Ref<CoffeeSurfaceController>& surface) { coffeeSurfaceController = surface; }

    // A new particle at the spout (world position) joins the attached stream; once per pouring frame.
    void MakeStream(Engine::Vector3 position);
    // "_MainColor" of the stream's own material.
    void SetColor(Engine::Color color);
    // The attached stream, when it holds a particle, becomes a detached piece; a fresh attached stream begins.
    void StopStream();
    // The points of one tube into the reused point list: the attached stream (isFirst) starts at the last spout
    // position and has none while it holds a single particle; a detached piece is its particles only.
    std::span<const Engine::Vector3> GetStreamPoints(const ParticleList& list, bool isFirst);
    float Radius() const { return radius; }

    // The attached stream first, then the detached pieces; in each list the newest particle first.
    const std::vector<ParticleList>& Streams() const { return streams; }
    std::optional<Engine::Vector3> LastSpawnPoint() const { return lastSpawnPoint; }
    Engine::Ref<Engine::Mesh> StreamMesh() const { return mesh; }

protected:
    // Its own copy of the renderer's material, its mesh, its list storage, the first (empty) attached stream and
    // the ring of directions.
    void Awake() override;
    // Landing, painting, the key, the mesh, and the detaching after a frame without a pour.
    void Update() override;
    // Every particle falls one step.
    void LateUpdate() override;

private:
    ParticleList TakeList();
    void Land(float surfaceHeight);
    void CastRays(Engine::Vector3 target) const;
    void BuildMesh();

    Engine::Ref<CoffeeSurfaceController> coffeeSurfaceController;
    std::vector<ParticleList> streams;
    std::vector<int> deadStreams;  // indexes into streams of the lists finished this frame
    std::vector<ParticleList> stackBufferMilkParticleLists;
    std::vector<Engine::Vector3> points;
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector3> normals;
    std::vector<int> indices;
    std::vector<Engine::Vector3> circle;
    std::optional<Engine::Vector3> lastSpawnPoint;
    std::optional<Engine::Vector3> milkTargetPoint;
    bool streamEnabled = false;
    Engine::Ref<Engine::Mesh> mesh;
    Engine::Ref<Engine::Material> material;
};
