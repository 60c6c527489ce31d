// The still surface's material and its picture shot.
#include "gameplay/CoffeeSurfacePreviewController.h"

#include <array>
#include <string>

#include "core/enums/EnumNames.h"
#include "engine/loop/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/cafe/CafeRoots.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "game/presentation/ScreenShotService.h"
#include "gameplay/CoffeeSurfaceMesh.h"

namespace {

// The order is that of the picture's mask list: entry 0 goes to R, entry 1 to G and entry 2 to B.
constexpr std::array<const char*, 3> kChannels = {"R", "G", "B"};
const Engine::Color kNoLiquid(0.0f, 0.0f, 0.0f, 1.0f);

}  // namespace

CoffeeSurfacePreviewController::CoffeeSurfacePreviewController()
    : normalMapId(Engine::Shader::PropertyToID("_NormalMap")),
      normalMapLightDirId(Engine::Shader::PropertyToID("_NormalMapLightDir")),
      maskedNormalMapEffectId(Engine::Shader::PropertyToID("_MaskedNormalMapEffect")) {}

void CoffeeSurfacePreviewController::Awake() {
    if (surfaceMaterial) {
        // Works on a clone, so later writes do not reach the material that was assigned in the
        // template. The renderer must be given the clone, or those writes would not show on the
        // surface.
        surfaceMaterial = surfaceMaterial->Clone();
        if (surface && surface->CoffeRenderer) surface->CoffeRenderer->SetSharedMaterial(surfaceMaterial);
    }
    const float border = Data::Cup() ? Data::Cup()->BorderCoffee() : 0.0f;
    if (surface) {
        auto node = surface->transform();
        // The offset is added to the current position, so running this twice would lift the
        // surface twice. A border of 0.02 raises it by 0.02 and sends -0.02 as the perimeter
        // coefficient; without cup data both are 0.
        node->SetLocalPosition(node->localPosition() + Engine::Vector3(0.0f, border, 0.0f));
    }
    if (surfaceMaterial) surfaceMaterial->SetFloat("_PerimeterCoeff", -border);
}

// Takes just the theme's texture; its mask colour is not applied to the preview.
void CoffeeSurfacePreviewController::SetSurfaceTheme(const CoffeeSurfaceData::SurfaceInfo& info) {
    if (surfaceMaterial) surfaceMaterial->SetTexture("_CoffeeTexture", info.texture);
}

// Writes the mask and the colour of all three channels on each call, so a picture with fewer masks
// does not show those of the one before.
void CoffeeSurfacePreviewController::SetPicture(const CoffeeSurfaceData::PictureInfo& picture) {
    if (!surfaceMaterial) return;
    auto liquids = Data::Liquid();
    for (size_t k = 0; k < kChannels.size(); ++k) {
        std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo> entry;
        // A list that is too short and a null entry end the same way: the channel gets a black
        // mask and kNoLiquid. With one mask in the picture, G and B are blanked; entries from the
        // fourth on are not read.
        if (picture.masksInfos && picture.masksInfos->size() > k) entry = (*picture.masksInfos)[k];
        std::shared_ptr<LiquidInfo> liquid =
            entry && liquids ? liquids->GetLiquidInfoByType(entry->liquidType) : nullptr;
        if (entry && liquid) {
            const float effect = liquid->NormalMapEffect();
            if (k == 0) maskedNormalMapEffect.x = effect;
            if (k == 1) maskedNormalMapEffect.y = effect;
            if (k == 2) maskedNormalMapEffect.z = effect;
        }
        Engine::Ref<Engine::Texture> mask = entry ? Engine::Ref<Engine::Texture>(entry->mask)
                                                  : Engine::Ref<Engine::Texture>(Engine::Texture2D::blackTexture());
        surfaceMaterial->SetTexture(std::string("_Mask") + kChannels[k], mask);
        // An entry whose liquid has no data keeps its mask but is drawn in black, since a result
        // colour needs both.
        surfaceMaterial->SetColor(std::string("_MaskColor") + kChannels[k],
                                  entry && liquid ? liquid->ResultColor() : kNoLiquid);
    }
    auto surfaceData = Data::CoffeeSurface();
    Engine::Ref<Engine::Texture2D> normalMap = picture.normalMapTexture;
    if (!normalMap && surfaceData) normalMap = surfaceData->DefaultNormalMap();
    surfaceMaterial->SetTexture(normalMapId, normalMap);
    // Without a bump source the light direction stays the zero vector. The w component is 0
    // because this is a direction, not a point.
    Engine::Vector3 light = Engine::Vector3::zero;
    if (auto bumpSource = CafeRoots::BumpSourceRoot()) light = bumpSource->forward();
    surfaceMaterial->SetVector(normalMapLightDirId, Engine::Vector4(light.x, light.y, light.z, 0.0f));
    surfaceMaterial->SetVector(maskedNormalMapEffectId, maskedNormalMapEffect);
    surfaceMaterial->SetInt("_F_specular", picture.isSpecular ? 1 : 0);
    if (surfaceData) {
        surfaceMaterial->SetFloat("_SpecBorder", surfaceData->SpecBorder());
        surfaceMaterial->SetFloat("_SpecShininess", surfaceData->SpecShininess());
        surfaceMaterial->SetFloat("_SpecIntensity", surfaceData->SpecIntensity());
    }
}

Engine::Ref<Engine::Sprite> CoffeeSurfacePreviewController::ShotPreview(
    const CoffeeSurfaceData::PictureInfo& picture, const Engine::Ref<Engine::Transform>& cameraRoot) {
    // The picture must be on the material before the shot is taken. It also stays there
    // afterwards, so the surface goes on showing it.
    SetPicture(picture);
    // Black is the fallback. Without a level service it is used silently; with a level but no
    // theme data, or no entry for its theme, an error is logged and the shot still goes ahead.
    Engine::Color background(0.0f, 0.0f, 0.0f, 1.0f);
    if (auto level = Services::Level()) {
        const ThemeType theme = level->CurrentThemeType();
        std::shared_ptr<ThemeInfo> info = Data::Themes() ? Data::Themes()->GetThemeInfoByType(theme) : nullptr;
        if (info) {
            background = info->backgroundColor;
        } else {
            Engine::Debug::LogError("[CoffeeSurfacePreviewController]: no theme " + Core::EnumName(theme) +
                                        " for the preview's background; shooting it on black.",
                                    Engine::Ref<Engine::Object>(this));
        }
    }
    // Limits the shot to these two layers, so an object has to be on one of them to appear in the
    // preview.
    const int mask = Engine::LayerMask::GetMask({"Result", "ResultScreenShot"});
    Engine::Ref<Engine::Texture2D> picture2D = ScreenShotService::TakeScreenShot(cameraRoot, mask, background);
    return Engine::Sprite::Create(picture2D);
}

// Overwrites the component and ignores indices outside 0 to 3. The value reaches the material with
// the next SetPicture, which first replaces x, y or z for each channel whose liquid has data; w is
// set only here.
void CoffeeSurfacePreviewController::AddMaskedNormalMapEffect(int index, float effect) {
    switch (index) {
        case 0:
            maskedNormalMapEffect.x = effect;
            break;
        case 1:
            maskedNormalMapEffect.y = effect;
            break;
        case 2:
            maskedNormalMapEffect.z = effect;
            break;
        case 3:
            maskedNormalMapEffect.w = effect;
            break;
        default:
            break;
    }
}
