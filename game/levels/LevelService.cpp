// Choosing the current level and the bonus rhythm; one level's road from the menu through its stages to the result.
#include "game/levels/LevelService.h"

#include "ads/advertising/AdvertisingManager.h"
#include "core/errors/Exception.h"
#include "devtools/ua/UaService.h"
#include "engine/loop/Time.h"
#include "framework/ioc/Services.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "game/cafe/characters/CharacterService.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/InterstitialStep.h"
#include "game/flow/Services.h"
#include "game/levels/CyclicIndex.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/presentation/CameraService.h"
#include "game/progress/PlayerDataService.h"
#include "gameplay/CoffeeDecorator.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CupEffectsController.h"
#include "gameplay/IPitcher.h"
#include "telemetry/analytics/CommonEvents.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/ScreenService.h"

namespace {

// A player holding this many keys gets no further key placed in a level.
constexpr int kMaxKeys = 3;
// When the verdict message shows after the finish sequence starts, and where on the screen.
constexpr float kResultMessageDelay = 0.5f;
const Engine::Vector2 kResultMessageAnchor(0.5f, 0.8f);

using Modules::Analytics::CommonEvents;

// The level events need the analytics manager; a game without one (the drawing tools) sends nothing.
bool CanSendLevelEvents() { return static_cast<bool>(Modules::General::Services::AnalyticsManager()); }

}  // namespace

// The collaborators come as references but are kept as pointers, because the other constructor may
// find some of them absent. The group helper receives this service while it is still being built,
// which works because its constructor merely stores the reference.
LevelService::LevelService(CameraService& camera, CafeService& cafe, CoffeeService& coffee,
                           CharacterService& characters, PlayerDataService& playerData, ScreenService& screen,
                           UaService& ua, Engine::Ref<LevelsData> levels)
    : cameraService(&camera),
      cafeService(&cafe),
      coffeeService(&coffee),
      characterService(&characters),
      playerDataService(playerData),
      screenService(&screen),
      uaService(ua),
      levelsData(std::move(levels)),
      groupHelper(*this, playerData) {
    Subscribe();
}

// Takes the collaborators from the service registry as plain pointers that this class does not
// own. Any of them can be null, so each use is guarded; the player data and the UA service are
// required.
LevelService::LevelService(PlayerDataService& playerData, UaService& ua, Engine::Ref<LevelsData> levels)
    : cameraService(Services::Camera().get()),
      cafeService(Services::Cafe().get()),
      coffeeService(Services::Coffee().get()),
      characterService(Services::Character().get()),
      playerDataService(playerData),
      screenService(Services::Screen().get()),
      uaService(ua),
      levelsData(std::move(levels)),
      groupHelper(*this, playerData) {
    Subscribe();
}

void LevelService::Subscribe() {
    if (auto manager = GameManager::Instance()) {
        // The handlers capture this service, so their subscriptions are held in members and tied
        // to its lifetime.
        stateSubscription =
            manager->OnGameStateChanged.SubscribeScoped([this](GameStateType state) { HandleGameStateChanged(state); });
    }
    uaSettingsSubscription = uaService.OnSettingsUpdated.SubscribeScoped([this](UaService&) {
        OnThemeChanged.Raise(*this);
        // The theme is announced in any state, but the queue is rebuilt only in the menu, so a
        // settings change does not replace the customers of a level under way.
        if (State() != GameStateType::Menu || !characterService) return;
        characterService->KillAllExistsCharacters();
        RefillQueue(*CurrentLevelInfo());
    });
}

LevelService::~LevelService() = default;

GameStateType LevelService::State() const {
    auto manager = GameManager::InstanceIfExist();
    return manager ? manager->CurrentGameStateType() : GameStateType::None;
}

// ---- Which level.

