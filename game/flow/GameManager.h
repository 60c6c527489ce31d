// The game's central scene singleton: starts the game (the modules' settings, the start-up queue, the hubs, the
// remote configuration, the first state) and owns the game-state machine.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "framework/helpers/SingletonSceneComponent.h"
#include "game/flow/AdvertisingNecessaryInfo.h"
#include "game/flow/CrossPromoAbTestRecord.h"
#include "game/flow/GameStateType.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "telemetry/abtest/RemoteAvailabilityAbTestData.h"
#include "telemetry/sampling/ModulesSamplingAbTestData.h"
#include "ui/screens/LoaderScreen.h"

class FadeStateController;

class GameManager : public Modules::General::SingletonSceneComponent<GameManager> {
public:
    // Set in the scene. The start-up runs only for a manager given its loader (the start-up scene's); a manager
    // made on first access elsewhere only holds the state machine.
    Engine::Ref<LoaderScreen> loader;
    bool enableVSync = true;   // false switches vertical sync off at creation
    int targetFrameRate = 60;  // the engine's target frame rate, set at creation

    // Raised once with the manager at the end of start-up.
    static inline Core::Event<GameManager&> OnInitialized;

    // None until the first state is set; read every frame by the gameplay.
    GameStateType CurrentGameStateType() const { return currentGameStateType; }

    // Raised by SetGameState with the new state after it is stored.
    Core::Event<GameStateType> OnGameStateChanged;

    // A repeat of the current state does nothing. Otherwise the new state's entry action runs while the old state
    // is still current, then the state is stored and OnGameStateChanged raised. A listener may set another state;
    // that change completes before the outer raise goes on to the next listener.
    void SetGameState(GameStateType state);

    // Registers the analytics, A/B-test and advertising settings in the framework's service locator, then runs the
    // start-up queue over its configuration asset with FinishInitialization as its completion. Without that asset
    // (or when a service fails) start-up ends there with one engine-log line naming the cause, and the loader
    // stays.
    void Initialize();
    // Run once by the queue after its last service: the ad idle timer, the roots, the fade, the data and service
    // hubs, the remote configuration, the privacy hook, the first state, OnInitialized, and the loader's fade-out.
    void FinishInitialization();

    // Asks the A/B-test service for the game's record and pushes it into the data assets; without a service, before
    // it is ready or without the record nothing is pushed (one engine-log line says why).
    void SetData();
    // Writes the remote configuration into the data assets of the Data hub, once at start-up, in this order: the
    // chest prizes, the level table and its settings, the café table, the liquids and the surface, the
    // collections, the pitchers and the rate-us settings. None pushes nothing (the assets keep their own values).
    // Values an asset cannot use are refused there and logged. The level table is split afterwards, by
    // LevelService.InitializeLevel.
    void SetData(const AdvertisingAbTestData* record);

    // The music, the level's one-time set-up, then the first level at once on a fast launch, else the menu.
    void StartGame();
    // Whether this start goes straight into the level: FirstLaunch only on the first start of an install (and
    // marks it), EveryLaunch always, any other type never.
    bool IsRunFastLevel();

    // One full-screen fade with the action run while the screen is covered; at once without a fade controller.
    void FadeWithAction(std::function<void()> action);
    Engine::Ref<FadeStateController> FadeState() const { return fadeState; }
    void SetFadeState(Engine::Ref<FadeStateController> value) { fadeState = std::move(value); }

    // The manager's own records, made with it: the objects handed to the A/B-test service's settings, which the
    // service fills in place.
    const std::shared_ptr<AdvertisingAbTestData>& AdvertisingAbTestRecord() const { return advertisingAbTestData; }
    const std::shared_ptr<CrossPromoAbTestRecord>& CrossPromoRecord() const { return crossPromoAbTestData; }
    const std::shared_ptr<Modules::General::Abstraction::RemoteAvailabilityAbTestData>& RemoteAvailabilityRecord()
        const {
        return remoteAvailabilityAbTestData;
    }
    const std::shared_ptr<AdvertisingNecessaryInfo>& AdvertisingInfo() const { return advertisingNecessaryInfo; }

    // Forgets OnInitialized's subscribers (tests).
    static void ResetForTests() { OnInitialized.Clear(); }

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;

private:
    void RunEntryAction(GameStateType state);
    void StopStartUp(const std::string& cause);
    void LoaderHidden();

    GameStateType currentGameStateType = GameStateType::None;
    Engine::Ref<FadeStateController> fadeState;
    bool dataPushed = false;
    Core::SubscriptionToken loaderHideToken;
    Core::SubscriptionToken personalDataToken;
    std::shared_ptr<AdvertisingAbTestData> advertisingAbTestData = std::make_shared<AdvertisingAbTestData>();
    std::shared_ptr<CrossPromoAbTestRecord> crossPromoAbTestData = std::make_shared<CrossPromoAbTestRecord>();
    std::shared_ptr<Modules::Analytics::ModulesSamplingAbTestData> modulesSamplingAbTestData =
        std::make_shared<Modules::Analytics::ModulesSamplingAbTestData>();
    std::shared_ptr<Modules::General::Abstraction::RemoteAvailabilityAbTestData> remoteAvailabilityAbTestData =
        std::make_shared<Modules::General::Abstraction::RemoteAvailabilityAbTestData>();
    std::shared_ptr<AdvertisingNecessaryInfo> advertisingNecessaryInfo = std::make_shared<AdvertisingNecessaryInfo>();
};
