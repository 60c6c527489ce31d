// Building the café and tray templates.
#include "game/cafe/CafeTemplates.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenPathComponent.h"
#include "game/cafe/Cafe.h"
#include "game/cafe/CafeCharactersQueue.h"
#include "game/cafe/CafeDoorController.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeUpgradeTemplates.h"
#include "game/cafe/Tray.h"
#include "game/flow/Paths.h"
#include "gameplay/PropParts.h"
#include "gameplay/StillSurfaceTemplates.h"

using Engine::Color;
using Engine::GameObject;
using Engine::MeshPrimitives;
using Engine::Ref;
using Engine::Vector3;

namespace {

constexpr float DoorX = 75.0f;
constexpr float BackWallZ = 235.0f;
constexpr float DoorWidth = 50.0f;
constexpr float DoorHeight = 110.0f;
constexpr float RoomHalfWidth = 120.0f;
constexpr float RoomHeight = 180.0f;
// The room turned so that its counter side, -z as laid out, faces the world's +x.
constexpr float RoomYaw = -90.0f;

Color Shade(Color color, float by = 0.7f) { return Color(color.r * by, color.g * by, color.b * by, 1.0f); }

Ref<Engine::MeshRenderer> Slab(const Ref<GameObject>& parent, const char* name, Vector3 size, Color color,
                               Vector3 position) {
    return PropParts::MeshChild(parent, name, MeshPrimitives::Box(size),
                                PropParts::LitMaterial(color, Shade(color), 0.05f), position);
}

Ref<Engine::Transform> Anchor(const Ref<GameObject>& parent, const char* name, Vector3 position,
                              Vector3 angles = Vector3::zero) {
    auto anchor = PropParts::Child(parent, name, position)->transform();
    anchor->SetLocalEulerAngles(angles);
    return anchor;
}

void AddRoom(const Ref<GameObject>& cafe) {
    const float floorY = -CafeTemplates::FloorDepth;
    const Color wall(0.93f, 0.86f, 0.74f, 1.0f);
    const Color wood(0.55f, 0.36f, 0.24f, 1.0f);
    Slab(cafe, "Floor", Vector3(2 * RoomHalfWidth, 2, 330), Color(0.72f, 0.6f, 0.48f, 1.0f),
         Vector3(0, floorY - 1, 70));
    // The back wall leaves the doorway open around the door.
    const float leftWidth = DoorX - DoorWidth / 2 + RoomHalfWidth;
    Slab(cafe, "Back wall", Vector3(leftWidth, RoomHeight, 2), wall,
         Vector3(-RoomHalfWidth + leftWidth / 2, floorY + RoomHeight / 2, BackWallZ + 1));
    const float rightWidth = RoomHalfWidth - DoorX - DoorWidth / 2;
    Slab(cafe, "Back wall right", Vector3(rightWidth, RoomHeight, 2), wall,
         Vector3(RoomHalfWidth - rightWidth / 2, floorY + RoomHeight / 2, BackWallZ + 1));
    Slab(cafe, "Back wall over the door", Vector3(DoorWidth, RoomHeight - DoorHeight, 2), wall,
         Vector3(DoorX, floorY + DoorHeight + (RoomHeight - DoorHeight) / 2, BackWallZ + 1));
    Slab(cafe, "Street", Vector3(DoorWidth + 20, DoorHeight + 10, 2), Color(0.62f, 0.8f, 0.92f, 1.0f),
         Vector3(DoorX, floorY + DoorHeight / 2, BackWallZ + 100));
    Slab(cafe, "Left wall", Vector3(2, RoomHeight, 330), Shade(wall, 0.92f),
         Vector3(-RoomHalfWidth - 1, floorY + RoomHeight / 2, 70));
    Slab(cafe, "Right wall", Vector3(2, RoomHeight, 330), Shade(wall, 0.92f),
         Vector3(RoomHalfWidth + 1, floorY + RoomHeight / 2, 70));
    Slab(cafe, "Ceiling", Vector3(2 * RoomHalfWidth, 2, 330), Color(0.97f, 0.95f, 0.9f, 1.0f),
         Vector3(0, floorY + RoomHeight + 1, 70));
    Slab(cafe, "Skirting", Vector3(2 * RoomHalfWidth, 8, 3), wood, Vector3(0, floorY + 4, BackWallZ - 0.5f));
    // The counter's top lies just under the tray's stand.
    Slab(cafe, "Counter", Vector3(140, 3, 80), Color(0.78f, 0.7f, 0.6f, 1.0f), Vector3(0, -1.8f, -16));
}

// Two leaves hinged at the doorway's sides, a trigger volume across it that only customers move them through.
Ref<CafeDoorController> AddDoor(const Ref<GameObject>& cafe) {
    auto door = PropParts::Child(cafe, "Door", Vector3(DoorX, -CafeTemplates::FloorDepth, BackWallZ));
    auto controller = door->AddComponent<CafeDoorController>();
    const Color leaf(0.42f, 0.27f, 0.18f, 1.0f);
    const float half = DoorWidth / 2;
    auto leftHinge = PropParts::Child(door, "Left door", Vector3(-half, 0, 0));
    Slab(leftHinge, "Leaf", Vector3(half - 1, DoorHeight - 2, 2), leaf, Vector3(half / 2, DoorHeight / 2, 0));
    auto rightHinge = PropParts::Child(door, "Right door", Vector3(half, 0, 0));
    Slab(rightHinge, "Leaf", Vector3(half - 1, DoorHeight - 2, 2), leaf, Vector3(-half / 2, DoorHeight / 2, 0));
    controller->leftDoorRoot = leftHinge->transform();
    controller->rightDoorRoot = rightHinge->transform();
    // Inwards, into the room.
    controller->leftDoorToPositionRoot = Anchor(door, "Left door open", Vector3(-half, 0, 0), Vector3(0, 100, 0));
    controller->rightDoorToPositionRoot = Anchor(door, "Right door open", Vector3(half, 0, 0), Vector3(0, -100, 0));
    auto volume = door->AddComponent<Engine::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetCenter(Vector3(0, DoorHeight / 2, 0));
    volume->SetSize(Vector3(DoorWidth + 10, DoorHeight, 70));
    // Contacts need a body on one side; the customers carry only colliders.
    door->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    return controller;
}

void AddQueue(const Ref<GameObject>& cafe, const Ref<GameObject>& room, CafeRoots& roots) {
    auto path = PropParts::Child(room, "Queue path");
    auto component = path->AddComponent<Engine::TweenPathComponent>();
    component->wps = {CafeTemplates::QueueStart, Vector3(70, -CafeTemplates::FloorDepth, 175),
                      Vector3(35, -CafeTemplates::FloorDepth, 110), CafeTemplates::QueueEnd};
    component->pathType = Engine::PathType::CatmullRom;
    component->isLocal = true;
    cafe->AddComponent<CafeCharactersQueue>()->queuePath = component;
    for (std::size_t i = 0; i < component->wps.size(); ++i) {
        const std::string name = "Character move point " + std::to_string(i);
        roots.characterMovePoints.push_back(PropParts::Child(room, name, component->wps[i])->transform());
    }
    roots.characterAppearRoot = Anchor(room, "Character appear root", CafeTemplates::QueueStart);
    roots.characterExitRoot =
        // Out in the street, clear of the doorway's volume, so the leaves close behind a leaving customer.
        Anchor(room, "Character exit root", Vector3(DoorX, -CafeTemplates::FloorDepth, BackWallZ + 75));
}

}  // namespace

