// The one table of gameplay data asset loaders.
#include "gameplay/GameplayDataAssets.h"

#include "engine/render/ComputeShader.h"
#include "engine/resources/Resources.h"
#include "gameplay/AutoPitcherData.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CommonDistortionSettings.h"
#include "gameplay/CupData.h"
#include "gameplay/LiquidData.h"
#include "gameplay/MaterialAsset.h"
#include "gameplay/PictureData.h"
#include "gameplay/PitchersData.h"
#include "gameplay/SprinkleData.h"
#include "gameplay/ThemesData.h"
#include "ui/screens/GesturePattern.h"

// Ties each gameplay asset type to the function that fills it from a JSON document, so that the
// resource system can read assets of that type. The template argument and the reader must name the
// same type, and a new asset type needs its own line here.
void RegisterGameplayDataAssets() {
    using Engine::Resources;
    // Material is an engine type, so its reader lives in MaterialAsset; the gameplay types below
    // bring their own static FromJson.
    Resources::RegisterJsonAsset<Engine::Material>(&MaterialAsset::FromJson);
    // Compute shaders register themselves instead of going through a FromJson here.
    Engine::ComputeShader::RegisterAsset();
    Resources::RegisterJsonAsset<CommonDistortionSettings>(&CommonDistortionSettings::FromJson);
    Resources::RegisterJsonAsset<CoffeeSurfaceData>(&CoffeeSurfaceData::FromJson);
    Resources::RegisterJsonAsset<PictureData>(&PictureData::FromJson);
    Resources::RegisterJsonAsset<LiquidData>(&LiquidData::FromJson);
    Resources::RegisterJsonAsset<ThemesData>(&ThemesData::FromJson);
    Resources::RegisterJsonAsset<CupData>(&CupData::FromJson);
    Resources::RegisterJsonAsset<GesturePattern>(&GesturePattern::FromJson);
    Resources::RegisterJsonAsset<AutoPitcherData>(&AutoPitcherData::FromJson);
    Resources::RegisterJsonAsset<PitchersData>(&PitchersData::FromJson);
    Resources::RegisterJsonAsset<SprinkleData>(&SprinkleData::FromJson);
}
