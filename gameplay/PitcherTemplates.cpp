// Building the pitchers.
#include "gameplay/PitcherTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/CupEffectTemplates.h"
#include "gameplay/LiquidStream.h"
#include "gameplay/MilkCup.h"
#include "gameplay/PitcherAnimationController.h"
#include "gameplay/PitcherChocolatePressingAnimationController.h"
#include "gameplay/PitcherController.h"
#include "gameplay/PitcherMoveController.h"
#include "gameplay/PitcherMoveUpController.h"
#include "gameplay/PropParts.h"
#include "gameplay/SteamController.h"
#include "gameplay/shaders/PitcherShaders.h"

namespace PitcherTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// The model's own frame is upright at the resting tilt: it is turned back by the resting angle's 45 degrees.
constexpr float kUprightCompensation = 45.0f;
// Where the stream leaves the spout, in the model's frame; the rotation point sits just above it.
const Vector3 kSpout(0.0f, -0.1f, -0.35f);

// Each call creates its own material, so recolouring one does not affect another built here.
Ref<Engine::Material> LiquidMaterial(Color colour) {
    auto material = Engine::Object::Create<Engine::Material>(Engine::Shader::Find(PitcherShaders::PitcherLiquid));
    material->SetColor("_FluidsColor", colour);
    return material;
}

// A disc facing up, of the liquid's colour, at the liquid level node.
Ref<Engine::MeshRenderer> LiquidSurface(const Ref<GameObject>& level, float radius) {
    auto surface = PropParts::MeshChild(level, "Milk_surface", Engine::MeshPrimitives::Disc(2, 24, radius),
                                        LiquidMaterial(Color(0.98f, 0.95f, 0.9f, 1.0f)));
    surface->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    return surface;
}

void BuildBubbles(PitcherController& pitcher, const Ref<GameObject>& root) {
    auto bubbles = PropParts::Child(root, "Bubbles");
    bubbles->transform()->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));  // the emit axis up
    auto system = bubbles->AddComponent<Engine::ParticleSystem>();
    bubbles->AddComponent<Engine::ParticleSystemRenderer>();
    auto& main = system->main();
    // The system stays silent when the pitcher is activated; it has to be started by code.
    main.playOnAwake = false;
    main.duration = 1.0f;
    main.startLifetime = Engine::MinMaxCurve(0.25f, 0.5f);
    main.startSpeed = Engine::MinMaxCurve(0.4f, 1.1f);
    main.startSize = Engine::MinMaxCurve(0.08f, 0.2f);
    main.maxParticles = 60;
    // Bubbles already emitted stay where they are in the world when the pitcher moves on.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // With lifetimes of at most 0.5 seconds, 45 a second keeps about 22 bubbles alive, well below
    // the limit of 60.
    system->emission().rateOverTime = 45.0f;
    system->shape().shapeType = Engine::ParticleSystemShapeType::Cone;
    system->shape().angle = 60.0f;
    system->shape().radius = 0.2f;
    system->colorOverLifetime().enabled = true;
    system->colorOverLifetime().color = CupEffectTemplates::FadeInOut(0.9f);
    // A fixed seed makes the random sizes, speeds and lifetimes repeat from run to run.
    system->SetRandomSeed(23);
    // The controller gets both the object and its particle system; ApplyLiquidColours later
    // reaches the bubbles' renderer through the system to tint them.
    pitcher._bubbles = bubbles;
    pitcher._bubblesPS = system;
}

void BuildSteam(PitcherController& pitcher, const Ref<GameObject>& root) {
    auto steamObject = PropParts::Child(root, "Steam");
    // As with the bubbles, the turn by -90 degrees about x points the emit axis up.
    steamObject->transform()->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
    auto system = steamObject->AddComponent<Engine::ParticleSystem>();
    steamObject->AddComponent<Engine::ParticleSystemRenderer>();
    auto& main = system->main();
    main.playOnAwake = false;
    main.startLifetime = Engine::MinMaxCurve(0.8f, 1.4f);
    main.startSpeed = Engine::MinMaxCurve(0.6f, 1.2f);
    main.startSize = Engine::MinMaxCurve(0.4f, 0.8f);
    main.maxParticles = 40;
    // Puffs are left behind in the world instead of being dragged along with the pitcher.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    system->emission().enabled = false;  // puffs only, on the steam controller's beat
    system->shape().angle = 12.0f;
    system->shape().radius = 0.3f;
    system->colorOverLifetime().enabled = true;
    system->colorOverLifetime().color = CupEffectTemplates::FadeInOut(0.3f);
    system->SetRandomSeed(29);
    auto steam = steamObject->AddComponent<SteamController>();
    // The steam controller is given its particle system here, while the pitcher's root is still
    // inactive.
    steam->_particle = system;
    pitcher._steam = steam;
}

