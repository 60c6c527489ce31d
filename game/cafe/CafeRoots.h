// The café template's anchors that the rest of the game reaches statically once the café is set up.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"

class Cup;
class Tray;

class CafeRoots : public Engine::SceneComponent {
public:
    // Editor anchors, by their editor headings.
    // "Bump root"
    Engine::Ref<Engine::Transform> bumpSourceRoot;
    // "Preview cup root"
    Engine::Ref<Engine::Transform> previewCupRoot;
    // "Character path roots"
    std::vector<Engine::Ref<Engine::Transform>> characterMovePoints;
    Engine::Ref<Engine::Transform> characterAppearRoot;
    Engine::Ref<Engine::Transform> characterExitRoot;
    // "Take roots"
    Engine::Ref<Engine::Transform> takeCupRoot;
    Engine::Ref<Engine::Transform> takeTrayRoot;
    // "Tray position roots"
    Engine::Ref<Engine::Transform> trayRoot;
    Engine::Ref<Engine::Transform> trayHiddenRoot;
    // "Camera roots"
    Engine::Ref<Engine::Transform> startCameraLookRoot;
    Engine::Ref<Engine::Transform> cameraObservationRoot;

    // Copies the anchors into the static properties (the move points' world positions as they stand now); called
    // by the café's set-up.
    void Initialize();

    // Forward direction: the light direction of the surfaces' normal maps.
    static Engine::Ref<Engine::Transform> BumpSourceRoot() { return bumpSource; }
    // Where the preview cup is placed.
    static Engine::Ref<Engine::Transform> PreviewCupRoot() { return previewCup; }
    static const std::vector<Engine::Vector3>& CharacterMovePoints() { return characterMovePointPositions; }
    static const std::vector<Engine::Ref<Engine::Transform>>& CharacterMoveRoots() { return characterMoveRoots; }
    static Engine::Ref<Engine::Transform> CharacterAppearRoot() { return characterAppear; }
    // Where a customer walking out heads for.
    static Engine::Ref<Engine::Transform> CharacterExitRoot() { return characterExit; }
    // Where the take-away cup and its stand are put on the counter.
    static Engine::Ref<Engine::Transform> TakeCupRoot() { return takeCup; }
    static Engine::Ref<Engine::Transform> TakeTrayRoot() { return takeTray; }
    // Where the player's tray stands while it is shown, and while it is hidden out of view.
    static Engine::Ref<Engine::Transform> TrayRoot() { return tray; }
    static Engine::Ref<Engine::Transform> TrayHiddenRoot() { return trayHidden; }
    // The camera's menu view and its view of the finished drink.
    static Engine::Ref<Engine::Transform> StartCameraLookRoot() { return startCameraLook; }
    static Engine::Ref<Engine::Transform> ObservationCameraLookRoot() { return observationCameraLook; }

    // Makes once under TrayRoot "Cached_cup_roots" > "Cached_cup_root" > "Cached_preview_camera_root" and
    // "Cached_game_camera_root" (again after they were destroyed), then copies into them the tray's cup spawn
    // position and the cup's preview and game camera anchors (local position and rotation). They stay where the
    // cup belongs while the cup itself hops about, as camera targets.
    static void CachedCupRoots(const Engine::Ref<Tray>& tray, const Engine::Ref<Cup>& cup);
    static Engine::Ref<Engine::Transform> CachedCupRoot() { return cachedCup; }
    static Engine::Ref<Engine::Transform> CachedPreviewCameraRoot() { return cachedPreviewCamera; }
    static Engine::Ref<Engine::Transform> CachedLookCupCameraRoot() { return cachedLookCupCamera; }

protected:
    // The cached anchors belong to this café: they go with it.
    void OnDestroy() override;

private:
    static inline Engine::Ref<Engine::Transform> bumpSource;
    static inline Engine::Ref<Engine::Transform> previewCup;
    static inline std::vector<Engine::Vector3> characterMovePointPositions;
    static inline std::vector<Engine::Ref<Engine::Transform>> characterMoveRoots;
    static inline Engine::Ref<Engine::Transform> characterAppear;
    static inline Engine::Ref<Engine::Transform> characterExit;
    static inline Engine::Ref<Engine::Transform> takeCup;
    static inline Engine::Ref<Engine::Transform> takeTray;
    static inline Engine::Ref<Engine::Transform> tray;
    static inline Engine::Ref<Engine::Transform> trayHidden;
    static inline Engine::Ref<Engine::Transform> startCameraLook;
    static inline Engine::Ref<Engine::Transform> observationCameraLook;
    static inline Engine::Ref<Engine::Transform> cachedRoots;
    static inline Engine::Ref<Engine::Transform> cachedCup;
    static inline Engine::Ref<Engine::Transform> cachedPreviewCamera;
    static inline Engine::Ref<Engine::Transform> cachedLookCupCamera;
};
