// Making the preview cup and shooting the order's picture on it.
#include "gameplay/CupPreviewManager.h"

#include <string>

#include "engine/loop/Debug.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "gameplay/CoffeeSurfacePreviewController.h"
#include "gameplay/Cup.h"
#include "gameplay/RequiredTemplate.h"

// Keeps one preview cup and one preview surface and shoots the order's picture from the two
// together. The constructor makes the surface once, while CreateCup replaces the cup and moves the
// surface onto it, so CreateCup has to run before CreateCupPicture can return a picture.
// SetSurfaceTheme touches the surface alone and needs no cup. Without a surface, CreateCup still
// makes the cup.
CupPreviewManager::CupPreviewManager() {
    auto surfaceTemplate = Engine::Resources::Load<Engine::GameObject>(Paths::Coffee::CoffeeSurfacePreview);
    if (!surfaceTemplate) {
        Engine::Debug::LogError("[CupPreviewManager]: no template at \"" +
                                std::string(Paths::Coffee::CoffeeSurfacePreview) + "\"; no order preview is shown.");
        return;
    }
    previewCoffeeController = Engine::Instantiate(surfaceTemplate)->GetComponent<CoffeeSurfacePreviewController>();
}

void CupPreviewManager::CreateCup(const Engine::Ref<Engine::Transform>& root, CupType type) {
    if (previewCup) Engine::Object::DestroyImmediate(previewCup->gameObject());
    // Cleared before the new cup is made, so the member does not go on referring to the destroyed
    // one if making it fails.
    previewCup = {};
    const std::string path = Data::Cup() ? Data::Cup()->GetCupByType(type) : std::string();
    previewCup = RequiredTemplate::Instantiate(path, root)->GetComponent<Cup>();
    if (!previewCup) return;
    previewCup->SetCupType(type);
    if (previewCoffeeController && previewCup->SurfaceSpawnPoint()) {
        auto anchor = previewCup->SurfaceSpawnPoint();
        // The pose is copied once, so the surface has to be placed again if the cup moves later.
        previewCoffeeController->transform()->SetPositionAndRotation(anchor->position(), anchor->rotation());
    }
    previewCup->SetSteamState(false);
}

Engine::Ref<Engine::Sprite> CupPreviewManager::CreateCupPicture(const CoffeeSurfaceData::PictureInfo& picture) {
    if (!previewCup || !previewCoffeeController) return {};
    return previewCoffeeController->ShotPreview(picture, previewCup->PreviewCameraRoot());
}

void CupPreviewManager::SetSurfaceTheme(const CoffeeSurfaceData::SurfaceInfo& info) {
    if (previewCoffeeController) previewCoffeeController->SetSurfaceTheme(info);
}