void BuildStream(PitcherController& pitcher, const Ref<GameObject>& root) {
    auto streamObject = PropParts::Child(root, "Stream");
    // No mesh is assigned here; the filter and renderer are handed to the LiquidStream below,
    // which sits on the same object.
    auto filter = streamObject->AddComponent<Engine::MeshFilter>();
    auto renderer = streamObject->AddComponent<Engine::MeshRenderer>();
    // White is only the starting colour: ApplyLiquidColours sets the stream's colour when the
    // pitcher changes its liquid.
    renderer->SetSharedMaterial(PropParts::LitMaterial(Color::white, Color(0.62f, 0.6f, 0.58f, 1.0f), 0.35f));
    auto stream = streamObject->AddComponent<LiquidStream>();
    stream->mFilter = filter;
    stream->_rend = renderer;
    stream->radius = 0.1f;
    pitcher._stream = stream;
}

// The pieces a model adds: its meshes under the model node, its liquid level and liquid surface.
struct ModelParts {
    // May be left null by a model; Build then passes null on, and the height controller skips its
    // level update.
    Ref<GameObject> milkLevel;
    Ref<Engine::MeshRenderer> liquidSurface;
};
using ModelBuilder = std::function<ModelParts(const Ref<GameObject>& model)>;

// Builds the skeleton that both pitchers share and lets buildModel fill in the visible parts. The
// nodes nest as root, rotation point, rotation root, animation root and model, so the slope, the
// animations and the model's fixed turn each have their own transform and do not overwrite one
// another.
Ref<GameObject> Build(const char* name, const ModelBuilder& buildModel) {
    auto root = GameObject::Create(name);
    // The root stays inactive while components are added and references filled in, and is switched
    // on as the last step, when all of them are in place.
    root->SetActive(false);
    // The move controller first, so a frame's drag has moved the pitcher before it places its aim and pours.
    root->AddComponent<PitcherMoveController>();
    auto pitcher = root->AddComponent<PitcherController>();
    auto animation = root->AddComponent<PitcherAnimationController>();
    auto moveUp = root->AddComponent<PitcherMoveUpController>();

    // The pitcher tilts about this node, and everything that has to tilt with it hangs below; the
    // root itself stays level.
    auto rotationPoint = PropParts::Child(root, "Cup_rotation_point", Vector3(0.0f, RotationPointHeight, 0.0f));
    auto rotationRoot = PropParts::Child(rotationPoint, "Rotation_root");
    auto animationRoot = PropParts::Child(rotationRoot, "Animation_root");
    auto model = PropParts::Child(animationRoot, "Model");
    model->transform()->SetLocalEulerAngles(Vector3(kUprightCompensation, 0.0f, 0.0f));
    auto cup = model->AddComponent<MilkCup>();
    cup->PourAngle = 275.0f;
    cup->AngleDelta = -40.0f;
    // A child of the model, so the point follows the tilt. ShowNearestMaskPoint starts its
    // downward ray here.
    auto spout = PropParts::Child(model, "Pouring_point", kSpout);
    cup->PouringPoint = spout->transform();
    cup->PouringVisualRoot = spout->transform();
    // This has to come after the model is attached to its parents, because TubeModel climbs from
    // it to the root to add a component there.
    const ModelParts parts = buildModel(model);

    pitcher->_cupModel = cup;
    pitcher->_cupRotationPoint = rotationPoint->transform();
    pitcher->milkSurfaceRenderer = parts.liquidSurface;
    // The aim hangs on the root and not on the model, so it stays level while the cup tilts.
    auto aim =
        PropParts::MeshChild(root, "Aim", Engine::MeshPrimitives::Disc(1, 16, 0.3f),
                             PropParts::LitMaterial(Color(1.0f, 0.5f, 0.3f, 1.0f), Color(0.5f, 0.2f, 0.1f, 1.0f)));
    pitcher->_aim = aim->gameObject();
    // The stream, bubbles and steam are children of the root for the same reason: the cup's tilt
    // does not turn them.
    BuildStream(*pitcher, root);
    BuildBubbles(*pitcher, root);
    BuildSteam(*pitcher, root);

    animation->animationRoot = animationRoot->transform();
    animation->rotationRoot = rotationRoot->transform();
    animation->milkLevelRoot = parts.milkLevel ? parts.milkLevel->transform() : nullptr;
    // Both controllers share one level node, so the height sent to the liquid's material follows
    // whatever the animation does to that node.
    moveUp->_milkLevelPoint = animation->milkLevelRoot;

    // Activation comes last, once the references above are set, so components starting up now find
    // their fields filled.
    root->SetActive(true);
    return root;
}

