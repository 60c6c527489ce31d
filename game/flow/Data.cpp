// Loads the data assets into the hub, in the hub's order.
#include "game/flow/Data.h"

#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"

void Data::Initialize() {
    // The gameplay loaders are registered with the engine's start-up; the game's own assets register here.
    LevelsData::RegisterAsset();
    KeysData::RegisterAsset();
    // The other data assets of the game join here, in this order, as their types are built.
    cup = Engine::Resources::Load<CupData>(Paths::Data::CupDataPath);
    levels = Engine::Resources::Load<LevelsData>(Paths::Data::LevelsDataPath);
    coffeeSurface = Engine::Resources::Load<CoffeeSurfaceData>(Paths::Data::CoffeeSurfaceDataPath);
    pitchers = Engine::Resources::Load<PitchersData>(Paths::Data::PitchersDataPath);
    themes = Engine::Resources::Load<ThemesData>(Paths::Data::ThemesDataPath);
    liquid = Engine::Resources::Load<LiquidData>(Paths::Data::LiquidDataPath);
    sprinkle = Engine::Resources::Load<SprinkleData>(Paths::Data::SprinkleDataPath);
    keys = Engine::Resources::Load<KeysData>(Paths::Data::KeysDataPath);
}

void Data::ResetForTests() {
    cup.Reset();
    levels.Reset();
    coffeeSurface.Reset();
    pitchers.Reset();
    themes.Reset();
    liquid.Reset();
    sprinkle.Reset();
    keys.Reset();
}
