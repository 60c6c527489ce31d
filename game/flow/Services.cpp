// Creating the game's services in their fixed order.
#include "game/flow/Services.h"

void Services::Initialize() {
    playerData = std::make_shared<PlayerDataService>();
    screen = std::make_shared<ScreenService>();
    ua = std::make_shared<UaService>();
    vfx = std::make_shared<VfxService>();
    vibration = std::make_shared<VibrationService>(*playerData);
    sound = std::make_shared<SoundService>(*playerData);
}

void Services::ResetForTests() {
    coffee.reset();
    sound.reset();
    vibration.reset();
    vfx.reset();
    ua.reset();
    screen.reset();
    playerData.reset();
}