std::shared_ptr<LevelInfo> LevelService::CurrentLevelInfo() {
    // The sources are tried in a fixed order: a forced picture, the level being played, a due
    // bonus level, then the group choice. The forced picture wins even during a session. Nothing
    // is cached here, so outside a session the answer can change as soon as the saved progress
    // does.
    const SurfacePictureType forced = uaService.customSurfacePictureType();
    if (forced != SurfacePictureType::None) {
        if (levelsData) {
            for (const auto& level : levelsData->Levels()) {
                if (level->surfacePictureType == forced) return level;
            }
        }
        // No regular level has the forced picture, so a minimal one is made, new on each call. Its
        // single tool means that NextLevelStage goes from drawing straight to the finish.
        auto made = std::make_shared<LevelInfo>();
        made->characterType = CharacterType::Corvessa_Batman;
        made->surfacePictureType = forced;
        made->keyTrajectoryType = KeyTrajectoryType::Path1;
        made->tools = {LevelToolInfo{CoffeeToolType::Liquid, PitcherMoveType::FingerMove}};
        return made;
    }
    if (activeSessionLevelInfo) return activeSessionLevelInfo;
    if (auto bonus = GetBonusLevel(playerDataService.CurrentLevelIndex())) return bonus;
    return groupHelper.GetLevelInfoFromGroup();
}

ThemeType LevelService::CurrentThemeType() { return LevelInfoExtensions::GetThemeType(*CurrentLevelInfo()); }

void LevelService::SetCurrentThemeType(ThemeType) { OnThemeChanged.Raise(*this); }

// The counter starts at 0, so counter 4 is reported as level 5.
int LevelService::CurrentLevelForAnalytics() const { return playerDataService.CurrentLevelIndex() + 1; }

std::shared_ptr<LevelInfo> LevelService::GetBonusLevel(int levelCounter) const {
    if (!levelsData) return nullptr;
    const auto& bonusLevels = levelsData->BonusLevels();
    if (bonusLevels.empty()) return nullptr;
    // The start is given as a level number counted from 1: with a start at 5, counters 0 to 3 give
    // no bonus and counter 4 is the first that can.
    if (levelCounter < levelsData->StartBonusAtLevel() - 1) return nullptr;
    const int lastPlayed = playerDataService.LastPlayBonusLevelIndex();
    // A last index of -1 means no bonus level was played yet, so there is no gap to keep. With an
    // interval of 3 and the last one at counter 4, counters 5 and 6 are refused and 7 is accepted.
    if (lastPlayed != -1 && levelCounter - lastPlayed < levelsData->ShowBonusLevelEveryLevels()) return nullptr;
    // A saved index is outside input; a negative one still cycles through the list.
    return bonusLevels[CyclicIndex(playerDataService.BonusLevelIndex(), bonusLevels.size())];
}

Engine::Ref<AutoPitcherData> LevelService::GetAutoPitcherForCurrentLevel() {
    auto pitchers = Data::Pitchers();
    if (!pitchers) throw Core::InvalidOperationException("The pitchers data is not loaded.");
    return pitchers->GetAutoPitcher(LevelInfoExtensions::GetSurfacePictureType(*CurrentLevelInfo()));
}

// ---- Setting out and starting.

void LevelService::InitializeLevel() {
    if (levelsData) levelsData->FilterLevels();
    if (cafeService) cafeService->CreateCafeSpace();
    if (coffeeService) coffeeService->CreateStartElements();
    if (cameraService && CafeRoots::StartCameraLookRoot()) {
        cameraService->SetCameraPosition(CafeRoots::StartCameraLookRoot(), true);
    }
}

void LevelService::PrepareLevel() {
    if (cameraService && CafeRoots::StartCameraLookRoot()) {
        cameraService->SmoothMotionToRoot(CafeRoots::StartCameraLookRoot());
    }
    // One pick serves both the leaving customer and the new queue, so the two steps cannot work
    // from different levels.
    const std::shared_ptr<LevelInfo> level = CurrentLevelInfo();
    OnThemeChanged.Raise(*this);
    if (coffeeService) coffeeService->PutCup(playerDataService.CurrentCup());
    if (characterService && HasCafe()) {
        // The stars are those FinishLevel stored for the level just played.
        characterService->KickCharacterFromCafe(*level, playerDataService.LastGetStars());
        RefillQueue(*level);
    }
    if (coffeeService) coffeeService->PrepareCoffeeElements();
}

