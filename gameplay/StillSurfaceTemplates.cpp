// Building the still surfaces and the stand.
#include "gameplay/StillSurfaceTemplates.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/flow/Data.h"
#include "gameplay/CoffeeBackgroundController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/CoffeeSurfacePreviewController.h"
#include "gameplay/LayerManager.h"
#include "gameplay/PropParts.h"

namespace StillSurfaceTemplates {

namespace {

using Engine::Color;
using Engine::Vector3;

// Assembles the still drink surfaces and the two-piece stand in code, as object trees with their
// components already wired. BuildPreview and BuildTakeable both go through BuildStill, while
// BuildStand works alone. Each tree is kept inactive until its references are filled in and is
// activated as the last step, so a new component or field belongs before that final SetActive. The
// caller receives the root.
Engine::Ref<Engine::GameObject> BuildStill(std::string name) {
    auto surfaceData = Data::CoffeeSurface();
    // A missing data asset or a radius of zero or less gives 1, so the surface never gets an empty
    // or negative size.
    const float radius = surfaceData && surfaceData->SurfaceRadius() > 0.0f ? surfaceData->SurfaceRadius() : 1.0f;
    auto root = Engine::GameObject::Create(std::move(name));
    root->SetActive(false);

    auto surfaceObject = PropParts::Child(root, "Surface", Vector3::zero, LayerManager::ResultLayer());
    surfaceObject->AddComponent<Engine::MeshFilter>();
    auto renderer = surfaceObject->AddComponent<Engine::MeshRenderer>();
    auto mesh = surfaceObject->AddComponent<CoffeeSurfaceMesh>();
    mesh->radius = radius;
    mesh->CoffeRenderer = renderer;
    // The decoration root hangs under the surface object and moves with it, whereas DecoratorPoint
    // below is a child of the root itself.
    mesh->dynamicDecorationObjectRoot = PropParts::Child(surfaceObject, "DynamicDecoration")->transform();

    auto controller = root->AddComponent<CoffeeSurfacePreviewController>();
    controller->surface = mesh;
    controller->surfaceMaterial = Engine::Resources::Load<Engine::Material>(PreviewMaterialPath);
    controller->decoratorPoint = PropParts::Child(root, "DecoratorPoint")->transform();
    root->SetActive(true);
    return root;
}

}  // namespace

// The root's name is the only difference from BuildTakeable, so a change in BuildStill reaches
// both surfaces.
Engine::Ref<Engine::GameObject> BuildPreview() { return BuildStill("Coffee_Surface_Preview"); }

Engine::Ref<Engine::GameObject> BuildTakeable() { return BuildStill("Coffee_Surface_takeable"); }

Engine::Ref<Engine::GameObject> BuildStand() {
    auto root = Engine::GameObject::Create("Coffee_stand");
    root->SetActive(false);
    // Both stands share one material: the theme colours the pair.
    auto material = PropParts::LitMaterial(Color(0.96f, 0.88f, 0.76f, 1.0f), Color(0.78f, 0.64f, 0.5f, 1.0f), 0.1f);
    // MeshChild hands back the renderer; the piece's object is taken from it further down, since
    // the controller needs both.
    auto back = PropParts::MeshChild(root, "BackStand", Engine::MeshPrimitives::Cylinder(9.5f, 9.5f, 0.3f, 48),
                                     material, Vector3(0.0f, -0.35f, 0.0f));
    auto front = PropParts::MeshChild(root, "Stand", Engine::MeshPrimitives::Cylinder(7.2f, 6.8f, 0.4f, 48), material,
                                      Vector3(0.0f, -0.2f, 0.0f));
    auto stand = root->AddComponent<CoffeeBackgroundController>();
    stand->backStandCoffee = back->gameObject();
    stand->standCoffee = front->gameObject();
    // Only x and z differ from 1, so these scales widen a piece without changing its thickness.
    stand->backStandCoffeeScaleBack = Vector3(1.6f, 1.0f, 1.6f);
    stand->standCoffeeScaleBack = Vector3(1.25f, 1.0f, 1.25f);
    stand->backStandRenderer = back;
    stand->standRenderer = front;
    root->SetActive(true);
    return root;
}

}  // namespace StillSurfaceTemplates
