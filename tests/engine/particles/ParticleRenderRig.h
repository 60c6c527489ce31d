// Shared arrangements of the particle drawing tests: a clean render world, a camera and particle systems whose
// particles are placed by hand (no emission, no movement), so each picture shows exactly the particles set.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleUnlitKernel.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace ParticleTests {

// An orthographic camera at (0, 0, -10) looking down +z, showing -size..size on both axes, clearing to opaque
// black.
inline Engine::Ref<Engine::Camera> OrthoCamera(int width, int height, float size, int depthBits = 24) {
    auto object = Engine::GameObject::Create("Camera");
    object->transform()->SetPosition(Engine::Vector3(0, 0, -10));
    auto camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0, 0, 0, 1));
    camera->SetTargetTexture(Engine::Object::Create<Engine::RenderTexture>(width, height, depthBits));
    return camera;
}

// A particle that stays where it is put, halfway through a lifetime of 10 s unless aged otherwise.
inline Engine::Particle At(Engine::Vector3 position, float size, Engine::Color color, float age = 5.0f) {
    Engine::Particle particle;
    particle.position = position;
    particle.startSize = size;
    particle.startColor = color;
    particle.startLifetime = 10.0f;
    particle.remainingLifetime = 10.0f - age;
    return particle;
}

// A particle system with a renderer that neither emits nor plays by itself, simulating in world space, holding
// the given particles; configure runs before it awakes.
inline Engine::Ref<Engine::ParticleSystem> Particles(const std::vector<Engine::Particle>& particles,
                                                     const std::function<void(Engine::ParticleSystem&)>& configure = {},
                                                     std::string name = "Fx") {
    Engine::Ref<Engine::ParticleSystem> system;
    {
        Engine::World::ConstructionScope building;
        auto object = Engine::GameObject::Create(std::move(name));
        system = object->AddComponent<Engine::ParticleSystem>();
        object->AddComponent<Engine::ParticleSystemRenderer>();
        system->main().playOnAwake = false;
        system->main().simulationSpace = Engine::ParticleSystemSimulationSpace::World;
        system->emission().enabled = false;
        system->shape().enabled = false;
        if (configure) configure(*system);
    }
    system->SetParticles(particles);
    return system;
}

inline Engine::Ref<Engine::ParticleSystemRenderer> RendererOf(const Engine::Ref<Engine::ParticleSystem>& system) {
    return system->GetComponent<Engine::ParticleSystemRenderer>();
}

// The particle shader with no texture: every quad is a solid square of its colour x "_MainColor".
inline Engine::Ref<Engine::Material> SolidParticleMaterial(Engine::Color tint = Engine::Color::white) {
    auto material = Engine::Object::Create<Engine::Material>(Engine::ParticleUnlitKernel::SharedShader());
    material->SetColor("_MainColor", tint);
    return material;
}

inline Engine::Color32 PixelAt(const Engine::RenderTexture& texture, int x, int y) {
    const auto bytes = texture.colorBuffer();
    const size_t i = (static_cast<size_t>(y) * texture.width() + x) * 4;
    return Engine::Color32(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
}

// The channels as numbers, so failures print them.
inline std::array<int, 4> Channels(Engine::Color32 c) { return {c.r, c.g, c.b, c.a}; }

// Renders and answers the pixel at (x, y).
inline std::array<int, 4> RenderedAt(const Engine::Ref<Engine::Camera>& camera, int x, int y) {
    camera->Render();
    return Channels(PixelAt(*camera->targetTexture(), x, y));
}

}  // namespace ParticleTests