void LevelService::RefillQueue(const LevelInfo& level) {
    if (characterService && HasCafe()) characterService->AddCharactersToQueue(level, groupHelper, CharacterType::None);
}

bool LevelService::HasCafe() const { return cafeService && cafeService->ActiveCafe(); }

void LevelService::StartLevel(bool isShowFast) { StartLevel(CurrentLevelInfo(), isShowFast, false); }

// Sets up the session at once and leaves the rest to a sequence: the customer's greeting, the
// camera's move to the cup, then the pitcher, picture and key, and last the switch to CoffeeDraw.
// A fast start builds the same sequence and completes it on the spot, so both ways run the same
// setup steps.
void LevelService::StartLevel(std::shared_ptr<LevelInfo> level, bool isShowFast, bool fromGallery) {
    const GameStateType state = State();
    // These states mean that an earlier level is under way or on its result screen, so its
    // background, customers, sequence and progress are cleared before the new one is set up.
    if (state == GameStateType::LaunchLevel || state == GameStateType::CoffeeDraw ||
        state == GameStateType::CoffeeTwist || state == GameStateType::Result) {
        if (cameraService && CafeRoots::StartCameraLookRoot()) {
            cameraService->SetCameraPosition(CafeRoots::StartCameraLookRoot(), false);
        }
        if (HasCafe()) cafeService->ActiveCafe()->SetVisibleBackground(false, false);
        if (characterService && HasCafe()) characterService->KillAllExistsCharacters();
        // The old sequence ends before the session fields below change, because its callbacks read
        // them.
        if (levelSequence) levelSequence.Complete(false);
        levelSequence = {};
        if (activeSessionLevelInfo && coffeeService) coffeeService->ResetActiveLevelProgress();
        if (level) RefillQueue(*level);
    }
    isRunLevelFromGallery = fromGallery;
    isLevelFinishing = false;
    // The session level is set before the theme event, so listeners that ask for the current theme
    // get this level's. The move empties the parameter; later steps read activeSessionLevelInfo
    // instead.
    activeSessionLevelInfo = std::move(level);
    if (coffeeService) coffeeService->PutCup(playerDataService.CurrentCup());
    OnThemeChanged.Raise(*this);
    if (isShowFast && coffeeService) coffeeService->PrepareCoffeeElements();
    if (characterService && HasCafe()) {
        characterService->SkipGoneWalkCharacter();
        characterService->SkipQueueCharactersMove(true);
    }
    if (HasCafe()) cafeService->ActiveCafe()->FastShowJumpingCup();

    // Read again when the state becomes Result, to report how long the level took.
    currentLevelStartTime = Engine::Time::realtimeSinceStartupAsDouble();
    if (CanSendLevelEvents()) CommonEvents::SendLevelStart(CurrentLevelForAnalytics());
    playerDataService.IncreaseLevelAttempts(playerDataService.CurrentLevelIndex());

    // The customer who orders: the front of the queue once its walk was finished above.
    Engine::Ref<Character> customer = characterService ? characterService->ActiveCharacter() : nullptr;
    auto sequence = Engine::Sequence::Create();
    sequence.AppendCallback([this, isShowFast, customer] {
        if (coffeeService) coffeeService->CreateCupPreview();
        if (!isShowFast) {
            if (auto sound = Services::Sound()) sound->PlaySound("customer_draft");
            if (customer) customer->SetCharacterState(CharacterStateType::Hello);
        }
        if (coffeeService) {
            if (auto cup = coffeeService->CurrentCup()) cup->SetSteamState(false);
        }
    });
    if (customer) {
        const auto characters = Data::Characters();
        // The camera need not wait for the whole greeting: a 2 second greeting with a share of 0.5
        // holds it for 1 second. Without the characters data the full length is used.
        const float share = characters ? characters->ShowHelloCharacterDurationPercent() : 1.0f;
        sequence.AppendInterval(customer->GetDurationState(CharacterStateType::Hello) * share);
    }
    sequence.AppendCallback([] {
        if (auto messages = Services::FloatingMessage()) messages->HideMessageOrder();
        if (auto sound = Services::Sound()) sound->PlaySound("zoom_in");
    });
    if (cameraService && CafeRoots::CachedLookCupCameraRoot()) {
        sequence.Append(cameraService->MoveToCup(CafeRoots::CachedLookCupCameraRoot()));
    }
    // Play begins here. The pitcher, picture and key are put in place before the state changes, so
    // listeners of CoffeeDraw find them there.
    sequence.AppendCallback([this, isShowFast] {
        if (HasCafe()) cafeService->ActiveCafe()->SetVisibleBackground(true, isShowFast);
        const std::shared_ptr<LevelInfo> active = activeSessionLevelInfo;
        if (coffeeService && active) {
            coffeeService->CreatePitcher(active->isCustomPitcher ? active->customPitcherType
                                                                 : playerDataService.CurrentPitcher());
            coffeeService->SetCoffeePictureAndFirstLiquid();
        }
        if (active) PlaceKey(*active);
        // Forgotten before the state change, so a listener that starts or skips something does not
        // complete this sequence from inside its own callback.
        levelSequence = {};
        GameManager::Instance()->SetGameState(GameStateType::CoffeeDraw);
    });
    sequence.OnComplete([this, isShowFast] {
        if (isShowFast) {
            if (characterService && HasCafe()) characterService->SkipQueueCharactersMove(false);
            if (coffeeService) coffeeService->SetCoffeePictureAndFirstLiquid();
        }
        if (auto ads = Modules::Advertising::AdvertisingManager::Instance()) {
            ads->TryShowAdByModule(Modules::Advertising::AdModule::Interstitial, "level_start");
        }
    });
    // The handle must be stored before a fast start completes the sequence: the callback above
    // clears it, and storing it afterwards would leave a finished sequence behind.
    levelSequence = sequence;
    // An index into the level's tools; the first tool is the one used for drawing.
    currentLevelTool = 0;
    // The handle is copied: the sequence forgets itself from its own callback.
    if (isShowFast) sequence.Complete(true);
}

