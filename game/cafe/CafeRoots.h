// The café template's anchors that the rest of the game reaches statically once the café is set up.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"

class Cup;
class Tray;

class CafeRoots : public Engine::SceneComponent {
public:
    // Editor anchors ("Bump root", "Preview cup root", "Tray root").
    Engine::Ref<Engine::Transform> bumpSourceRoot;
    Engine::Ref<Engine::Transform> previewCupRoot;
    Engine::Ref<Engine::Transform> characterExitRoot;
    Engine::Ref<Engine::Transform> trayRoot;

    // Copies the anchors into the static properties; called by the café's set-up.
    void Initialize();

    // Forward direction: the light direction of the surfaces' normal maps.
    static Engine::Ref<Engine::Transform> BumpSourceRoot() { return bumpSource; }
    // Where the preview cup is placed.
    static Engine::Ref<Engine::Transform> PreviewCupRoot() { return previewCup; }
    // Where a customer walking out heads for.
    static Engine::Ref<Engine::Transform> CharacterExitRoot() { return characterExit; }
    // Where the player's tray stands while it is shown.
    static Engine::Ref<Engine::Transform> TrayRoot() { return tray; }

    // Makes once under TrayRoot "Cached_cup_roots" > "Cached_cup_root" > "Cached_preview_camera_root" and
    // "Cached_game_camera_root" (again after they were destroyed), then copies into them the tray's cup spawn
    // position and the cup's preview and game camera anchors (local position and rotation). They stay where the
    // cup belongs while the cup itself hops about, as camera targets.
    static void CachedCupRoots(const Engine::Ref<Tray>& tray, const Engine::Ref<Cup>& cup);
    static Engine::Ref<Engine::Transform> CachedCupRoot() { return cachedCup; }
    static Engine::Ref<Engine::Transform> CachedPreviewCameraRoot() { return cachedPreviewCamera; }
    static Engine::Ref<Engine::Transform> CachedLookCupCameraRoot() { return cachedLookCupCamera; }

private:
    static inline Engine::Ref<Engine::Transform> bumpSource;
    static inline Engine::Ref<Engine::Transform> previewCup;
    static inline Engine::Ref<Engine::Transform> characterExit;
    static inline Engine::Ref<Engine::Transform> tray;
    static inline Engine::Ref<Engine::Transform> cachedRoots;
    static inline Engine::Ref<Engine::Transform> cachedCup;
    static inline Engine::Ref<Engine::Transform> cachedPreviewCamera;
    static inline Engine::Ref<Engine::Transform> cachedLookCupCamera;
};