Ref<GameObject> CafeTemplates::BuildCafeSpace() {
    auto root = GameObject::Create("Cafe_space");
    root->SetActive(false);
    auto roots = root->AddComponent<CafeRoots>();
    auto cafe = root->AddComponent<Cafe>();
    // The light falls from above, the front left, over the drink.
    roots->bumpSourceRoot = Anchor(root, "Bump root", Vector3::zero, Vector3(55.0f, 30.0f, 0.0f));
    roots->previewCupRoot = Anchor(root, "Preview cup root", Vector3(PreviewCupDistance, 0.0f, 0.0f));
    roots->trayRoot = Anchor(root, "Tray root", Vector3::zero);
    // The room is laid out looking along its +z from the counter and turned so that its counter faces the world's
    // +x: a customer at the counter turns to the world angles (0, 90, 0) to face it. The drink's own views (the
    // drawing and the observation) keep the world's axes, which the pictures' paths are drawn in.
    auto room = PropParts::Child(root, "Room");
    room->transform()->SetLocalEulerAngles(Vector3(0.0f, RoomYaw, 0.0f));
    // Straight towards the player, below the camera's view: the cup hops back along this line.
    roots->trayHiddenRoot = Anchor(room, "Tray hidden root", Vector3(0.0f, 0.0f, -70.0f));
    roots->takeCupRoot = Anchor(room, "Take cup root", Vector3(0.0f, 0.0f, 8.0f));
    roots->takeTrayRoot = Anchor(room, "Take tray root", Vector3(0.0f, 0.0f, 8.0f));
    // Behind the counter, over the tray, looking at the front customer and the room beyond.
    roots->startCameraLookRoot =
        Anchor(room, "Start camera look root", Vector3(0.0f, 62.0f, -105.0f), Vector3(14.0f, 0.0f, 0.0f));
    // Steeply over the drink, so the picture reads whole and the coffee machine beside the tray stays behind the
    // camera.
    roots->cameraObservationRoot =
        Anchor(root, "Camera observation root", Vector3(0.0f, 40.0f, -20.4f), Vector3(63.0f, 0.0f, 0.0f));
    AddRoom(room);
    cafe->cafeDoorController = AddDoor(room);
    AddQueue(root, room, *roots);
    CafeUpgradeTemplates::AddFurniture(root, room);
    root->SetActive(true);
    return root;
}

Ref<GameObject> CafeTemplates::BuildTray() {
    auto root = GameObject::Create("Tray");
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
    CafeUpgradeTemplates::Register();
}
