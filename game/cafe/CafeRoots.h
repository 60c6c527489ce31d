// The café template's anchors that the rest of the game reaches statically once the café is set up.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"

class CafeRoots : public Engine::SceneComponent {
public:
    // Editor anchors ("Bump root", "Preview cup root", "Tray root").
    Engine::Ref<Engine::Transform> bumpSourceRoot;
    Engine::Ref<Engine::Transform> previewCupRoot;
    Engine::Ref<Engine::Transform> trayRoot;

    // Copies the anchors into the static properties; called by the café's set-up.
    void Initialize();

    // Forward direction: the light direction of the surfaces' normal maps.
    static Engine::Ref<Engine::Transform> BumpSourceRoot() { return bumpSource; }
    // Where the preview cup is placed.
    static Engine::Ref<Engine::Transform> PreviewCupRoot() { return previewCup; }
    // Where the player's tray stands while it is shown.
    static Engine::Ref<Engine::Transform> TrayRoot() { return tray; }

private:
    static inline Engine::Ref<Engine::Transform> bumpSource;
    static inline Engine::Ref<Engine::Transform> previewCup;
    static inline Engine::Ref<Engine::Transform> tray;
};