void LevelService::PlaceKey(const LevelInfo& level) {
    // No key appears once the player holds the maximum or has received all game items, even on a
    // level that names a path.
    if (playerDataService.Keys() >= kMaxKeys || playerDataService.IsAllGameItemsReceived()) return;
    if (level.keyTrajectoryType == KeyTrajectoryType::None) return;
    keyHelper.SpawnKey(level.keyTrajectoryType);
}

// ---- The stages.

void LevelService::RequestInterstitial(const std::string& placement, std::function<void()> then) {
    AfterInterstitial(placement, std::move(then));
}

// Moves the level on by one step: to the twist if a second tool remains, else to decoration if the
// level allows it, else to the finish. Each change goes through an interstitial request and
// happens in its continuation, so the state may still be the old one when this returns.
void LevelService::NextLevelStage() {
    if (State() == GameStateType::CoffeeDraw) {
        // The progress is taken on leaving the drawing stage and kept for the finish, so later
        // stages do not alter the score.
        if (coffeeService && coffeeService->CoffeeSurfaceController()) {
            cachedLevelProgressOnCoffeeDrawState = coffeeService->CoffeeSurfaceController()->GetFinalProgress();
        }
        keyHelper.HideKey();
    }
    const std::shared_ptr<LevelInfo> level = CurrentLevelInfo();
    currentLevelTool += 1;
    const auto toolCount = static_cast<int>(level->tools.size());
    // With a liquid and a stick, the first call makes the index 1 and leads to the twist; the
    // second makes it 2 and falls through to decoration or the finish. A level with one tool skips
    // this branch.
    if (toolCount > 1 && currentLevelTool < toolCount) {
        const LevelToolInfo& tool = level->tools[static_cast<size_t>(currentLevelTool)];
        // The stick moved by gestures is the one later tool that has a stage; any other pair is an
        // error in the level table.
        if (tool.toolType != CoffeeToolType::Stick || tool.moveType != PitcherMoveType::Gestures) {
            throw Core::NotSupportedException("Unsupported moveType " + Core::EnumName(tool.moveType) +
                                              " and toolType " + Core::EnumName(tool.toolType));
        }
        RequestInterstitial("coffee_twist", [] { GameManager::Instance()->SetGameState(GameStateType::CoffeeTwist); });
        return;
    }
    if (level->isDecoratable) {
        RequestInterstitial("coffee_decoration",
                            [] { GameManager::Instance()->SetGameState(GameStateType::CoffeeDecor); });
        return;
    }
    RequestInterstitial("coffee_observation", [this] { HidePitcherAndFinish(); });
}

