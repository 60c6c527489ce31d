// The level's collectible key: the key object in play, if any, and its collection by the pouring stream.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

class KeyHelper {
public:
    KeyHelper() = default;
    KeyHelper(const KeyHelper&) = delete;
    KeyHelper& operator=(const KeyHelper&) = delete;

    // While a key object of the level exists.
    bool ExistsInGameKey() const { return static_cast<bool>(activeKey); }
    // The key placed for this level (its placement on a path sets it); none takes it out of play.
    void SetActiveKey(Engine::Ref<Engine::GameObject> key) { activeKey = std::move(key); }
    // The stream passed through the key: nothing without a key in play; otherwise the key leaves play at once
    // (destroyed and forgotten), so a second hit in the same or a later frame does nothing.
    void TakeKey();

private:
    Engine::Ref<Engine::GameObject> activeKey;
};
