// Building the effect templates: particle systems for the engine's particle renderer.
#include "game/presentation/VfxTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/LayerMask.h"
#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "game/presentation/Vfx.h"
#include "game/presentation/VfxShines.h"
#include "game/presentation/VfxUiSize.h"

namespace VfxTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MinMaxCurve;
using Engine::MinMaxGradient;
using Engine::ParticleSystem;
using Engine::Ref;
using Engine::Vector3;

// Confetti makes one particle system per entry, so the length of this array also sets the total: 4
// x 28 = 112 pieces in a sphere burst, 4 x 22 = 88 in a fountain.
const std::array<Color, 4> kConfetti = {Color(1.0f, 0.36f, 0.55f, 1.0f), Color(1.0f, 0.82f, 0.2f, 1.0f),
                                        Color(0.2f, 0.8f, 0.75f, 1.0f), Color(0.55f, 0.4f, 1.0f, 1.0f)};

// Full at birth, holding most of the life, gone at its end.
Engine::Gradient FadeOut(Color color, float holdUntil = 0.7f) {
    // The single colour key keeps the colour constant while only alpha changes. With the default
    // 0.7, a piece living 2 seconds stays opaque for 1.4 seconds and fades during the last 0.6.
    // holdUntil belongs between 0 and 1, so that the keys stay in time order.
    Engine::Gradient gradient;
    const std::array<Engine::GradientColorKey, 1> colors = {Engine::GradientColorKey(color, 0.0f)};
    const std::array<Engine::GradientAlphaKey, 3> alphas = {Engine::GradientAlphaKey(1.0f, 0.0f),
                                                            Engine::GradientAlphaKey(1.0f, holdUntil),
                                                            Engine::GradientAlphaKey(0.0f, 1.0f)};
    gradient.SetKeys(colors, alphas);
    return gradient;
}

// Faded in and out around a plateau of alpha.
Engine::Gradient SoftInOut(float alpha) {
    Engine::Gradient gradient;
    const std::array<Engine::GradientColorKey, 1> colors = {Engine::GradientColorKey(Color::white, 0.0f)};
    // The plateau sags a little: for alpha 0.35 the keys are 0 at birth, 0.35 at 20% of the life,
    // 0.245 at 60% and 0 at the end. A puff living 3 seconds is thus at its densest after 0.6
    // seconds.
    const std::array<Engine::GradientAlphaKey, 4> alphas = {
        Engine::GradientAlphaKey(0.0f, 0.0f), Engine::GradientAlphaKey(alpha, 0.2f),
        Engine::GradientAlphaKey(alpha * 0.7f, 0.6f), Engine::GradientAlphaKey(0.0f, 1.0f)};
    gradient.SetKeys(colors, alphas);
    return gradient;
}

Ref<ParticleSystem> AddSystem(const Ref<GameObject>& root, const std::string& name) {
    auto object = GameObject::Create(name);
    // The layer is read once, here, so a root that needs another layer must get it before its
    // systems are added, as Confetti does for the interface.
    object->SetLayer(root->layer());
    // The world placement is not kept, so the system takes the root's place and scale.
    object->transform()->SetParent(root->transform(), false);
    auto system = object->AddComponent<ParticleSystem>();
    object->AddComponent<Engine::ParticleSystemRenderer>();
    return system;
}

// All at once: a cycle so short that its rate gives count particles, not repeated.
void Burst(ParticleSystem& system, int count) {
    auto& main = system.main();
    main.loop = false;
    main.duration = 0.05f;
    // The rate is derived from the duration, so the duration must be set first. For 28 particles
    // it is 28 / 0.05 = 560 per second, over a single cycle of 0.05 seconds.
    system.emission().rateOverTime = static_cast<float>(count) / main.duration;
}

