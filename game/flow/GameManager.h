// The game's central scene singleton: owns the game-state machine and pushes the remote configuration into the
// data assets at start-up.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "framework/helpers/SingletonSceneComponent.h"
#include "game/flow/GameStateType.h"
#include "game/levels/AdvertisingAbTestData.h"

class GameManager : public Modules::General::SingletonSceneComponent<GameManager> {
public:
    // None until the first state is set; read every frame by the gameplay.
    GameStateType CurrentGameStateType() const { return currentGameStateType; }

    // Raised by SetGameState with the new state after it is stored.
    Core::Event<GameStateType> OnGameStateChanged;

    // A repeat of the current state does nothing. Otherwise the new state's entry action runs while the old state
    // is still current, then the state is stored and OnGameStateChanged raised. A listener may set another state;
    // that change completes before the outer raise goes on to the next listener.
    void SetGameState(GameStateType state);

    // Writes the remote configuration into the data assets of the Data hub, once at start-up, in this order: the
    // chest prizes, the level table and its settings, the café table, the liquids and the surface, the
    // collections, the pitchers and the rate-us settings. The A/B-test service's record, or none when it holds
    // none (the assets then keep their own values). Values an asset cannot use are refused there and logged. The
    // level table is split afterwards, by LevelService.InitializeLevel.
    void SetData(const AdvertisingAbTestData* record);

    // The manager's own remote-configuration record, made with the manager: the object handed to the A/B-test
    // service's settings, which the service fills in place.
    const std::shared_ptr<AdvertisingAbTestData>& AdvertisingAbTestRecord() const { return advertisingAbTestData; }

private:
    void RunEntryAction(GameStateType state);

    GameStateType currentGameStateType = GameStateType::None;
    std::shared_ptr<AdvertisingAbTestData> advertisingAbTestData = std::make_shared<AdvertisingAbTestData>();
};
