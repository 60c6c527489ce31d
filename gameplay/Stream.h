// The earlier pouring pipeline's stream: LiquidStream's twin for the earlier painter. Its particles fall one step
// per physics step; where they reach the drink the stream is cut and the paint ray (10 units) reports the spot to
// the CoffeeEffectController; there is no key ray. Finished pieces are dropped, new lists and mesh arrays made as
// needed.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/MilkParticle.h"

class CoffeeEffectController;

class Stream : public Engine::SceneComponent {
public:
    using ParticleList = std::vector<MilkParticle>;

    static constexpr float RaycastDistance = 10.0f;

    Stream() = default;
    Stream(const Stream&) = delete;

    // ---- Set in the editor.
    Engine::Ref<CoffeeEffectController> _coffee;
    Engine::Ref<Engine::MeshFilter> mFilter;
    Engine::Ref<Engine::MeshRenderer> _rend;
    float Radius = 0.1f;  // tube radius, world units

    // A new particle at the spout joins the attached stream; once per pouring frame.
    void MakeStream(Engine::Vector3 position);
    // "_MainColor" of the stream's own material.
    void SetColor(Engine::Color color);
    // The attached stream, when it holds a particle, becomes a detached piece.
    void StopStream();
    // The attached stream (isFirst) starts at the last spout position and has no points while it holds one
    // particle; a detached piece is its particles only.
    std::vector<Engine::Vector3> GetStreamPoints(const ParticleList& list, bool isFirst) const;

    const std::vector<ParticleList>& Streams() const { return streams; }
    Engine::Vector3 LastSpawnPoint() const { return lastSpawnPoint; }
    Engine::Ref<Engine::Mesh> StreamMesh() const { return mesh; }

protected:
    void Awake() override;
    // Every particle falls one step.
    void FixedUpdate() override;
    // Landing, the paint ray, the mesh, and the detaching after a frame without a pour.
    void Update() override;

private:
    void Land(float surfaceHeight);
    void BuildMesh();

    std::vector<ParticleList> streams;
    std::optional<Engine::Vector3> milkTargetPoint;
    Engine::Vector3 lastSpawnPoint = Engine::Vector3::zero;
    bool streamEnabled = false;
    std::vector<Engine::Vector3> circle;
    Engine::Ref<Engine::Mesh> mesh;
    Engine::Ref<Engine::Material> material;
};
