// The newer family's pools by name and the anchors their scene objects are parked under.
#include "framework/helpers/Pool/PoolManager.h"

namespace Modules::General::Pool {

namespace {

// Holds the single manager, its registry of named pools and the two scene anchors. Instance
// creates the manager on first use, and pools reach it through the reference MakePool gives them.
// Every request for an anchor passes through EnsureAnchors, which rebuilds whatever the scene has
// lost.
std::unique_ptr<PoolManager>& TheManager() {
    static std::unique_ptr<PoolManager> manager;
    return manager;
}

}  // namespace

PoolManager& PoolManager::Instance() {
    auto& manager = TheManager();
    if (!manager) manager.reset(new PoolManager());
    return *manager;
}

PoolManager::PoolManager() { EnsureAnchors(); }

// Pools hold a plain pointer to the manager, so neither they nor an earlier Instance reference may
// be used after this.
void PoolManager::ResetForTests() { TheManager().reset(); }

void PoolManager::EnsureAnchors() {
    if (!root) {
        root = Engine::GameObject::Create("PoolManager");
        Engine::Object::DontDestroyOnLoad(root);
        // Dropping both handles makes the steps below rebuild the anchors under the new root.
        workAnchor.Reset();
        idleAnchor.Reset();
    }
    if (!workAnchor) {
        workAnchor = Engine::GameObject::Create("Work")->transform();
        workAnchor->SetParent(root->transform(), false);
    }
    if (!idleAnchor) {
        Engine::Ref<Engine::GameObject> idle = Engine::GameObject::Create("Idle");
        idle->transform()->SetParent(root->transform(), false);
        // Objects parked under an inactive parent are inactive in the scene without changing their
        // own active flag.
        idle->SetActive(false);
        idleAnchor = idle->transform();
    }
}

Engine::Ref<Engine::Transform> PoolManager::WorkAnchor() {
    EnsureAnchors();
    return workAnchor;
}

Engine::Ref<Engine::Transform> PoolManager::IdleAnchor() {
    EnsureAnchors();
    return idleAnchor;
}

PoolPtr PoolManager::Pool() {
    auto registered = pools.find("Pool");
    // ClearPool can unregister the name while defaultPool still holds the old pool, so the cached
    // pointer counts only while the registry has the same one.
    if (!defaultPool || registered == pools.end() || registered->second != defaultPool) defaultPool = MakePool("Pool");
    return defaultPool;
}

PoolPtr PoolManager::MakePool(const std::string& name) {
    auto found = pools.find(name);
    if (found != pools.end()) return found->second;
    // The full name is needed because plain Pool means the method inside this class.
    auto pool = std::make_shared<Modules::General::Pool::Pool>(*this);
    pools.emplace(name, pool);
    return pool;
}

PoolPtr PoolManager::GetPool(const std::string& name) const {
    auto found = pools.find(name);
    return found == pools.end() ? nullptr : found->second;
}

void PoolManager::ClearPoolGroup(const std::string& name, const PoolTemplate& templateKey, bool clearWorkList) {
    if (PoolPtr pool = GetPool(name)) pool->ClearGroup(templateKey, clearWorkList);
}

void PoolManager::ClearGroup(const std::string& name, const PoolTemplate& templateObject, bool clearWorkList) {
    if (PoolPtr pool = GetPool(name)) pool->ClearGroup(templateObject, clearWorkList);
}

void PoolManager::ClearPool(const std::string& name, bool clearWorkList) {
    PoolPtr pool = GetPool(name);
    // When Clear answers false the pool stays registered with its remaining groups; for an unknown
    // name the erase does nothing.
    if (!pool || pool->Clear(clearWorkList)) pools.erase(name);
}

}  // namespace Modules::General::Pool
