// The level's collectible key: placing it on its path, its collection by the pouring stream, its hiding when the
// drawing ends.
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
    // Places a new key on the path, the previous one destroyed. The key object itself comes with the key's
    // flight; until then the path asked for is kept.
    void SpawnKey(KeyTrajectoryType trajectory);
    // The path of the last key placed; none before any.
    std::optional<KeyTrajectoryType> SpawnedTrajectory() const { return spawnedTrajectory; }
    // The key placed for this level; none takes it out of play.
    void SetActiveKey(Engine::Ref<Engine::GameObject> key) { activeKey = std::move(key); }
    // The stream passed through the key: nothing without a key in play; otherwise the key leaves play at once
    // (destroyed and forgotten), so a second hit in the same or a later frame does nothing.
    void TakeKey();
    // The drawing ended: a key still in play vanishes and gives nothing.
    void HideKey();

private:
    Engine::Ref<Engine::GameObject> activeKey;
    std::optional<KeyTrajectoryType> spawnedTrajectory;
};
