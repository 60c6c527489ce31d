// Building the drink surface's template.
#include "gameplay/CoffeeSurfaceTemplate.h"

#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "gameplay/CoffeeMaskBlinkController.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "gameplay/CoffeeSurfaceInputManager.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/LayerManager.h"
#include "gameplay/LiquidSoundsController.h"
#include "gameplay/SurfaceBubble.h"
#include "gameplay/SurfaceBubbles.h"

namespace CoffeeSurfaceTemplate {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// Assembles the drink surface in code as an object tree and registers the builders under their
// resource paths. Build creates the root inactive, hangs the mesh, colliders and bubbles below it,
// adds the controllers to the root, links them to each other and only then activates it. Sizes
// derive from one radius, so the parts keep their proportions when the data changes it. The bubble
// is fetched through the resource path that Register binds, so Register has to run before Build.
constexpr std::string_view kBubblePath = "Templates/Coffee/Surface/Coffee_Bubble";

// Both parts become std::string first because string_view has no operator+ for joining;
// "InitBlack" gives "Materials/Coffee/InitBlack".
Ref<Engine::Material> LoadMaterial(std::string_view name) {
    return Engine::Resources::Load<Engine::Material>(std::string("Materials/Coffee/") + std::string(name));
}

// The new object attaches without keeping its world placement, so its local position, rotation and
// scale are taken relative to the parent. A negative layer, the default, leaves the layer
// untouched.
Ref<GameObject> Child(const Ref<GameObject>& parent, std::string name, int layer = -1) {
    auto child = GameObject::Create(std::move(name));
    child->transform()->SetParent(parent->transform(), false);
    if (layer >= 0) child->SetLayer(layer);
    return child;
}

// A flat box collider of the given half-width, for the movers' finger ray.
Ref<GameObject> InputCollider(const Ref<GameObject>& parent, std::string name, float halfWidth) {
    auto object = Child(parent, std::move(name), LayerManager::InputLayer());
    auto box = object->AddComponent<Engine::BoxCollider>();
    // The box wants full side lengths, hence the doubling: a half-width of 1 gives a slab of 2 x
    // 0.05 x 2.
    box->SetSize(Vector3(halfWidth * 2.0f, 0.05f, halfWidth * 2.0f));
    return object;
}

// A small foam bubble: a disc facing up, drawn unlit in the milk's colour.
Ref<GameObject> BuildBubble() {
    auto root = GameObject::Create("Coffee_Bubble");
    auto disc = Child(root, "Disc");
    // The tilt sits on the child, so the root that carries SurfaceBubble keeps an unrotated frame.
    disc->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    disc->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Disc(2, 12, 0.5f));
    // A new material per built bubble object, on the shared shader: the colour set next stays out
    // of other users of that shader.
    auto material = Engine::Object::Create<Engine::Material>(Engine::MeshUnlitKernel::SharedShader());
    material->SetColor("_Color", Engine::Color(0.96f, 0.93f, 0.87f, 1.0f));
    disc->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    root->AddComponent<SurfaceBubble>();
    return root;
}

}  // namespace

