// The placeholder first scene: proves the executable builds, loads and runs a scene end to end.
#include "app/BootScene.h"

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"

void RegisterBootScene() {
    Engine::SceneManager::RegisterScene(kBootSceneName, [] { Engine::GameObject::Create("Boot"); });
}
