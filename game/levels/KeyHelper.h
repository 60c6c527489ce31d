// The level's collectible key: placing it on its path over the drink, its collection by the pouring stream (a key
// for the player and a flight into the game screen's counter), its hiding when the drawing ends. Reaches the
// player data, the screens and the coffee service through the game's hub.
#pragma once

#include <optional>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/levels/KeyTrajectoryType.h"

class KeyHelper {
public:
    KeyHelper() = default;
    KeyHelper(const KeyHelper&) = delete;
    KeyHelper& operator=(const KeyHelper&) = delete;

    // While a key object of the level exists.
    bool ExistsInGameKey() const { return static_cast<bool>(activeKey); }
    // Destroys a previous key and places a new one from its template under the drink's surface, flying the path.
    // A path without data (or content that cannot make a key) logs the error and leaves the level without a key.
    void SpawnKey(KeyTrajectoryType trajectory);
    // The path of the last key asked for; none before any.
    std::optional<KeyTrajectoryType> SpawnedTrajectory() const { return spawnedTrajectory; }
    // The key placed for this level; none takes it out of play.
    void SetActiveKey(Engine::Ref<Engine::GameObject> key) { activeKey = std::move(key); }
    Engine::Ref<Engine::GameObject> ActiveKey() const { return activeKey; }
    // The stream passed through the key. Nothing without a key in play. With the game screen open the player gets
    // a key (at most three), the counter stays visible from now on and the key flies into its slot; otherwise the
    // key is destroyed at once and counts nothing. Either way it leaves play, so a second hit does nothing.
    void TakeKey();
    // The drawing ended: a key still in play shrinks away and gives nothing; it exists until it is destroyed.
    void HideKey();

private:
    Engine::Ref<Engine::GameObject> activeKey;
    std::optional<KeyTrajectoryType> spawnedTrajectory;
};