// A burst of square confetti in the four colours, one system each. Interface effects move in canvas units in the
// canvas plane; world ones in world units.
Ref<GameObject> Confetti(const std::string& name, bool onInterface, bool fountain) {
    auto root = GameObject::Create(name);
    root->AddComponent<Vfx>();
    if (onInterface) {
        // Seen by the interface camera, which draws the canvas it stands under.
        root->SetLayer(Engine::LayerMask::NameToLayer("UI"));
        // Rescales the start sizes when the effect starts, which is why the interface sizes below
        // can be given in canvas units.
        root->AddComponent<VfxUiSize>();
        // Flat in the canvas plane: nothing flies out towards the camera.
        root->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 0.001f));
    }
    const float unit = onInterface ? 100.0f : 1.0f;  // canvas units per world-effect unit
    for (size_t i = 0; i < kConfetti.size(); ++i) {
        auto system = AddSystem(root, "Confetti" + std::to_string(i));
        auto& main = system->main();
        main.startLifetime = MinMaxCurve(1.4f, 2.2f);
        // On the interface the fountain throws at 600 to 900 canvas units per second and the
        // sphere at 250 to 550; the world sphere uses 2.5 to 5.5 world units.
        main.startSpeed = fountain ? MinMaxCurve(6.0f * unit, 9.0f * unit) : MinMaxCurve(2.5f * unit, 5.5f * unit);
        // Sizes do not go through unit; the two ranges are chosen separately, 16 to 30 canvas
        // units against 0.06 to 0.12 world units.
        main.startSize = onInterface ? MinMaxCurve(16.0f, 30.0f) : MinMaxCurve(0.06f, 0.12f);
        main.startColor = kConfetti[i];
        // Interface speeds are 100 times the world ones, so the pull has to be far larger too, or
        // the pieces would hardly bend downwards.
        main.gravityModifier = onInterface ? 90.0f : 0.5f;
        // Local simulation keeps interface pieces moving with the effect and its flattened root,
        // while world simulation leaves pieces where they were thrown if the effect moves.
        main.simulationSpace =
            onInterface ? Engine::ParticleSystemSimulationSpace::Local : Engine::ParticleSystemSimulationSpace::World;
        // The seeds come out as 17, 48, 79 and 110. Different seeds keep the four colours from
        // flying in the same pattern, and fixed ones make the burst repeatable.
        system->SetRandomSeed(17u + static_cast<uint32_t>(i) * 31u);
        Burst(*system, fountain ? 22 : 28);
        auto& shape = system->shape();
        if (fountain) {
            shape.shapeType = Engine::ParticleSystemShapeType::Cone;
            shape.angle = 35.0f;
            shape.radius = 0.3f * unit;
            // The cone's axis (+z) turned up.
            system->transform()->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
        } else {
            shape.shapeType = Engine::ParticleSystemShapeType::Sphere;
            shape.radius = 0.15f * unit;
        }
        system->colorOverLifetime().enabled = true;
        // The colour over lifetime multiplies the start colour, so white leaves each system's
        // confetti colour alone and only the alpha takes effect.
        system->colorOverLifetime().color = FadeOut(Color::white);
    }
    return root;
}

// The flags are onInterface, then fountain: these three are a sphere burst on the canvas, an
// upward fountain on the canvas and a sphere burst in the world. They take no arguments because
// Register passes their addresses.
Ref<GameObject> BuildConfettiUi() { return Confetti("VFX_Confetti_sphere_ui", true, false); }
Ref<GameObject> BuildConfettiNewGallery() { return Confetti("VFX_Confetti_new_gallery_pictures", true, true); }
Ref<GameObject> BuildConfettiKey() { return Confetti("VFX_Confetti_key", false, false); }

// Soft white puffs rising from the drink for as long as the effect lives.
Ref<GameObject> BuildCupSteam() {
    auto root = GameObject::Create("FX_Coffee_steam_in_game");
    root->AddComponent<Vfx>();
    auto system = AddSystem(root, "Steam");
    // Turns the cone's +z axis up, as for the confetti fountain.
    system->transform()->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
    auto& main = system->main();
    // A looping system never ends by itself; the steam stops only when the effect is destroyed, by
    // its timer or by identifier.
    main.loop = true;
    main.startLifetime = MinMaxCurve(2.5f, 3.5f);
    main.startSpeed = MinMaxCurve(0.25f, 0.45f);
    main.startSize = MinMaxCurve(0.35f, 0.6f);
    main.startColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Puffs already released stay where they are in the world when the cup moves, instead of being
    // dragged along with it.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // With lives of 2.5 to 3.5 seconds, about 15 to 21 puffs are in the air at once.
    system->emission().rateOverTime = 6.0f;
    system->shape().shapeType = Engine::ParticleSystemShapeType::Cone;
    system->shape().angle = 10.0f;
    system->shape().radius = 0.25f;
    system->colorOverLifetime().enabled = true;
    system->colorOverLifetime().color = SoftInOut(0.35f);
    system->sizeOverLifetime().enabled = true;
    // The curve multiplies the start size from 1 to 2 over the life, so a puff born at 0.5 ends at
    // 1.0.
    system->sizeOverLifetime().size = MinMaxCurve(1.0f, Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f));
    system->SetRandomSeed(5);
    return root;
}

