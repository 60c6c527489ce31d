// Building the café and tray templates.
#include "game/cafe/CafeTemplates.h"

#include "engine/math/Quaternion.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/resources/Resources.h"
#include "game/cafe/Cafe.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/Tray.h"
#include "game/flow/Paths.h"
#include "gameplay/PropParts.h"
#include "gameplay/StillSurfaceTemplates.h"

using Engine::Color;
using Engine::Vector3;

Engine::Ref<Engine::GameObject> CafeTemplates::BuildCafeSpace() {
    auto root = Engine::GameObject::Create("Cafe_space");
    root->SetActive(false);
    auto roots = root->AddComponent<CafeRoots>();
    root->AddComponent<Cafe>();
    // The light falls from above, the front left, over the drink.
    auto bump = PropParts::Child(root, "Bump root");
    bump->transform()->SetLocalRotation(Engine::Quaternion::Euler(Vector3(55.0f, 30.0f, 0.0f)));
    roots->bumpSourceRoot = bump->transform();
    roots->previewCupRoot =
        PropParts::Child(root, "Preview cup root", Vector3(PreviewCupDistance, 0.0f, 0.0f))->transform();
    roots->trayRoot = PropParts::Child(root, "Tray root")->transform();
    // The counter's top lies just under the tray's stand; the floor far below.
    PropParts::MeshChild(
        root, "Counter", Engine::MeshPrimitives::Box(Vector3(34.0f, 2.0f, 22.0f)),
        PropParts::LitMaterial(Color(0.55f, 0.36f, 0.24f, 1.0f), Color(0.32f, 0.2f, 0.13f, 1.0f), 0.2f),
        Vector3(0.0f, -1.6f, 2.0f));
    PropParts::MeshChild(
        root, "Floor", Engine::MeshPrimitives::Box(Vector3(120.0f, 0.2f, 120.0f)),
        PropParts::LitMaterial(Color(0.82f, 0.78f, 0.72f, 1.0f), Color(0.6f, 0.56f, 0.5f, 1.0f), 0.05f),
        Vector3(0.0f, -14.0f, 0.0f));
    root->SetActive(true);
    return root;
}

Engine::Ref<Engine::GameObject> CafeTemplates::BuildTray() {
    auto root = Engine::GameObject::Create("Tray");
    root->SetActive(false);
    auto tray = root->AddComponent<Tray>();
    tray->cupSpawnRoot = PropParts::Child(root, "Cup spawn root")->transform();
    tray->cupEffectRoot = PropParts::Child(root, "Cup effect root", Vector3(0.0f, 3.0f, 0.0f))->transform();
    StillSurfaceTemplates::BuildStand()->transform()->SetParent(root->transform(), false);
    root->SetActive(true);
    return root;
}

void CafeTemplates::Register() {
    Engine::Resources::RegisterTemplate(Paths::Cafe::CafeSpacePath, &BuildCafeSpace);
    Engine::Resources::RegisterTemplate(Paths::Cafe::TrayPath, &BuildTray);
}
