// Publishing the café anchors.
#include "game/cafe/CafeRoots.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "game/cafe/Tray.h"
#include "gameplay/Cup.h"

namespace {

// Publishes one café's anchors as statics and keeps a small tree of marker transforms that mirror
// the cup's resting place and cameras. Initialize has to come before CachedCupRoots, because the
// tree is attached to the published tray root. The statics hold the anchors of the café
// initialized last.
Engine::Ref<Engine::Transform> Child(const std::string& name, const Engine::Ref<Engine::Transform>& parent) {
    auto node = Engine::GameObject::Create(name)->transform();
    node->SetParent(parent, false);
    return node;
}

void CopyLocalPlacement(const Engine::Ref<Engine::Transform>& from, const Engine::Ref<Engine::Transform>& to) {
    if (!from || !to) return;
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
}

}  // namespace

void CafeRoots::Initialize() {
    bumpSource = bumpSourceRoot;
    previewCup = previewCupRoot;
    characterExit = characterExitRoot;
    tray = trayRoot;
}

void CafeRoots::CachedCupRoots(const Engine::Ref<Tray>& onTray, const Engine::Ref<Cup>& cup) {
    // Testing the top node is enough: the other three hang below it and are destroyed with it.
    if (!cachedRoots) {
        cachedRoots = Child("Cached_cup_roots", tray);
        cachedCup = Child("Cached_cup_root", cachedRoots);
        cachedPreviewCamera = Child("Cached_preview_camera_root", cachedCup);
        cachedLookCupCamera = Child("Cached_game_camera_root", cachedCup);
    }
    if (onTray && onTray->CupSpawnRoot()) cachedCup->SetLocalPosition(onTray->CupSpawnRoot()->localPosition());
    // Without a cup the camera markers keep their earlier placement.
    if (!cup) return;
    CopyLocalPlacement(cup->PreviewCameraRoot(), cachedPreviewCamera);
    CopyLocalPlacement(cup->GameCameraRoot(), cachedLookCupCamera);
}
