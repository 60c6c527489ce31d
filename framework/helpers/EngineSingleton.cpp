// The shared root of auto-created singletons and the registry of per-type test resets.
#include "framework/helpers/EngineSingleton.h"

#include <algorithm>
#include <vector>

namespace Modules::General {

namespace {

// Built on the first call, so a type can register at any moment, whatever the order in which
// source files are initialised.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

Engine::Ref<Engine::Transform>& CachedRoot() {
    static Engine::Ref<Engine::Transform> root;
    return root;
}

}  // namespace

void Singletons::AddReset(void (*reset)()) {
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void Singletons::ResetAllForTests() {
    // A reset must not register a new one, since growing the vector would invalidate this loop.
    // EngineSingleton's reset is already registered when it runs here.
    for (auto* reset : Resets()) reset();
    Detail::ForgetAutoSingletonsRoot();
}

namespace Detail {

Engine::Ref<Engine::Transform> AutoSingletonsRoot() {
    auto& root = CachedRoot();
    // False once the root object has been destroyed, which leads to a new lookup instead of a
    // stale handle.
    if (root) return root;
    const std::string name(kAutoSingletonsRootName);
    Engine::Ref<Engine::GameObject> found = Engine::GameObject::Find(name);
    if (!found) {
        found = Engine::GameObject::Create(name);
        // Applies just to a root created here; one found by name keeps the lifetime it already
        // has.
        Engine::Object::DontDestroyOnLoad(found);
    }
    root = found->transform();
    return root;
}

void ForgetAutoSingletonsRoot() { CachedRoot().Reset(); }

}  // namespace Detail

}  // namespace Modules::General
