// Placing, taking and hiding the level's key.
#include "game/levels/KeyHelper.h"

#include <exception>

#include "engine/loop/Debug.h"
#include "engine/objects/Object.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/levels/Key.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/RequiredTemplate.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/KeysReceiveController.h"

void KeyHelper::SpawnKey(KeyTrajectoryType trajectory) {
    if (activeKey) Engine::Object::Destroy(activeKey);
    activeKey = {};
    // Recorded before anything can fail, so SpawnedTrajectory also reports a path whose key could
    // not be made.
    spawnedTrajectory = trajectory;
    auto coffee = Services::Coffee();
    auto surface = coffee ? coffee->CoffeeSurfaceController() : nullptr;
    try {
        auto key = RequiredTemplate::Instantiate(Paths::Cafe::KeyPath, surface ? surface->transform() : nullptr);
        // Stored before the component is set up: if Move throws for a path without data, the
        // handler below can still find the half-made key and remove it.
        activeKey = key;
        auto component = key->GetComponent<Key>();
        if (!component) component = key->AddComponent<Key>();
        component->Move(trajectory);
    } catch (const std::exception& error) {
        // Content, not code: the level goes on without its key.
        Engine::Debug::LogError(error.what());
        if (activeKey) Engine::Object::DestroyImmediate(activeKey);
        activeKey = {};
    }
}

void KeyHelper::TakeKey() {
    if (!activeKey) return;
    auto key = activeKey;
    // Cleared before the outcome is known, so every way out of this method leaves no key in play.
    activeKey = {};
    auto screens = Services::Screen();
    auto game = screens ? screens->GetActiveScreen<GameScreen>(ScreenType::Game) : nullptr;
    auto player = Services::PlayerData();
    if (!game || !player) {
        Engine::Object::Destroy(key);
        return;
    }
    // The key is credited before the component and counter are checked, so the player keeps it
    // even when no flight can be shown.
    player->SetKeys(player->Keys() + 1);
    if (!player->IsShowKeys()) player->SetIsShowKeys(true);
    // Read back after the change, so the slot follows the count the player data actually holds:
    // going from 1 to 2 keys sends this one to slot 2.
    const int slot = player->Keys();
    auto counter = game->KeyReceive();
    auto component = key->GetComponent<Key>();
    if (!component || !counter) {
        Engine::Object::Destroy(key);
        return;
    }
    // Worked out from the key's position at the hit, before Taken starts moving it. The counter
    // then receives the running flight along with the slot.
    const auto target = counter->GetKeyFlightPosition(slot, key->transform()->position());
    counter->ReceivedKey(slot, component->Taken(target));
}

void KeyHelper::HideKey() {
    if (!activeKey) return;
    // The reference is kept while the key shrinks, so ExistsInGameKey holds until the object is
    // destroyed.
    if (auto component = activeKey->GetComponent<Key>()) {
        component->HideAnimation();
    } else {
        Engine::Object::Destroy(activeKey);
    }
}