// A steel jug: the body behind and below the spout, the handle at its back.
ModelParts JugModel(const Ref<GameObject>& model) {
    auto steel = PropParts::LitMaterial(Color(0.8f, 0.82f, 0.86f, 1.0f), Color(0.36f, 0.38f, 0.45f, 1.0f), 0.7f);
    // The handle and the liquid level are placed relative to this point, so moving the body takes
    // them along.
    const Vector3 body(0.0f, -1.7f, 1.15f);
    PropParts::MeshChild(model, "Body", Engine::MeshPrimitives::Cylinder(1.35f, 1.15f, 3.0f, 32, false, true), steel,
                         body);
    auto lip =
        PropParts::MeshChild(model, "Spout", Engine::MeshPrimitives::Cylinder(0.42f, 0.16f, 0.7f, 16, false, false),
                             steel, Vector3(0.0f, -0.35f, -0.05f));
    lip->transform()->SetLocalEulerAngles(Vector3(-60.0f, 0.0f, 0.0f));
    PropParts::MeshChild(model, "Handle", Engine::MeshPrimitives::Capsule(0.22f, 2.4f, 12, 3), steel,
                         body + Vector3(0.0f, 0.1f, 1.75f));
    ModelParts parts;
    // This puts the level at (0, -0.65, 1.15) in the model's frame, since -1.7 + 1.05 = -0.65.
    parts.milkLevel = PropParts::Child(model, "Milk_level", body + Vector3(0.0f, 1.05f, 0.0f));
    // The disc's radius of 1.1 is smaller than both the 1.35 and the 1.15 given for the body,
    // which keeps its edge inside the wall.
    parts.liquidSurface = LiquidSurface(parts.milkLevel, 1.1f);
    return parts;
}

// A soft tube standing below its nozzle; blend shape 0 pinches its middle.
Ref<Engine::Mesh> SqueezableTube() {
    auto tube = Engine::MeshPrimitives::Capsule(0.75f, 3.4f, 20, 4);
    const auto& positions = tube->vertices();
    // The blend shape needs one offset for each vertex, in the same order, so the array takes its
    // size from the mesh.
    std::vector<Vector3> squeeze(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 p = positions[i];
        // Most in the middle, nothing at the ends.
        const float weight = std::max(0.0f, 1.0f - std::fabs(p.y) / 1.7f);
        // These are offsets from the resting vertex, not new positions. In the middle, x = 0.75
        // gets -0.3375 and ends at 0.4125, or 55 percent of its width. The y offset is 0, so the
        // tube keeps its length.
        squeeze[i] = Vector3(-p.x * 0.45f * weight, 0.0f, -p.z * 0.45f * weight);
    }
    // The offsets apply in full at a blend weight of 100; lower weights give a proportionally
    // weaker pinch.
    tube->AddBlendShapeFrame("Squeeze", 100.0f, squeeze);
    return tube;
}

ModelParts TubeModel(const Ref<GameObject>& model) {
    auto wrapper = PropParts::LitMaterial(Color(0.55f, 0.27f, 0.16f, 1.0f), Color(0.26f, 0.12f, 0.08f, 1.0f), 0.45f);
    auto cap = PropParts::LitMaterial(Color(0.95f, 0.92f, 0.86f, 1.0f), Color(0.5f, 0.48f, 0.46f, 1.0f), 0.3f);
    auto tubeObject = PropParts::Child(model, "Tube", Vector3(0.0f, -2.3f, 0.35f));
    // A skinned renderer is used here, unlike for the jug's parts, because the squeeze is driven
    // through a blend shape.
    auto skinned = tubeObject->AddComponent<Engine::SkinnedMeshRenderer>();
    skinned->SetSharedMesh(SqueezableTube());
    skinned->SetSharedMaterial(wrapper);
    PropParts::MeshChild(model, "Nozzle", Engine::MeshPrimitives::Cylinder(0.45f, 0.14f, 0.55f, 16, true, false), cap,
                         Vector3(0.0f, -0.35f, 0.1f));
    if (auto root = model->transform()->root()) {
        // The press controller goes on the pitcher's root, beside the other controllers, and only
        // the tube gets one. It is handed the renderer whose mesh carries the squeeze shape.
        auto press = root->gameObject()->AddComponent<PitcherChocolatePressingAnimationController>();
        press->skinnedMeshRenderer = skinned;
    }
    ModelParts parts;
    // The level sits just below the nozzle, and its disc of radius 0.4 is narrower than the tube's
    // 0.75.
    parts.milkLevel = PropParts::Child(model, "Milk_level", Vector3(0.0f, -0.62f, 0.1f));
    parts.liquidSurface = LiquidSurface(parts.milkLevel, 0.4f);
    return parts;
}

}  // namespace

// Both builders return an already active pitcher made from the same skeleton; only the name and
// the model function differ.
Ref<GameObject> BuildDefault() { return Build("Pitcher_Default", JugModel); }

Ref<GameObject> BuildChocolateTube() { return Build("Pitcher_ChocolateTube", TubeModel); }

}  // namespace PitcherTemplates
