// Taking the level's key.
#include "game/levels/KeyHelper.h"

#include "engine/objects/Object.h"

void KeyHelper::TakeKey() {
    if (!activeKey) return;
    Engine::Object::Destroy(activeKey);
    activeKey = {};
}
