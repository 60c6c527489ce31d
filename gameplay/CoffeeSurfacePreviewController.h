// A still drink surface: on the preview cup it shows a picture's masks in their liquids' colours and renders the
// order's picture into a sprite; on the take-away cup it shows a copy of the finished drawing.
#pragma once

#include "engine/math/Vector4.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "gameplay/CoffeeSurfaceData.h"

class CoffeeSurfaceMesh;

class CoffeeSurfacePreviewController : public Engine::SceneComponent {
public:
    // Resolves the shader property ids.
    CoffeeSurfacePreviewController();
    CoffeeSurfacePreviewController(const CoffeeSurfacePreviewController&) = delete;

    // ---- Set on the template.
    Engine::Ref<CoffeeSurfaceMesh> surface;         // the circular mesh
    Engine::Ref<Engine::Material> surfaceMaterial;  // replaced at creation by a private copy
    Engine::Ref<Engine::Transform> decoratorPoint;

    Engine::Ref<Engine::Material> SurfaceMaterial() const { return surfaceMaterial; }
    Engine::Ref<Engine::Transform> DecoratorPoint() const { return decoratorPoint; }
    Engine::Ref<CoffeeSurfaceMesh> Surface() const { return surface; }
    // Normal-map strength per channel: x R, y G, z B, w spare.
    Engine::Vector4 MaskedNormalMapEffect() const { return maskedNormalMapEffect; }

    // "_CoffeeTexture" = the info's texture.
    void SetSurfaceTheme(const CoffeeSurfaceData::SurfaceInfo& info);
    // The picture's masks into "_MaskR/G/B" with their liquids' result colours (black and (0, 0, 0, 1) for a slot
    // without a mask), its normal map (the data's default without one) lit from the café's bump source, its
    // per-channel bump strengths, specular switch and the data's specular values.
    void SetPicture(const CoffeeSurfaceData::PictureInfo& picture);
    // The picture on this surface, shot from cameraRoot on the current theme's background colour into a
    // 512 x 512 sprite (pivot in the middle). A theme without an entry logs an error and shoots on black.
    Engine::Ref<Engine::Sprite> ShotPreview(const CoffeeSurfaceData::PictureInfo& picture,
                                            const Engine::Ref<Engine::Transform>& cameraRoot);
    // Component index (0 to 3) of the bump strengths; other indexes are ignored.
    void AddMaskedNormalMapEffect(int index, float effect);

protected:
    // The private material on the mesh, the mesh raised to the cup's border, the rim set for that border.
    void Awake() override;

private:
    int normalMapId;
    int normalMapLightDirId;
    int maskedNormalMapEffectId;
    Engine::Vector4 maskedNormalMapEffect{0.0f, 0.0f, 0.0f, 0.0f};
};
