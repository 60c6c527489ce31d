// Loads the data assets into the hub, in the hub's order.
#include "game/flow/Data.h"

#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"

// Registers ten asset loaders and then fills the hub's fifteen fields. Registration comes first
// because a load needs its type's loader. Six of the loaded types, such as CupData and LiquidData,
// are not registered here and rely on the engine's start-up having run earlier. Each field is
// overwritten by its load, so values put in through the setters are lost on a repeat call.
void Data::Initialize() {
    // The gameplay loaders are registered with the engine's start-up; the game's own assets register here.
    CafeUpgradeData::RegisterAsset();
    // Has no field in the hub, but the customers' asset loads these settings while it is being
    // read, so this loader must be in place before that.
    CharacterEmotionsSettings::RegisterAsset();
    CharactersData::RegisterAsset();
    LevelsData::RegisterAsset();
    CollectionsData::RegisterAsset();
    RateUsData::RegisterAsset();
    KeysData::RegisterAsset();
    ChestsData::RegisterAsset();
    ScalesData::RegisterAsset();
    FloatingMessagesData::RegisterAsset();
    cafeUpgrade = Engine::Resources::Load<CafeUpgradeData>(Paths::Data::CafeUgpradeDataPath);
    cup = Engine::Resources::Load<CupData>(Paths::Data::CupDataPath);
    characters = Engine::Resources::Load<CharactersData>(Paths::Data::CharactersDataPath);
    levels = Engine::Resources::Load<LevelsData>(Paths::Data::LevelsDataPath);
    coffeeSurface = Engine::Resources::Load<CoffeeSurfaceData>(Paths::Data::CoffeeSurfaceDataPath);
    scales = Engine::Resources::Load<ScalesData>(Paths::Data::ScalesDataPath);
    pitchers = Engine::Resources::Load<PitchersData>(Paths::Data::PitchersDataPath);
    collections = Engine::Resources::Load<CollectionsData>(Paths::Data::CollectionsDataPath);
    themes = Engine::Resources::Load<ThemesData>(Paths::Data::ThemesDataPath);
    liquid = Engine::Resources::Load<LiquidData>(Paths::Data::LiquidDataPath);
    rateUs = Engine::Resources::Load<RateUsData>(Paths::Data::RateUsDataPath);
    sprinkle = Engine::Resources::Load<SprinkleData>(Paths::Data::SprinkleDataPath);
    floatingMessages = Engine::Resources::Load<FloatingMessagesData>(Paths::Data::FloatingMessage);
    keys = Engine::Resources::Load<KeysData>(Paths::Data::KeysDataPath);
    chests = Engine::Resources::Load<ChestsData>(Paths::Data::ChestsDataPath);
}

// Clears all fifteen fields but leaves the loaders registered. A field added to the hub needs a
// line here too, or its asset carries over into the next test.
void Data::ResetForTests() {
    cafeUpgrade.Reset();
    cup.Reset();
    characters.Reset();
    levels.Reset();
    coffeeSurface.Reset();
    scales.Reset();
    pitchers.Reset();
    collections.Reset();
    themes.Reset();
    liquid.Reset();
    rateUs.Reset();
    sprinkle.Reset();
    floatingMessages.Reset();
    keys.Reset();
    chests.Reset();
}
