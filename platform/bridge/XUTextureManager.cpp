// Registration of the texture manager's start hook.
#include "platform/bridge/XUTextureManager.h"

#include "engine/loop/EngineHooks.h"

void XUTextureManager::RegisterEngineStartHooks() {
    Engine::EngineHooks::AddStartHook("XUTextureManager.RuntimeInitialize", &XUTextureManager::RuntimeInitialize);
}
