// The game's static hub of its plain services, filled once by Initialize at start-up and never emptied.
#pragma once

#include <memory>

#include "devtools/ua/UaService.h"
#include "game/audio/SoundService.h"
#include "game/audio/VibrationService.h"
#include "game/cafe/CafeService.h"
#include "game/cafe/characters/CharacterService.h"
#include "game/levels/LevelService.h"
#include "game/presentation/CameraService.h"
#include "game/presentation/FloatingMessageService.h"
#include "game/presentation/VfxService.h"
#include "game/progress/PlayerDataService.h"
#include "game/progress/RateUsService.h"
#include "ui/screens/ScreenService.h"

class CoffeeService;

class Services {
public:
    Services() = delete;

    // Creates the services in their order: café, camera, floating messages, player data, screens, UA, effects,
    // vibration, sound, characters (over the café), coffee (over the UA, player-data and café services), then the level
    // service over the data hub's
    // level table (Data::Levels, split by LevelService.InitializeLevel once the remote configuration has reached it),
    // the rate-us service over the player data and the screens, and last the coffee service is given the level service.
    static void Initialize();

    static std::shared_ptr<CafeService> Cafe() { return cafe; }
    static void SetCafe(std::shared_ptr<CafeService> value) { cafe = std::move(value); }
    static std::shared_ptr<CameraService> Camera() { return camera; }
    static void SetCamera(std::shared_ptr<CameraService> value) { camera = std::move(value); }
    // The line of customers.
    static std::shared_ptr<CharacterService> Character() { return character; }
    static void SetCharacter(std::shared_ptr<CharacterService> value) { character = std::move(value); }
    static std::shared_ptr<FloatingMessageService> FloatingMessage() { return floatingMessage; }
    static void SetFloatingMessage(std::shared_ptr<FloatingMessageService> value) {
        floatingMessage = std::move(value);
    }
    static std::shared_ptr<LevelService> Level() { return level; }
    static void SetLevel(std::shared_ptr<LevelService> value) { level = std::move(value); }

    static std::shared_ptr<PlayerDataService> PlayerData() { return playerData; }
    static void SetPlayerData(std::shared_ptr<PlayerDataService> value) { playerData = std::move(value); }
    static std::shared_ptr<RateUsService> RateUs() { return rateUs; }
    static void SetRateUs(std::shared_ptr<RateUsService> value) { rateUs = std::move(value); }
    static std::shared_ptr<ScreenService> Screen() { return screen; }
    static void SetScreen(std::shared_ptr<ScreenService> value) { screen = std::move(value); }
    static std::shared_ptr<UaService> Ua() { return ua; }
    static void SetUa(std::shared_ptr<UaService> value) { ua = std::move(value); }
    static std::shared_ptr<VfxService> Vfx() { return vfx; }
    static void SetVfx(std::shared_ptr<VfxService> value) { vfx = std::move(value); }
    static std::shared_ptr<VibrationService> Vibration() { return vibration; }
    static void SetVibration(std::shared_ptr<VibrationService> value) { vibration = std::move(value); }
    static std::shared_ptr<SoundService> Sound() { return sound; }
    static void SetSound(std::shared_ptr<SoundService> value) { sound = std::move(value); }
    // The coffee service of the drawing.
    static std::shared_ptr<CoffeeService> Coffee() { return coffee; }
    static void SetCoffee(std::shared_ptr<CoffeeService> value) { coffee = std::move(value); }

    // Empties the hub (tests).
    static void ResetForTests();

private:
    static inline std::shared_ptr<CafeService> cafe;
    static inline std::shared_ptr<CameraService> camera;
    static inline std::shared_ptr<FloatingMessageService> floatingMessage;
    static inline std::shared_ptr<PlayerDataService> playerData;
    static inline std::shared_ptr<ScreenService> screen;
    static inline std::shared_ptr<UaService> ua;
    static inline std::shared_ptr<VfxService> vfx;
    static inline std::shared_ptr<VibrationService> vibration;
    static inline std::shared_ptr<SoundService> sound;
    static inline std::shared_ptr<CharacterService> character;
    static inline std::shared_ptr<CoffeeService> coffee;
    static inline std::shared_ptr<LevelService> level;
    static inline std::shared_ptr<RateUsService> rateUs;
};
