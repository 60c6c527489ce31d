// Building the steam and the shine.
#include "gameplay/CupEffectTemplates.h"

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/Gradient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace CupEffectTemplates {

using Engine::Color;

// Both colour keys are white, so only alpha changes. With a peak of 0.22 and a particle living 2
// s, alpha climbs from 0 to 0.22 at 0.6 s and is back at 0 at 2 s.
Engine::Gradient FadeInOut(float peak) {
    Engine::Gradient gradient;
    const std::array<Engine::GradientColorKey, 2> colors = {Engine::GradientColorKey(Color::white, 0.0f),
                                                            Engine::GradientColorKey(Color::white, 1.0f)};
    const std::array<Engine::GradientAlphaKey, 3> alphas = {Engine::GradientAlphaKey(0.0f, 0.0f),
                                                            Engine::GradientAlphaKey(peak, 0.3f),
                                                            Engine::GradientAlphaKey(0.0f, 1.0f)};
    gradient.SetKeys(colors, alphas);
    return gradient;
}

// The emitter sits on a child so that its tilt leaves the root unrotated; whoever needs the
// particle system has to search the children, as CupSteamController does.
Engine::Ref<Engine::GameObject> BuildSteam() {
    auto root = Engine::GameObject::Create("FX_Coffee_steam");
    // Kept inactive until every setting is in place, so the system is switched on with its final
    // values.
    root->SetActive(false);
    auto emitter = Engine::GameObject::Create("Steam");
    emitter->transform()->SetParent(root->transform(), false);
    emitter->transform()->SetLocalEulerAngles(Engine::Vector3(-90.0f, 0.0f, 0.0f));  // +z, the emit axis, up
    auto steam = emitter->AddComponent<Engine::ParticleSystem>();
    emitter->AddComponent<Engine::ParticleSystemRenderer>();
    auto& main = steam->main();
    main.duration = 4.0f;
    main.startLifetime = Engine::MinMaxCurve(2.0f, 3.0f);
    main.startSpeed = Engine::MinMaxCurve(0.8f, 1.4f);
    main.startSize = Engine::MinMaxCurve(1.6f, 2.6f);
    main.startColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // At 5 particles a second living at most 3 s, about 15 are alive at once, well under this
    // limit.
    main.maxParticles = 40;
    // In world space the wisps already released stay where they are when the cup moves.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    steam->emission().rateOverTime = 5.0f;
    steam->shape().shapeType = Engine::ParticleSystemShapeType::Cone;
    steam->shape().angle = 8.0f;
    steam->shape().radius = 2.5f;
    steam->colorOverLifetime().enabled = true;
    steam->colorOverLifetime().color = FadeInOut(0.22f);
    steam->SetRandomSeed(11);
    root->SetActive(true);
    return root;
}

// Here the particle system sits on the root itself and waits for a Play call, which
// PlayResultAnimation makes.
Engine::Ref<Engine::GameObject> BuildShine() {
    auto root = Engine::GameObject::Create("VFX_Shine_00");
    root->SetActive(false);
    auto shine = root->AddComponent<Engine::ParticleSystem>();
    root->AddComponent<Engine::ParticleSystemRenderer>();
    auto& main = shine->main();
    main.duration = 0.4f;
    main.loop = false;
    // Without this the activation at the end of the function could set off the burst before the
    // result animation asks for it.
    main.playOnAwake = false;
    main.startLifetime = Engine::MinMaxCurve(0.6f, 1.1f);
    main.startSpeed = Engine::MinMaxCurve(5.0f, 9.0f);
    main.startSize = Engine::MinMaxCurve(0.4f, 0.9f);
    main.startColor = Engine::MinMaxGradient(Color(1.0f, 0.95f, 0.7f, 1.0f), Color(1.0f, 0.8f, 0.45f, 1.0f));
    main.maxParticles = 60;
    main.gravityModifier = 0.6f;
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // 120 a second for 0.4 s gives about 48 sparks, within the limit of 60. The last one is gone
    // by 0.4 + 1.1 = 1.5 s.
    shine->emission().rateOverTime = 120.0f;
    shine->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    shine->shape().radius = 1.5f;
    shine->colorOverLifetime().enabled = true;
    shine->colorOverLifetime().color = FadeInOut(1.0f);
    shine->SetRandomSeed(7);
    root->SetActive(true);
    return root;
}

}  // namespace CupEffectTemplates
