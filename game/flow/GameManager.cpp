// The game's start-up, the game-state machine's transitions and the start-up push of the remote configuration.
#include "game/flow/GameManager.h"

#include <exception>

#include "ads/advertising/AdvertisingManager.h"
#include "core/errors/Exception.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "engine/loop/Time.h"
#include "engine/objects/Object.h"
#include "engine/resources/Resources.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/initialization/InitializationQueue.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"
#include "game/flow/Data.h"
#include "game/flow/GameModuleSettings.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "platform/device/InAppUpdateAbTestData.h"
#include "telemetry/abtest/IAbTestService.h"
#include "telemetry/firebase/AdRevenueAbTestData.h"
#include "ui/screens/FadeStateController.h"
#include "ui/screens/GameScreen.h"

namespace {

using Modules::General::InitializationQueue::InitializationQueueConfiguration;
using InitializationStatus = Modules::General::ServicesInitialization::InitializationStatus;

// Game time after entering the menu before the assets no longer referenced are unloaded.
constexpr float kUnloadAssetsDelay = 0.1f;

}  // namespace

// Runs in a fixed order: the loader is on screen and its hide event is subscribed before
// Initialize is called, so even a queue that finished inside that call would find the hide handler
// in place. From there control passes to the queue's completion, FinishInitialization.
void GameManager::OnSingletonAwake() {
    if (!loader) return;
    Engine::Input::SetMultiTouchEnabled(false);
    loaderHideToken = loader->OnLoaderHide.Subscribe([this] { LoaderHidden(); });
    loader->Show();
    // Only a false setting is acted on; with true the engine's current sync count stays untouched.
    if (!enableVSync) Engine::QualitySettings::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(targetFrameRate);
    Initialize();
}

// Takes back both subscriptions, as the loader's handler captures the bare manager pointer and
// must not be called after it is gone. The privacy token is assigned only in FinishInitialization,
// so until then it holds its default value.
void GameManager::OnSingletonDestroy() {
    if (loader) loader->OnLoaderHide.Unsubscribe(loaderHideToken);
    advertisingNecessaryInfo->OnPersonalDataDeletingDetect().Unsubscribe(personalDataToken);
}

void GameManager::Initialize() {
    using Modules::General::Services;
    namespace Abstraction = Modules::General::Abstraction;
    // The three settings objects are registered before the queue is applied, so the services it
    // starts can already look them up by interface.
    Services::CreateServiceSingleton<Abstraction::IAnalyticsManagerSettings>(GameModuleSettings::Analytics());
    // The first two records are created here and the manager keeps no pointer to them; the other
    // four are its own members. The advertising and cross-promotion records go into the
    // advertising settings below as well, so both modules share the same objects.
    Services::CreateServiceSingleton<Abstraction::IAbTestServiceSettings>(GameModuleSettings::AbTest({
        std::make_shared<Modules::General::InAppUpdateAbTestData>(),
        std::make_shared<Modules::Firebase::AdRevenueAbTestData>(),
        advertisingAbTestData,
        crossPromoAbTestData,
        modulesSamplingAbTestData,
        remoteAvailabilityAbTestData,
    }));
    Services::CreateServiceSingleton<Abstraction::IAdvertisingManagerSettings>(
        GameModuleSettings::Advertising(advertisingAbTestData, crossPromoAbTestData, advertisingNecessaryInfo));

    // Tested before the asset is dereferenced at the end of this method. Returning here leaves the
    // queue without callbacks, so FinishInitialization does not run.
    if (!InitializationQueueConfiguration::DoesInstanceExist()) {
        StopStartUp("there is no " + InitializationQueueConfiguration::FileName() + " asset");
        return;
    }
    // The callbacks hold a Ref and test it instead of capturing this, because the queue is a
    // singleton of its own and may call back after the manager is destroyed.
    Engine::Ref<GameManager> self(this);
    auto& queue = Modules::General::InitializationQueue::InitializationQueue::Instance();
    queue.SetOnComplete([self] {
        if (self) self->FinishInitialization();
    });
    queue.SetOnError([self](std::shared_ptr<void>, InitializationStatus status) {
        // A Warning passes without a log line and lets the start-up go on; any other reported
        // status is logged by its number.
        if (status != InitializationStatus::Warning && self) {
            self->StopStartUp("a start-up service reported status " + std::to_string(static_cast<int>(status)));
        }
    });
    queue.Apply(*InitializationQueueConfiguration::Instance());
}

// Only writes the log line. The loader stays up because FinishInitialization alone hides it. The
// cause lands in mid-sentence and gets its full stop here, so pass it without one.
void GameManager::StopStartUp(const std::string& cause) {
    Engine::Debug::LogError("[GameManager]: the start-up stops: " + cause + ".");
}

