// Base of the settings assets: one instance per type T, loaded from the resources under T's type name, or
// made with T's code defaults when no such asset exists. Never none.
#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/helpers/EngineSingleton.h"

namespace Modules::General {

// T is the deriving settings class itself, loadable by Engine::Resources (it registers its JSON loader at
// start-up). Main thread only.
template <class T>
class ScriptableSingleton : public Engine::ScriptableObject {
public:
    // T's name without namespace, e.g. "TargetSettings": the top-level resource path of the asset.
    static std::string FileName() { return Engine::Resources::TypeName<T>(); }

    // The loaded asset, or (with the debug warning "No instance of <FileName> found, using default values") a
    // new in-memory T with its default values, kept for the process and never saved.
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& cached = LoadCached();
        if (!cached) {
            CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
            cached = Engine::ScriptableObject::CreateInstance<T>();
        }
        return cached;
    }

    // Whether the asset exists, loading it if need be; also true once Instance has made the defaults.
    static bool DoesInstanceExist() { return static_cast<bool>(LoadCached()); }

    static void ResetForTests() { Cached().Reset(); }

protected:
    ScriptableSingleton() = default;

private:
    static Engine::Ref<T>& Cached() {
        static Engine::Ref<T> cachedInstance;
        static const bool registered = (Singletons::AddReset(&ScriptableSingleton::ResetForTests), true);
        (void)registered;
        return cachedInstance;
    }
    static Engine::Ref<T>& LoadCached() {
        Engine::Ref<T>& cached = Cached();
        if (!cached) cached = Engine::Resources::LoadSettings<T>();
        return cached;
    }
};

}  // namespace Modules::General