void LevelService::HidePitcherAndFinish() {
    IPitcher* pitcher = coffeeService ? coffeeService->CurrentPitcher() : nullptr;
    // The pitcher refuses animations outside the level's stages and then never calls back; the finish ignores
    // those states anyway.
    if (!pitcher || !GameStateExtensions::IsInGameState(State())) {
        FinishLevelWithCachedProgress();
        return;
    }
    // The finish waits for the pitcher to be hidden, so the observation view starts without it.
    pitcher->SetAnimation(PitcherAnimationType::Hide, [this] { FinishLevelWithCachedProgress(); }, {});
}

void LevelService::FinishLevelWithCachedProgress() { FinishLevel(cachedLevelProgressOnCoffeeDrawState); }

// Turns the progress into stars and plays the closing sequence: the observation state, the camera
// move joined by the cup's effect, then the result by way of an interstitial and a fade. Stars are
// stored here, but the best score and the level counter change only in ShowResult.
void LevelService::FinishLevel(float progressPercent) {
    // A repeated call during the closing sequence is ignored. The flag stays up until ShowResult
    // ends or a new level starts.
    if (!GameStateExtensions::IsInGameState(State()) || isLevelFinishing) return;
    isLevelFinishing = true;
    const int stars = PlayerDataService::GetStarCountForProgress(progressPercent);
    playerDataService.SetLastGetStars(stars);
    if (screenService) screenService->CloseAll();
    Engine::Ref<CoffeeDecorator> decorator = coffeeService ? coffeeService->CoffeeDecorator() : nullptr;
    // The decoration effect is frozen for the length of the sequence and released by its last
    // callback.
    if (decorator) decorator->FreezeEffect(true);

    auto sequence = Engine::Sequence::Create();
    sequence.AppendCallback([] {
        GameManager::Instance()->SetGameState(GameStateType::CoffeeObservation);
        if (auto sound = Services::Sound()) sound->PlaySound("design_complete");
    });
    if (cameraService && CafeRoots::ObservationCameraLookRoot()) {
        sequence.Append(cameraService->MoveToRoot(CafeRoots::ObservationCameraLookRoot()));
    }
    Engine::Ref<Cup> cup = coffeeService ? coffeeService->CurrentCup() : nullptr;
    if (cup && cup->CupEffectsController()) {
        Engine::Ref<Engine::Transform> effectRoot = cup->transform();
        // The effect plays at the tray's own root when there is one, otherwise at the cup.
        auto cafe = cafeService ? cafeService->ActiveCafe() : nullptr;
        if (cafe && cafe->CurrentTray() && cafe->CurrentTray()->CupEffectRoot()) {
            effectRoot = cafe->CurrentTray()->CupEffectRoot();
        }
        sequence.Join(cup->CupEffectsController()->PlayResultAnimation(effectRoot));
    }
    // Inserted at a fixed time from the start, so the verdict appears while the camera may still
    // be moving and adds no step to the end of the sequence.
    sequence.InsertCallback(kResultMessageDelay, [] {
        if (auto messages = Services::FloatingMessage()) {
            messages->ShowMessage(FloatingMessagesData::Type::CoffeeResult, kResultMessageAnchor,
                                  Engine::Vector2(0.0f, 0.0f));
        }
    });
    sequence.AppendCallback([this, decorator] {
        if (decorator) decorator->FreezeEffect(false);
        levelSequence = {};
    });
    // The progress and stars are captured by value, so the result shows what was scored here
    // however long the ad and the fade take.
    sequence.OnComplete([this, progressPercent, stars] {
        RequestInterstitial("BeforeResult", [this, progressPercent, stars] {
            GameManager::Instance()->FadeWithAction(
                [this, progressPercent, stars] { ShowResult(progressPercent, stars); });
        });
    });
    levelSequence = sequence;
}

