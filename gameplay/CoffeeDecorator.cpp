// Choosing, starting and finishing the toppings.
#include "gameplay/CoffeeDecorator.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/math/Vector3.h"
#include "framework/scheduling/Scheduler.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStateType.h"
#include "game/flow/Services.h"
#include "game/levels/LevelInfo.h"
#include "gameplay/DecorationObjectBase.h"
#include "gameplay/FinalJar.h"
#include "gameplay/RequiredTemplate.h"
#include "ui/screens/SprinkleChoiceScreen.h"

namespace {

// Without the toppings' data no topping has an entry.
const SprinkleData& Sprinkles() {
    auto data = Data::Sprinkle();
    if (!data) throw Core::Exception("No sprinkle with such type");
    return *data;
}

std::shared_ptr<SprinkleData::Info> InfoOf(SprinkleType type) { return Sprinkles().GetSprinkleInfoByType(type); }

}  // namespace

// Three routes lead to CreateSprinkles. A bonus level or one with a Stick tool takes the level's
// own sequence. Otherwise a player whose unlocked count is not 1 (zero included) gets the choice
// screen, and creation waits for its callback. Otherwise the player's current topping is made at
// once, or Cinnamon when there is no player data.
void CoffeeDecorator::Initialize(const Engine::Ref<CoffeeSurfaceMesh>& surface,
                                 const Engine::Ref<Engine::Transform>& root, const Engine::Ref<Cup>& cup) {
    // Stored rather than passed on, because on the choice screen route CreateSprinkles runs after
    // this call has returned and its arguments are gone.
    initialParams = {surface, root, cup};
    transform()->SetParent(root, false);
    transform()->SetLocalPosition(Engine::Vector3::zero);

    // Callbacks capture this reference and test it before use, since they may run after this call
    // has returned.
    Engine::Ref<CoffeeDecorator> self(this);
    // Without a jar isJarInitialized stays false, so Update ignores taps and only the fast start
    // can play a topping.
    if (jar) {
        jar->Init([self] {
            if (self) self->isJarInitialized = true;
        });
    }

    auto level = Services::Level() ? Services::Level()->CurrentLevelInfo() : nullptr;
    auto player = Services::PlayerData();
    const bool hasStick = level && std::any_of(level->tools.begin(), level->tools.end(), [](const LevelToolInfo& tool) {
                              return tool.toolType == CoffeeToolType::Stick;
                          });
    if (level && (level->isBonus || hasStick)) {
        CreateSprinkles(Sprinkles().GetSprinklesSequenceByLevelInfo(*level));
        return;
    }
    if (player && player->UnlockedSprinkles().size() != 1) {
        // Set before the pick, because CreateSprinkles reads it to start the topping without a
        // tap. It also keeps Update from reacting to taps, which is enough here: this route makes
        // a list of exactly one topping.
        isFastStart = true;
        auto screens = Services::Screen();
        auto screen = screens ? screens->ShowScreen(ScreenType::SprinkleChoice).As<SprinkleChoiceScreen>()
                              : Engine::Ref<SprinkleChoiceScreen>();
        if (screen) {
            screen->Initialize(
                [self](SprinkleType chosen) {
                    if (!self) return;
                    self->CreateSprinkles({InfoOf(chosen)});
                    if (auto stack = Services::Screen()) stack->HideScreen(ScreenType::SprinkleChoice);
                },
                player->GetSprinkleForDecoration());
        }
        return;
    }
    CreateSprinkles({InfoOf(player ? player->CurrentSprinkle() : SprinkleType::Cinnamon)});
}