// The order carries dependencies: SetData writes through the Data hub, so that hub comes first,
// and StartGame needs both the Services hub and the pushed values, since it builds the levels and
// reads the fast-launch type from them.
void GameManager::FinishInitialization() {
    if (auto ads = Modules::Advertising::AdvertisingManager::Instance()) ads->CreateInactivityTimer();
    if (auto roots = gameObject()->GetComponent<GameRoots>()) roots->Initialize();
    fadeState = gameObject()->GetComponent<FadeStateController>();
    Data::Initialize();
    Services::Initialize();
    SetData();
    // The handler captures nothing and looks the sound service up when the event comes, so it does
    // not depend on the manager's lifetime.
    personalDataToken = advertisingNecessaryInfo->OnPersonalDataDeletingDetect().Subscribe([] {
        // Nothing gives the sound or the time back while the process runs.
        if (auto sound = Services::Sound()) {
            sound->MuteSounds(false);
            sound->MuteMusic(false);
        }
        Engine::Time::SetTimeScale(0.0f);
    });
    // Comes after the subscription above, so a detection raised from this call onwards is heard.
    advertisingNecessaryInfo->SubscribeEvents();
    StartGame();
    OnInitialized.Raise(*this);
    // Hidden last, so the loader is still up while the first screen or level is prepared. The end
    // of the hide leads to LoaderHidden.
    if (loader) loader->Hide();
    Modules::General::CustomDebug::Log("GameManager.FinishInitialization() finished");
}

// Unsubscribes while the loader still exists, then destroys its whole game object, not just the
// component.
void GameManager::LoaderHidden() {
    if (!loader) return;
    loader->OnLoaderHide.Unsubscribe(loaderHideToken);
    Engine::Object::Destroy(loader->gameObject());
}

// Can be called again after a failed attempt: dataPushed is set only once a record is found, so a
// call made before the service is ready does not use up the single push.
void GameManager::SetData() {
    if (dataPushed) return;
    auto service = Modules::General::Services::AbTestService();
    if (!service) {
        Engine::Debug::LogWarning("[GameManager]: no A/B-test service; the data assets keep their own values.");
        return;
    }
    if (!service->IsReady()) {
        Engine::Debug::LogWarning(
            "[GameManager]: the A/B-test service is not ready; the data assets keep their own values.");
        return;
    }
    std::shared_ptr<AdvertisingAbTestData> record;
    try {
        // A failed lookup may show as an exception or as a null record, and both leave the assets
        // alone. Only Core::Exception is caught; other exception types go on to the caller.
        record = service->GetTestData<AdvertisingAbTestData>();
    } catch (const Core::Exception& error) {
        Engine::Debug::LogWarning("[GameManager]: " + error.Message() + " The data assets keep their own values.");
        return;
    }
    if (!record) {
        Engine::Debug::LogWarning(
            "[GameManager]: the A/B-test service holds no AdvertisingAbTestData; the data assets keep their own "
            "values.");
        return;
    }
    // Set before the push, so a call to this overload from within the push returns at once.
    dataPushed = true;
    SetData(record.get());
}

void GameManager::StartGame() {
    if (auto sound = Services::Sound()) sound->PlayBackgroundMusic("music");
    auto level = Services::Level();
    // Must follow SetData, because the level table is split here from the values then in the
    // asset.
    if (level) level->InitializeLevel();
    // The level service is tested first on purpose of order: without it IsRunFastLevel is not
    // called, and the first launch is not marked as used.
    if (level && IsRunFastLevel()) {
        // The fast path skips the Menu state, whose entry action would otherwise prepare the
        // level, so it does so itself before starting.
        level->PrepareLevel();
        level->StartLevel(true);
        return;
    }
    SetGameState(GameStateType::Menu);
}

// Asking has a side effect, so call it once per start. With FirstLaunch, the first call finds
// IsFirstLaunched false, sets it to true and returns true; the next finds it true and returns
// false. The flag thus means that the first launch has been used. Without a level asset,
// FirstLaunch is assumed.
bool GameManager::IsRunFastLevel() {
    auto levels = Data::Levels();
    const FastLaunchType type = levels ? levels->FastLaunchType() : FastLaunchType::FirstLaunch;
    switch (type) {
        case FastLaunchType::FirstLaunch: {
            auto player = Services::PlayerData();
            if (!player || player->IsFirstLaunched()) return false;
            player->SetIsFirstLaunched(true);
            return true;
        }
        case FastLaunchType::EveryLaunch:
            return true;
        default:
            return false;
    }
}

// Without a controller an empty action is skipped, since calling an empty std::function throws;
// with one, the action is handed over untested.
void GameManager::FadeWithAction(std::function<void()> action) {
    if (fadeState) {
        fadeState->FadeScreen(std::move(action));
    } else if (action) {
        action();
    }
}

void GameManager::SetGameState(GameStateType state) {
    if (state == currentGameStateType) return;
    RunEntryAction(state);
    currentGameStateType = state;
    // Raises the argument, not the field. If a listener answers Menu by setting LaunchLevel, later
    // listeners get LaunchLevel first and then Menu, while CurrentGameStateType already says
    // LaunchLevel.
    OnGameStateChanged.Raise(state);
}

