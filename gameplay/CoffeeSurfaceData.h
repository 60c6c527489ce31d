// Data asset of how a drawing looks and is scored: surface looks, picture icons and assets, scoring, spreading,
// specular and per-cup surface settings; also the one-entry cache of the last picture asset loaded.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"
#include "gameplay/CoffeeSurfaceType.h"
#include "gameplay/CommonDistortionSettings.h"
#include "gameplay/CupDependentSurfaceSettings.h"
#include "gameplay/CupType.h"
#include "gameplay/DistortionType.h"
#include "gameplay/LiquidType.h"
#include "gameplay/SurfacePictureType.h"

class CoffeeSurfaceController;
class PictureData;

class CoffeeSurfaceData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/CoffeeSurface";
    static constexpr const char* FileName = "Data_CoffeeSurface";

    struct SurfaceInfo {
        Engine::Ref<Engine::Texture2D> texture;  // "_CoffeeTexture" of the result and preview materials
        Engine::Color maskColor;                 // "_MaskColor" of the result material
    };

    // One liquid's region of a picture; shared between the asset and every record copied from it.
    struct CoffeeMaskInfo {
        Engine::Ref<Engine::Texture2D> mask;  // readable, red channel
        LiquidType liquidType = LiquidType::None;
    };

    // A picture's record; every lookup hands out a fresh copy whose mask list belongs to the caller.
    struct PictureInfo {
        Engine::Ref<Engine::Texture2D> icon;
        Engine::Ref<Engine::Texture2D> fullMask;  // the union of all liquid regions
        // Channel order R, G, B (a fourth and later masks are not used); none when the picture has no list.
        std::optional<std::vector<std::shared_ptr<CoffeeMaskInfo>>> masksInfos;
        Engine::Ref<Engine::Texture2D> normalMapTexture;
        bool isSpecular = false;
    };

    CoffeeSurfaceData();
    ~CoffeeSurfaceData() override;

    // The picture's record from its own asset "Data/CoffeeSurface/Pictures/Picture_<name>"; the asset of the
    // picture asked for last is kept and not loaded again. A missing asset is FileNotFoundException
    // "Can't load PictureData for [<name>] in [<path>]".
    PictureInfo GetPictureInfo(SurfacePictureType type);
    // Exception "Surface picture icon [<name>] not found in CoffeeSurfaceData!" when the icon table has none.
    Engine::Ref<Engine::Texture2D> GetPictureIcon(SurfacePictureType type) const;
    // None when the type has no entry.
    std::shared_ptr<SurfaceInfo> GetSurfaceByType(CoffeeSurfaceType type) const;
    // The distortion settings entry of the current distortion type; KeyNotFoundException without one (or
    // without a settings asset).
    const DistortionSettings& CurrentDistortionSettings() const;
    // The per-cup settings of the cup type, none when it has none.
    const CupDependentSurfaceSettings* GetCupDependentSettings(CupType type) const;
    // Applies the settings of the cup now on the tray when it has its own, else the defaults.
    void SetCupDependentParams(CoffeeSurfaceController& controller) const;

    Engine::Ref<Engine::Texture2D> DefaultNormalMap() const { return defaultNormalMap; }
    float ProgressMultiplier() const { return progressMultiplier; }
    bool IsEnabledWashOut() const { return isEnabledWashOut; }
    float WashOutSpeed() const { return washOutSpeed; }
    bool ShouldShowMask() const { return shouldShowMask; }
    float DistortionTimeScale() const { return distortionTimeScale; }
    float EnoughProgress() const { return enoughProgress; }
    float SurfaceRadius() const { return surfaceRadius; }
    Engine::Vector2 WavesSettings() const { return wavesSettings; }
    float SurfaceBumpPower() const { return surfaceBumpPower; }
    float SpecBorder() const { return specBorder; }
    float SpecShininess() const { return specShininess; }
    float SpecIntensity() const { return specIntensity; }
    DistortionType CurrentDistortionType() const { return distortionType; }
    Engine::Ref<CommonDistortionSettings> Settings() const { return settings; }

    // The remote configuration's setters. Each stores its value for the materials' next refresh; a value the
    // game cannot use (not finite, an undefined distortion type or one the settings have no entry for) is logged
    // to the engine log and the previous value stays.
    void UpdateWashOutParameters(bool isEnabledWashOut, float washOutSpeed);
    void UpdateProgressMultiplier(float value);
    void UpdateMaskParameters(bool shouldDisplay);
    void UpdateCommondDistortionSettings(float distortionTimeScale);
    void UpdateProgressToContinue(float value);
    void UpdateDistortionType(DistortionType type);

    // See the asset format in GameplayDataAssets.h.
    static void FromJson(CoffeeSurfaceData& asset, const nlohmann::json& document);

private:
    std::map<SurfacePictureType, PictureInfo> pictures;  // inline pictures; the game reads the picture assets
    std::map<SurfacePictureType, Engine::Ref<Engine::Texture2D>> pictureIcons;
    std::map<CoffeeSurfaceType, std::shared_ptr<SurfaceInfo>> surfaces;
    bool isEnabledWashOut = false;
    float washOutSpeed = 0.0f;
    Engine::Ref<Engine::Texture2D> defaultNormalMap;
    float progressMultiplier = 1.025f;
    bool shouldShowMask = false;
    float distortionTimeScale = 110.0f;
    float enoughProgress = 0.5f;
    float surfaceRadius = 5.0f;
    Engine::Vector2 wavesSettings{2.5f, 4.0f};
    float surfaceBumpPower = 5.0f;
    DistortionType distortionType = DistortionType::None;
    Engine::Ref<CommonDistortionSettings> settings;
    float specBorder = 0.0f;     // 0 .. 0.999
    float specShininess = 0.0f;  // 0 .. 1
    float specIntensity = 0.0f;  // 0 .. 1
    std::map<CupType, CupDependentSurfaceSettings> cupDependentSettings;

    // Run-time only: the last picture asset loaded.
    SurfacePictureType lastLoadedPicture = SurfacePictureType::None;
    Engine::Ref<PictureData> lastLoadedPictureData;
};