// The order of the list is the order of play, as currentDecorationObjectNumber indexes
// decorationObjects. A template without a DecorationObjectBase is skipped and takes no number.
void CoffeeDecorator::CreateSprinkles(const std::vector<std::shared_ptr<SprinkleData::Info>>& sprinkles) {
    Engine::Ref<CoffeeDecorator> self(this);
    for (const auto& info : sprinkles) {
        auto object = RequiredTemplate::Instantiate(info->path, transform());
        auto decoration = object->GetComponent<DecorationObjectBase>();
        if (!decoration) continue;
        decoration->Initialize(info, [self] {
            if (self) self->OnDecorationComplete();
        });
        decorationObjects.push_back(decoration);
    }
    // Comes after the loop so that every new topping has its targets before the fast start below
    // can begin one.
    SetTargetObject(initialParams.surface, initialParams.root, initialParams.cup);
    if (decorationObjects.empty()) {
        // Nothing to shake: the phase ends as after a last topping that is not a particle effect.
        isDecorationCompleted = true;
        Finish(FinishDelay);
        return;
    }
    if (isFastStart) {
        StartDecoration();
    } else if (auto screens = Services::Screen()) {
        screens->ShowScreen(ScreenType::TextTutorial);
    }
}

void CoffeeDecorator::StartDecoration() {
    // The number equals the list's size once the last topping is done, and the list is empty until
    // the toppings are made; both cases end here instead of indexing out of range.
    if (currentDecorationObjectNumber < 0 ||
        currentDecorationObjectNumber >= static_cast<int>(decorationObjects.size())) {
        return;
    }
    if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::TextTutorial);
    if (auto decoration = decorationObjects[static_cast<size_t>(currentDecorationObjectNumber)]) {
        decoration->StartDecoration();
    }
    if (jar) jar->Press({});
}

// With two toppings, the first completion moves the number from 0 to 1, which is below 2: the jar
// is released, the tutorial returns and the flag drops again, so the next tap plays number 1. The
// second moves it to 2, and the flag stays true so that later taps start nothing while the finish
// is pending.
void CoffeeDecorator::OnDecorationComplete() {
    isDecorationCompleted = true;
    currentDecorationObjectNumber += 1;
    if (currentDecorationObjectNumber >= static_cast<int>(decorationObjects.size())) {
        const auto& last = decorationObjects.back();
        const bool particles = last && last->SprinkleActionType() == SprinkleData::SprinkleActionType::ParticleSystem;
        Finish(particles ? FinishDelayAfterParticles : FinishDelay);
        return;
    }
    if (jar) jar->Release();
    if (auto screens = Services::Screen()) screens->ShowScreen(ScreenType::TextTutorial);
    isDecorationCompleted = false;
}

void CoffeeDecorator::Finish(float delay) {
    if (jar) jar->GetOut();
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        this,
        [] {
            // The level service is looked up when the delay has passed, not when it is scheduled;
            // if there is none by then, nothing happens.
            if (auto level = Services::Level()) level->FinishLevelWithCachedProgress();
        },
        delay, false);
}

void CoffeeDecorator::SetTargetObject(const Engine::Ref<CoffeeSurfaceMesh>& surface,
                                      const Engine::Ref<Engine::Transform>& root, const Engine::Ref<Cup>& cup) {
    for (const auto& decoration : decorationObjects) {
        if (decoration) decoration->SetTargetObject(surface, root, cup);
    }
}

void CoffeeDecorator::FreezeEffect(bool freeze) {
    for (const auto& decoration : decorationObjects) {
        if (decoration) decoration->FreezeSelf(freeze);
    }
}

void CoffeeDecorator::Update() {
    auto manager = GameManager::InstanceIfExist();
    if (!manager || manager->CurrentGameStateType() != GameStateType::CoffeeDecor) return;
    const float deltaTime = Engine::Time::deltaTime();
    // Steps all toppings, not just the current one, and does so before the tap is read, so a
    // topping started by this frame's tap gets its first step on the next frame.
    for (const auto& decoration : decorationObjects) {
        if (decoration) decoration->CustomUpdate(deltaTime);
    }
    if (Engine::Input::GetMouseButtonDown(0) && !isDecorationCompleted && isJarInitialized && !isFastStart) {
        StartDecoration();
    }
}
