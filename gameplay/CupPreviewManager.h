// The preview cup and its still surface, kept beside the drawing for the order's picture: the cup is replaced
// with each cup type, the surface lives for the whole run.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Sprite.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CupType.h"

class CoffeeSurfacePreviewController;
class Cup;

class CupPreviewManager {
public:
    // Makes the preview surface "Templates/Coffee/Surface/Coffee_Surface_Preview" (no parent). Without that
    // template an engine error names the path and there is no preview surface.
    CupPreviewManager();
    CupPreviewManager(const CupPreviewManager&) = delete;
    CupPreviewManager& operator=(const CupPreviewManager&) = delete;

    // Destroys the old preview cup at once, makes the cup type's template under root (its path must load), puts
    // the preview surface on the new cup's surface anchor (not parented to it) and stops the cup's steam.
    void CreateCup(const Engine::Ref<Engine::Transform>& root, CupType type);
    // None without a preview cup or surface; else the picture shot from the cup's preview camera anchor.
    Engine::Ref<Engine::Sprite> CreateCupPicture(const CoffeeSurfaceData::PictureInfo& picture);
    void SetSurfaceTheme(const CoffeeSurfaceData::SurfaceInfo& info);

    Engine::Ref<Cup> PreviewCup() const { return previewCup; }
    Engine::Ref<CoffeeSurfacePreviewController> PreviewCoffeeController() const { return previewCoffeeController; }

private:
    Engine::Ref<Cup> previewCup;
    Engine::Ref<CoffeeSurfacePreviewController> previewCoffeeController;
};