// States without a case, such as CoffeeTwist and Result, have no entry action; SetGameState still
// stores and announces them. Each service is tested, so a missing one skips only the steps that
// need it.
void GameManager::RunEntryAction(GameStateType state) {
    auto screens = Services::Screen();
    auto level = Services::Level();
    switch (state) {
        case GameStateType::Menu: {
            // Closing comes first, as after ShowScreen it would take the menu down too.
            if (screens) screens->CloseAll();
            if (level) level->PrepareLevel();
            if (screens) screens->ShowScreen(ScreenType::Menu);
            // No collector runs here: freeing what nothing references is the whole reclaim.
            Modules::General::Scheduler::Instance()->CallMethodWithDelay(
                this, [] { Engine::Resources::UnloadUnusedAssets(); }, kUnloadAssetsDelay, false);
            break;
        }
        case GameStateType::LaunchLevel:
            if (screens) screens->CloseAll();
            if (level) level->StartLevel(false);
            break;
        case GameStateType::CoffeeDraw: {
            auto coffee = Services::Coffee();
            // Leaves before ShowScreen, so the game screen is not opened when there are no liquids
            // to give it.
            if (!screens || !coffee) break;
            if (auto game = screens->ShowScreen(ScreenType::Game).As<GameScreen>()) {
                game->Initialize(coffee->CurrentLevelLiquids(), coffee->CurrentLiquidType());
            }
            break;
        }
        case GameStateType::CoffeeDecor:
            if (screens) screens->CloseAll();
            break;
        default:
            break;
    }
}
// Neither reads nor sets dataPushed, so each direct call writes again. Every asset is tested by
// itself, and a missing one skips only its own block.
void GameManager::SetData(const AdvertisingAbTestData* record) {
    if (!record) return;
    if (auto chests = Data::Chests()) chests->UpdatePrizesAndRandomMoneyGifts(record->prizes, record->randomMoneyGifts);
    if (auto levels = Data::Levels()) {
        levels->UpdateLevels(record->levels5);
        levels->UpdateLevelRewardSettingsFrom(record->maxMoneyReward, record->fixedMoneyReward,
                                              record->thresholdMoneyReward, record->moneyMultiplier,
                                              record->borderFailPercent, record->countStarsByPercentProgress);
        // StartGame reads this type back through IsRunFastLevel, so a remote value already decides
        // the current start.
        levels->UpdateFastLaunchType(record->fastLaunchedType);
        levels->UpdateNoThanksButtonShowDelaySetting(record->noThanksButtonShowDelay);
        levels->UpdateBonusLevelParams(record->bonusMoneyMultiplier, record->startBonusAtLevel,
                                       record->showBonusLevelEveryLevels);
    }
    if (auto cafeUpgrade = Data::CafeUpgrade()) cafeUpgrade->UpdateUpgrades(record->upgrades2);
    if (auto liquid = Data::Liquid()) {
        liquid->SetLiquidsParams(record->defaultCommonLiquidsParams, record->defaultChocolateLiquidsParams,
                                 record->defaultHoneyLiquidsParams);
    }
    if (auto surface = Data::CoffeeSurface()) {
        surface->UpdateProgressMultiplier(record->resultPercentMultiplier);
        surface->UpdateWashOutParameters(record->isEnabledWashOut, record->washOutSpeed);
        surface->UpdateMaskParameters(record->shouldDisplayPreviewMask);
        surface->UpdateCommondDistortionSettings(record->distortionTimeScale);
        surface->UpdateProgressToContinue(record->progressToContinue);
        surface->UpdateDistortionType(record->distortionType);
    }
    if (auto collections = Data::Collections()) {
        collections->UpdateCollectionParameters(
            record->giftLevels, record->giftLevelsOpenSettings, record->sequenceUnlockCups,
            record->sequenceUnlockPitchers, record->sequenceUnlockChocolatePitchers, record->sequenceUnlockSprinkles,
            record->adsCollectionMoney, record->unlockNewCupPrice, record->unlockNewPitcherPrice,
            record->unlockNewChocolatePitcherPrice, record->unlockNewSprinklePrice, record->isForceGalleryShowEnabled);
    }
    if (auto pitchers = Data::Pitchers()) {
        pitchers->SetPitcherSlopeTime(record->pitcherSlopeTime);
        // The cast does not check the record's value against the enumerators; it reaches the asset
        // as it is.
        pitchers->SetMovementParams(static_cast<PitcherMoveType>(record->defaultPitcherMovementType),
                                    record->defaultPitcherOffset);
        pitchers->SetPourHelp(record->pourHelp);
        pitchers->SetStickControl(record->stickControl);
        pitchers->SetAutoHelpSettings(record->autoHelpEnabled, record->autoHelpArea, record->autoHelpRadius,
                                      record->autoHelpSteps, record->autoHelpForce);
    }
    if (auto rateUs = Data::RateUs()) {
        rateUs->SetEnableRateUs(record->shouldShowRateUsPopup);
        rateUs->UpdateShowSettings(record->firstLevelToShowRateUs, record->showRateUsAfterLevelsCount);
    }
}
