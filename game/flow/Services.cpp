// Creating the game's services in their fixed order.
#include "game/flow/Services.h"

#include "engine/loop/Debug.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "gameplay/CoffeeService.h"

// Fills the hub's static slots, building each service after the ones it is handed, so moving a
// line up can dereference an empty pointer. Coffee and level need each other: coffee is built
// first, level receives it, and PostInitialize then hands level back. A repeated call replaces
// every slot.
void Services::Initialize() {
    // The level and coffee services leave the UA service's event when they go, so they go before that service does.
    level.reset();
    rateUs.reset();
    coffee.reset();
    cafe = std::make_shared<CafeService>();
    camera = std::make_shared<CameraService>();
    floatingMessage = std::make_shared<FloatingMessageService>();
    playerData = std::make_shared<PlayerDataService>();
    screen = std::make_shared<ScreenService>();
    ua = std::make_shared<UaService>();
    vfx = std::make_shared<VfxService>();
    vibration = std::make_shared<VibrationService>(*playerData);
    sound = std::make_shared<SoundService>(*playerData);
    character = std::make_shared<CharacterService>(*cafe);
    coffee = std::make_shared<CoffeeService>(*ua, *playerData, *cafe);

    auto levels = Data::Levels();
    // A missing table is logged but does not stop start-up: the level service is still built, with
    // the null table.
    if (!levels) {
        Engine::Debug::LogError("[Services]: no level table at \"" + std::string(Paths::Data::LevelsDataPath) +
                                "\"; no level can be chosen.");
    }
    level = std::make_shared<LevelService>(*camera, *cafe, *coffee, *character, *playerData, *screen, *ua, levels);
    rateUs = std::make_shared<RateUsService>(*playerData, *screen);
    coffee->PostInitialize(*level);
}

// Releases in the exact reverse of creation, so dependents go before what they were given. A
// service someone else still holds outlives its slot.
void Services::ResetForTests() {
    rateUs.reset();
    level.reset();
    coffee.reset();
    character.reset();
    sound.reset();
    vibration.reset();
    vfx.reset();
    ua.reset();
    screen.reset();
    playerData.reset();
    floatingMessage.reset();
    camera.reset();
    cafe.reset();
}