// Golden glints twinkling around the key; the root keeps turned to the game root.
Ref<GameObject> BuildShinesKey() {
    auto root = GameObject::Create("Vfx_Shines");
    // VfxShines derives from Vfx, so it carries the identifier and timer itself and no plain Vfx
    // is added beside it.
    root->AddComponent<VfxShines>();
    auto system = AddSystem(root, "Shines");
    auto& main = system->main();
    main.loop = true;
    main.startLifetime = MinMaxCurve(0.6f, 1.0f);
    main.startSpeed = MinMaxCurve(0.05f, 0.15f);
    main.startSize = MinMaxCurve(0.06f, 0.16f);
    // Each glint starts with a colour picked between these two, pale and deep gold.
    main.startColor = MinMaxGradient(Color(1.0f, 0.95f, 0.7f, 1.0f), Color(1.0f, 0.8f, 0.3f, 1.0f));
    // With lives of 0.6 to 1 second, roughly 8 to 14 glints show at a time.
    system->emission().rateOverTime = 14.0f;
    system->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    system->shape().radius = 0.35f;
    system->sizeOverLifetime().enabled = true;
    // Size goes from nothing to full at half life and back to nothing, which gives the twinkle; no
    // colour fade is needed because a glint is born and dies at size zero.
    system->sizeOverLifetime().size = MinMaxCurve(
        1.0f, Engine::AnimationCurve(std::vector<Engine::Keyframe>{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
    system->SetRandomSeed(11);
    return root;
}

// A grey-white cloud bursting out and thinning away where a customer appears or leaves.
Ref<GameObject> BuildPoof() {
    auto root = GameObject::Create("Vfx_poof");
    root->AddComponent<Vfx>();
    auto system = AddSystem(root, "Poof");
    auto& main = system->main();
    main.startLifetime = MinMaxCurve(0.5f, 0.9f);
    main.startSpeed = MinMaxCurve(0.6f, 1.4f);
    main.startSize = MinMaxCurve(0.4f, 0.8f);
    main.startColor = MinMaxGradient(Color(0.95f, 0.95f, 0.95f, 0.85f), Color(0.8f, 0.8f, 0.85f, 0.85f));
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // Also turns looping off, which makes the cloud a single puff of 16 particles.
    Burst(*system, 16);
    system->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    system->shape().radius = 0.2f;
    system->colorOverLifetime().enabled = true;
    // Multiplied with the start alpha of 0.85, this holds 0.85 for the first 30% of the life and
    // then thins to 0. A particle living 0.9 seconds begins to fade after 0.27.
    system->colorOverLifetime().color = FadeOut(Color::white, 0.3f);
    system->sizeOverLifetime().enabled = true;
    // A particle born at 0.8 grows to 1.28 while it fades, so the cloud spreads as it thins.
    system->sizeOverLifetime().size = MinMaxCurve(1.0f, Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.6f));
    system->SetRandomSeed(3);
    return root;
}

}  // namespace

// Hands over builder functions, not finished objects. VfxType::None has no builder here, and a new
// kind needs both a path and a line in this list.
void Register() {
    Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::ConfettiUi), &BuildConfettiUi);
    Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::CupSteamInGame), &BuildCupSteam);
    Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::ConfettiKey), &BuildConfettiKey);
    Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::ShinesKey), &BuildShinesKey);
    Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::ConfettiNewGallery), &BuildConfettiNewGallery);
    Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::Poof), &BuildPoof);
}

}  // namespace VfxTemplates
