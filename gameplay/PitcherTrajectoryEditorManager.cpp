// The design scene's start and its black paint texture.
#include "gameplay/PitcherTrajectoryEditorManager.h"

#include "game/flow/Data.h"
#include "gameplay/CoffeeSurfaceController.h"

// Holds the result material's "_Texture" at black: Awake fetches the texture once and Update
// assigns it again on every call, so anything else written to that property lasts only until the
// next update.
void PitcherTrajectoryEditorManager::Awake() {
    blackTexture = Engine::Texture2D::blackTexture();
    Data::Initialize();
    if (coffeeSurfaceControllerPreview) {
        if (auto result = coffeeSurfaceControllerPreview->ResultMaterialProperty())
            result->SetFloat("_PerimeterCoeff", 0.0f);
    }
    if (resultMaterial) resultMaterial->SetTexture("_Texture", blackTexture);
}

void PitcherTrajectoryEditorManager::Update() {
    if (resultMaterial) resultMaterial->SetTexture("_Texture", blackTexture);
}