Ref<GameObject> Build() {
    auto surfaceData = Data::CoffeeSurface();
    // Missing data and a radius of zero or less both fall back to 1, since a zero radius would
    // collapse the colliders and the bubble ranges below.
    const float radius = surfaceData && surfaceData->SurfaceRadius() > 0.0f ? surfaceData->SurfaceRadius() : 1.0f;

    auto root = GameObject::Create("Coffee_Surface");
    // Everything is wired before the first component awakes.
    root->SetActive(false);

    auto surfaceObject = Child(root, "Surface", LayerManager::ResultLayer());
    auto filter = surfaceObject->AddComponent<Engine::MeshFilter>();
    (void)filter;
    auto renderer = surfaceObject->AddComponent<Engine::MeshRenderer>();
    auto mesh = surfaceObject->AddComponent<CoffeeSurfaceMesh>();
    mesh->radius = radius;
    mesh->CoffeRenderer = renderer;
    // Parented to the mesh object rather than the root, so decorations follow the mesh when it is
    // moved.
    mesh->dynamicDecorationObjectRoot = Child(surfaceObject, "DynamicDecoration")->transform();

    // The static collider covers the cup; the follow mode's finger may leave it, so its collider is wider.
    auto inputStatic = InputCollider(surfaceObject, "InputStatic", radius);
    // With radius 1 the static box is 2 wide and this one 6, both centred on the surface.
    auto inputDynamic = InputCollider(surfaceObject, "InputDynamic", radius * 3.0f);
    // What the pitcher looks for under its spout when it glides to a newly shown mask.
    if (const int layer = LayerManager::SurfaceColliderLayer(); layer >= 0) {
        // A negative layer means there is none to put the collider on, so the object is left out
        // instead of landing on a default layer where other rays could meet it.
        auto nearest = Child(surfaceObject, "SurfaceCollider", layer);
        nearest->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(radius * 2.0f, 0.02f, radius * 2.0f));
    }

    auto decoratorPoint = Child(root, "DecoratorPoint");

    // The bubbles spawn half a unit above their root; the root sits just below the surface so they float on it.
    auto bubblesObject = Child(surfaceObject, "Bubbles");
    // Half a unit above -0.49 is 0.01, just over the surface plane at 0, so the bubbles are not
    // hidden in it.
    bubblesObject->transform()->SetLocalPosition(Vector3(0.0f, -0.49f, 0.0f));
    auto bubbles = bubblesObject->AddComponent<SurfaceBubbles>();
    // If the path yields no object, originalBubble is left as the component set it up and the
    // build carries on.
    if (auto bubble = Engine::Resources::Load<GameObject>(kBubblePath))
        bubbles->originalBubble = bubble->GetComponent<SurfaceBubble>();
    // The ranges scale with the cup: radius 1 gives distances of 0.1 to 0.8, short of the rim, and
    // sizes of 0.01 to 0.03.
    bubbles->minRadius = radius * 0.1f;
    bubbles->maxRadius = radius * 0.8f;
    bubbles->minSize = radius * 0.01f;
    bubbles->maxSize = radius * 0.03f;
    bubbles->minLifetime = 1.0f;
    bubbles->maxLifetime = 2.5f;
    bubbles->intensity = 2.5f;

    root->AddComponent<CoffeeSurfaceFillMaskHandler>();
    auto sounds = root->AddComponent<LiquidSoundsController>();

    auto controller = root->AddComponent<CoffeeSurfaceController>();
    controller->InitBlackMaterial = LoadMaterial("InitBlack");
    controller->MaterialMilk = LoadMaterial("PaintMilkUnhinderedSpread");
    // Both fields start on the same material object, so a property written through one is seen
    // through the other until one of them is replaced.
    controller->RenderTextureMaterial = controller->MaterialMilk;
    controller->MaterialCoffee = LoadMaterial("PaintCoffee");
    controller->MaterialTwisting = LoadMaterial("Twist");
    controller->ResultMaterial = LoadMaterial("SurfaceResult");
    controller->PerfectFillMaterial = LoadMaterial("PerfectFill");
    controller->liquidSoundsController = sounds;
    controller->surface = mesh;
    controller->decoratorPoint = decoratorPoint->transform();
    // The pair shares one size, which must stay in step with the coverage kernels; change
    // PaintTextureSize rather than a single texture.
    controller->rt1 = Engine::Object::Create<Engine::RenderTexture>(PaintTextureSize, PaintTextureSize, 0);
    controller->rt2 = Engine::Object::Create<Engine::RenderTexture>(PaintTextureSize, PaintTextureSize, 0);
    controller->rt1->SetName("Coffee_Surface_rt1");
    controller->rt2->SetName("Coffee_Surface_rt2");

    auto input = root->AddComponent<CoffeeSurfaceInputManager>();
    input->inputColliderStatic = inputStatic;
    input->inputColliderDynamic = inputDynamic;

    auto blink = root->AddComponent<CoffeeMaskBlinkController>();
    blink->coffeeSurfaceController = controller;
    // A pulse: up to the brighter mask and back within one blink.
    blink->blinkCurve = Engine::AnimationCurve(std::vector<Engine::Keyframe>{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    blink->animationTime = 0.8f;

    // Activation comes last because it wakes the components; a reference assigned after this point
    // would still be unset when they first look for it.
    root->SetActive(true);
    return root;
}

// Hands over the builder functions, not finished objects.
void Register() {
    Engine::Resources::RegisterTemplate(kBubblePath, &BuildBubble);
    Engine::Resources::RegisterTemplate(Paths::Coffee::CoffeeSurface, &Build);
}

}  // namespace CoffeeSurfaceTemplate
