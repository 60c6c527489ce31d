// Placing, taking and hiding the level's key.
#include "game/levels/KeyHelper.h"

#include "engine/objects/Object.h"

void KeyHelper::SpawnKey(KeyTrajectoryType trajectory) {
    if (activeKey) Engine::Object::Destroy(activeKey);
    activeKey = {};
    spawnedTrajectory = trajectory;
}

void KeyHelper::TakeKey() {
    if (!activeKey) return;
    Engine::Object::Destroy(activeKey);
    activeKey = {};
}

void KeyHelper::HideKey() {
    if (activeKey) Engine::Object::Destroy(activeKey);
}
