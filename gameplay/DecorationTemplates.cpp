// Building the decorator and the cinnamon.
#include "gameplay/DecorationTemplates.h"

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/MeshPrimitives.h"
#include "gameplay/CoffeeDecorator.h"
#include "gameplay/DecorationObjectSprinkle.h"
#include "gameplay/FinalJar.h"
#include "gameplay/PropParts.h"

namespace DecorationTemplates {

namespace {

using Engine::Color;
using Engine::Vector3;

}  // namespace

Engine::Ref<Engine::GameObject> BuildDecorator() {
    auto root = Engine::GameObject::Create("Coffee_decorator");
    root->SetActive(false);
    auto decorator = root->AddComponent<CoffeeDecorator>();

    auto jarRoot = PropParts::Child(root, "JarRoot", Vector3(0.0f, JarRootHeight, 0.0f));
    auto moving = PropParts::Child(jarRoot, "Jar");
    // A shaker held upside down: a pale glass body, a tin cap with its holes towards the drink.
    auto glass = PropParts::LitMaterial(Color(0.86f, 0.92f, 0.95f, 1.0f), Color(0.45f, 0.55f, 0.62f, 1.0f), 0.6f);
    auto tin = PropParts::LitMaterial(Color(0.78f, 0.52f, 0.3f, 1.0f), Color(0.36f, 0.22f, 0.14f, 1.0f), 0.5f);
    PropParts::MeshChild(moving, "Body", Engine::MeshPrimitives::Cylinder(1.1f, 1.25f, 3.0f, 32), glass,
                         Vector3(0.0f, 1.7f, 0.0f));
    PropParts::MeshChild(moving, "Cap", Engine::MeshPrimitives::Cylinder(1.0f, 1.2f, 0.7f, 32), tin,
                         Vector3(0.0f, -0.1f, 0.0f));

    auto jar = jarRoot->AddComponent<FinalJar>();
    jar->movingObject = moving->transform();
    // Down firmly, with a little bounce at the bottom.
    jar->pressCurve = Engine::AnimationCurve(std::vector<Engine::Keyframe>{{0.0f, 0.0f}, {0.7f, 1.06f}, {1.0f, 1.0f}});
    jar->movementDuration = 0.6f;
    decorator->jar = jar;
    root->SetActive(true);
    return root;
}

Engine::Ref<Engine::GameObject> BuildCinnamon() {
    auto root = Engine::GameObject::Create("Sprinkle_Cinnamon");
    root->SetActive(false);
    auto emitter = PropParts::Child(root, "Specks", Vector3(0.0f, CinnamonHeight, 0.0f));
    emitter->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));  // +z, the emit axis, down
    auto specks = emitter->AddComponent<Engine::ParticleSystem>();
    emitter->AddComponent<Engine::ParticleSystemRenderer>();
    auto& main = specks->main();
    main.duration = 1.0f;
    main.playOnAwake = false;
    // Specks stay on the drink until the customer has it.
    main.startLifetime = 120.0f;
    // A steady fall without gravity, so every speck reaches the drink within the short decoration phase.
    main.startSpeed = Engine::MinMaxCurve(3.5f, 6.0f);
    main.startSize = Engine::MinMaxCurve(0.14f, 0.3f);
    main.startColor = Engine::MinMaxGradient(Color(0.42f, 0.22f, 0.1f, 1.0f), Color(0.62f, 0.36f, 0.18f, 1.0f));
    main.maxParticles = 600;
    specks->emission().rateOverTime = 150.0f;
    specks->shape().shapeType = Engine::ParticleSystemShapeType::Cone;
    specks->shape().angle = 22.0f;
    specks->shape().radius = 0.8f;
    auto& collision = specks->collision();
    collision.enabled = true;
    collision.bounce = 0.0f;
    collision.dampen = 1.0f;
    collision.lifetimeLoss = 0.0f;
    specks->SetRandomSeed(5);

    auto sprinkle = root->AddComponent<DecorationObjectSprinkle>();
    sprinkle->decorParticleSystem = specks;
    root->SetActive(true);
    return root;
}

}  // namespace DecorationTemplates
