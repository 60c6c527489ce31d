// Per-type bookkeeping of the scene singletons: the registered instance, the live count, the closed state after
// the last instance died, and the shared persistent root "AutoSingletons" that auto-created ones live under.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::General {

// The test reset of every singleton type used so far (scene singletons and settings assets), since an engine
// reset frees objects without running their destruction hooks.
class Singletons {
public:
    Singletons() = delete;
    // Every type back to "no instance, never destroyed", every cached settings asset forgotten, the root forgotten.
    static void ResetAllForTests();
    // A type's reset, added by the type's first use (never by a static initialiser).
    static void AddReset(void (*reset)());
};

namespace Detail {
inline constexpr std::string_view kAutoSingletonsRootName = "AutoSingletons";
// The live root object "AutoSingletons" of the loaded scenes, found by name or created (and kept through scene
// loads); cached while it lives.
Engine::Ref<Engine::Transform> AutoSingletonsRoot();
void ForgetAutoSingletonsRoot();
}  // namespace Detail

// Main thread only, like the engine objects it hands out.
template <class T>
class EngineSingleton {
public:
    EngineSingleton() = delete;

    static constexpr std::string_view autocreateRooName = Detail::kAutoSingletonsRootName;

    // The registered instance while it lives. Otherwise, with autoCreate and unless the type is closed, a new
    // object named after T carrying a T under the root "AutoSingletons"; else none. The result is remembered
    // either way, so a stale handle to a destroyed instance never lingers.
    static Engine::Ref<T> GetSingleton(bool autoCreate) {
        State& state = GetState();
        if (state.instanceT) return state.instanceT;
        Engine::Ref<T> candidate;
        if (autoCreate && !state.destroySingletonCalled) {
            const std::string name = TypeName();
            Engine::Ref<Engine::GameObject> created = Engine::GameObject::Create<T>(name);
            created->transform()->SetParent(AutocreateRoot());
            CustomDebug::LogWarning("Create singleton : " + name);
            candidate = created->template GetComponent<T>();
            if (!candidate) CustomDebug::LogError("Auto created object does not have component " + name);
        }
        GetState().instanceT = candidate;
        return candidate;
    }

    // Run by the component's creation hook: the first live instance becomes the singleton, later ones are only
    // counted.
    static void InternalAwake(T* instance) {
        State& state = GetState();
        ++state.globalInstanceCount;
        if (state.globalInstanceCount > 1) {
            CustomDebug::LogWarning("More than one awake of SingletonSceneComponent " + TypeName());
            return;
        }
        state.instanceT = Engine::Ref<T>(instance);
    }

    // Run by the component's destruction hook; the last instance closes the type for the rest of the process.
    static void InternalDestroy() {
        State& state = GetState();
        if (state.globalInstanceCount <= 0) {
            CustomDebug::LogWarning("More than one destroy of SingletonSceneComponent " + TypeName());
            return;
        }
        if (--state.globalInstanceCount == 0) {
            state.destroySingletonCalled = true;
            state.instanceT.Reset();
        }
    }

    static bool HasFoundInstance() { return static_cast<bool>(GetState().instanceT); }
    static Engine::Ref<Engine::Transform> AutocreateRoot() { return Detail::AutoSingletonsRoot(); }

    // T's name without namespace: the auto-created object's name and the log lines'.
    static std::string TypeName() { return Engine::Detail::ShortTypeName(typeid(T)); }

    static int GlobalInstanceCount() { return GetState().globalInstanceCount; }
    static bool DestroySingletonCalled() { return GetState().destroySingletonCalled; }

    static void ResetForTests() { GetState() = State{}; }

private:
    struct State {
        Engine::Ref<T> instanceT;
        int globalInstanceCount = 0;
        bool destroySingletonCalled = false;
    };

    static State& GetState() {
        static State state;
        static const bool registered = (Singletons::AddReset(&EngineSingleton::ResetForTests), true);
        (void)registered;
        return state;
    }
};

}  // namespace Modules::General
