// The design scene's manager: loads the data hub and keeps the result material's paint texture black, so only
// the previewed masks show; the preview surface draws without its rim bump.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "gameplay/SurfacePictureType.h"

class CoffeeSurfaceController;

class PitcherTrajectoryEditorManager : public Engine::SceneComponent {
public:
    // ---- Set in the editor.
    Engine::Ref<Engine::Transform> surfaceRoot;
    Engine::Ref<Engine::Material> resultMaterial;
    Engine::Ref<CoffeeSurfaceController> coffeeSurfaceControllerPreview;
    SurfacePictureType surfacePictureType = SurfacePictureType::None;

    // Editor buttons with nothing to do outside the editor.
    void CreateTrajectorySurface() {}
    static void Selection_OnSelectedSceneObject() {}

    Engine::Ref<Engine::Texture2D> BlackTexture() const { return blackTexture; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Texture2D> blackTexture;
};