// Closes the session in a strict order: announce the state, save the score and counter, show the
// result, hand the cup over, update the queue, and only then drop the session level. Several of
// these steps still need that level.
void LevelService::ShowResult(float progressPercent, int stars) {
    // The state comes first because its listener sends the finish event with the current counter.
    // After IncreaseLevel the event could carry another level number than the start event did.
    GameManager::Instance()->SetGameState(GameStateType::Result);
    const std::shared_ptr<LevelInfo> active = activeSessionLevelInfo;
    const bool isBonus = active && active->isBonus;
    if (HasCafe()) cafeService->ActiveCafe()->SetVisibleBackground(false, false);
    if (auto root = CafeRoots::StartCameraLookRoot(); cameraService && root) {
        cameraService->MoveToPosition(root->position() + CameraService::OffsetDistanceCamera(), root->eulerAngles());
    }
    // The session is still set, so unless a picture is forced this is the level just played, and
    // the score is saved under its picture.
    playerDataService.SetSurfaceMaxScore(LevelInfoExtensions::GetSurfacePictureType(*CurrentLevelInfo()), stars);
    playerDataService.IncreaseLevel(isBonus);
    if (screenService) {
        if (auto result = screenService->ShowScreen(ScreenType::Result).As<ResultScreen>()) {
            result->Initialize(progressPercent, isBonus);
        }
    }
    if (HasCafe() && active) {
        // The real cup is hidden and a takeable one is made from its type, surface and decoration,
        // with the level's theme.
        cafeService->ActiveCafe()->SetVisibleCupAndTray(false);
        if (coffeeService && coffeeService->CurrentCup()) {
            cafeService->TakeCupHelper().CreateTakeableCup(
                coffeeService->CurrentCup()->CupType(), LevelInfoExtensions::GetThemeType(*active), *active,
                coffeeService->CoffeeSurfaceController(), coffeeService->CoffeeDecorator());
        }
    }
    // A level run from the gallery does not move the customers' sequence on; its customers are
    // cleared and the queue is filled again. Otherwise the sequence advances by one place.
    if (isRunLevelFromGallery) {
        if (characterService && HasCafe()) {
            characterService->KillAllExistsCharacters();
            RefillQueue(*CurrentLevelInfo());
            characterService->SkipQueueCharactersMove(false);
        }
    } else {
        playerDataService.SetActiveCharacterSequenceIndex(playerDataService.ActiveCharacterSequenceIndex() + 1);
    }
    // From here on CurrentLevelInfo no longer returns the played level and picks the next one,
    // unless a picture is forced.
    activeSessionLevelInfo.reset();
    isLevelFinishing = false;
}

void LevelService::SkipCurrentLevelAnimations() {
    // A copy is completed because the callbacks clear the member as they run. They have to run,
    // since they carry the state changes and setup that the rest of the level depends on.
    Engine::Sequence running = levelSequence;
    if (running) running.Complete(true);
}

// ---- The state listener.

void LevelService::HandleGameStateChanged(GameStateType state) {
    if (state == GameStateType::Menu) {
        OnThemeChanged.Raise(*this);
        if (coffeeService) {
            // Steam is back on in the menu; StartLevel's first callback turns it off.
            if (auto cup = coffeeService->CurrentCup()) cup->SetSteamState(true);
        }
    } else if (state == GameStateType::Result) {
        // Fractions are cut off, so 12.9 seconds is reported as 12.
        const auto seconds = static_cast<int>(Engine::Time::realtimeSinceStartupAsDouble() - currentLevelStartTime);
        if (CanSendLevelEvents()) {
            CommonEvents::SendLevelFinish(CurrentLevelForAnalytics(), seconds, CommonEvents::LevelResult::Complete);
        }
    }
}
