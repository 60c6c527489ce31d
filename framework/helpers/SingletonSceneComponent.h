// Base of the scene singletons: one reachable instance per type T, created on first access under
// "AutoSingletons" when missing, and none for good once the last instance of T has been destroyed.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "framework/helpers/EngineSingleton.h"
#include "framework/helpers/ISingletonSceneComponent.h"

namespace Modules::General {

// T is the deriving component itself: class GameManager : public SingletonSceneComponent<GameManager>.
// The engine's Awake and OnDestroy are taken here, so the registration can never be skipped; a derived class
// puts its own creation and destruction work in OnSingletonAwake and OnSingletonDestroy.
template <class T>
class SingletonSceneComponent : public Engine::SceneComponent, public ISingletonSceneComponent {
public:
    // The registered instance, or a new one under "AutoSingletons"; none once T is closed (its last instance
    // was destroyed). The first call must come from the main thread, like every engine object operation.
    static Engine::Ref<T> Instance() { return EngineSingleton<T>::GetSingleton(true); }
    // The registered instance while it lives, else none; never creates one.
    static Engine::Ref<T> InstanceIfExist() { return EngineSingleton<T>::GetSingleton(false); }
    static bool HasFoundInstance() { return EngineSingleton<T>::HasFoundInstance(); }

    bool IsSingletonObject() const override { return true; }

protected:
    SingletonSceneComponent() = default;

    // After this component has been counted (and registered when it is the first).
    virtual void OnSingletonAwake() {}
    // Before this component is uncounted: the singleton is still reachable here.
    virtual void OnSingletonDestroy() {}

private:
    void Awake() final {
        if (IsSingletonObject()) EngineSingleton<T>::InternalAwake(static_cast<T*>(this));
        OnSingletonAwake();
    }
    void OnDestroy() final {
        // The bookkeeping runs even when the derived hook throws, so the count never drifts.
        struct Uncount {
            const SingletonSceneComponent& self;
            ~Uncount() {
                if (self.IsSingletonObject()) EngineSingleton<T>::InternalDestroy();
            }
        } uncount{*this};
        OnSingletonDestroy();
    }
};

}  // namespace Modules::General
