// Assets by resource path under the content root: typed loads cached per path, text assets, textures, data and
// settings assets filled from JSON by the loader their type registered, templates (see Instantiate.h), loads that
// complete on a later frame, and unloading what nobody holds. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/resources/AsyncOperation.h"

namespace Engine {

// A resource path is "/"-separated and relative to the content root, without an extension: "Data/Levels/Data_Levels"
// names the files "Data/Levels/Data_Levels.<ext>" and the template registered under that path. A path that is
// absolute or holds a ".." component, a backslash or a NUL is rejected: an engine error line and a miss.
//
// What a load of T can find at a path, in this order: a cached asset that is a T; for T = GameObject, the
// registered template; then the files of that name, by extension in byte order, each offered to the loaders for
// T: TextAsset (any file except images), Texture2D (.png, .jpg, .jpeg), AudioClip (.wav, read by
// AudioClip::LoadWav) and the JSON types registered with RegisterJsonAsset (.json, recording T under TypeKey).
// T = Object takes whatever comes first (for a .json file, its text asset). Nothing found is none, without a log
// line.
class Resources {
public:
    Resources() = delete;

    // The folder resource paths are resolved in; BREWDOCK_ASSETS_DIR "/Resources" unless set. Setting it forgets
    // the cached file assets (they stay alive for whoever holds them); templates are kept.
    static const std::string& contentRoot();
    static void SetContentRoot(std::string directory);

    // The asset of type T at the path; loaded once and cached, so a second load gives the same asset while it
    // lives. A file that cannot be used (not valid JSON, JSON written for another type, a loader that throws, not
    // an image, not a PCM WAVE file) gives one engine error line and none. Asking for a T no loader makes logs an error
    // and gives none.
    template <class T>
    static Ref<T> Load(std::string_view path);
    // A settings asset, stored under its type's name at the top of the content root ("TargetSettings.json").
    template <class T>
    static Ref<T> LoadSettings() {
        return Load<T>(TypeName<T>());
    }
    // The same search, finished in the end-of-frame pass of the first frame that begins after this call
    // (never within the calling frame). Needs InstallFrameHook. A rejected path is logged now and completes
    // with none.
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
    // Destroys every cached asset that nothing else holds a handle to (for a template: to it or any object or
    // component in it) and forgets it; assets flagged DontUnloadUnusedAsset stay. Runs in the next end-of-frame
    // pass (this frame's, when called in a frame before that pass), when the returned operation completes.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // Forgets and destroys one loaded asset now (its handles turn false); the next load reads it again. Game
    // objects and components are not assets: an error is logged and nothing happens.
    static void UnloadAsset(const Ref<Object>& asset);

    // The member of a JSON asset's top-level object that names the type it was written for: TypeName<T>().
    static constexpr std::string_view TypeKey = "$type";

    // Start-up registration: T (an Object type constructible without arguments, usually a ScriptableObject) is
    // loaded from "<path>.json" by making a new T, naming it by the path's last component and calling fill with
    // the parsed document, without its TypeKey member. A document whose TypeKey is missing or names another type
    // is refused with one engine error line ("Resource file '<file>' was refused: expected <T>, found <type or
    // none>.") and gives none, as does one fill throws on. Registering T again replaces its loader.
    template <class T>
    static void RegisterJsonAsset(std::function<void(T&, const nlohmann::json&)> fill);
    // Start-up registration of a template: factory builds the root (and its hierarchy) of one copy, in the active
    // scene, and returns it. Registering a path again replaces its factory and destroys the template object
    // built from the old one. An invalid or empty path throws ArgumentException("path").
    static void RegisterTemplate(std::string_view path, std::function<Ref<GameObject>()> factory);
    static bool HasTemplate(std::string_view path);

    // Registers the end-of-frame pass that completes LoadAsync and UnloadUnusedAssets; part of the engine's
    // start-up, and again after a test's world reset (which drops every hook). Calling it twice keeps one pass.
    static void InstallFrameHook();

    // The name LoadSettings looks for: the class name without namespace.
    template <class T>
    static std::string TypeName() {
        return Detail::ShortTypeName(typeid(T));
    }

    // Forgets every registration, cached asset and pending operation and restores the default content root.
    static void ResetForTests();

private:
    using Matcher = bool (*)(const Object*);
    using UntypedFill = std::function<void(Object&, const nlohmann::json&)>;
    using Maker = Ref<Object> (*)();

    template <class T>
    static bool IsA(const Object* object) {
        return dynamic_cast<const T*>(object) != nullptr;
    }
    template <class T>
    static Ref<Object> Make() {
        return Object::Create<T>();
    }

    static Ref<Object> LoadTyped(std::string_view path, const std::type_info& type, Matcher matches);
    static std::shared_ptr<ResourceRequest> QueueLoad(std::string_view path, const std::type_info& type,
                                                      Matcher matches);
    static void AddJsonLoader(const std::type_info& type, std::string typeName, Maker make, UntypedFill fill);
    static void RunFramePass();
};

template <class T>
Ref<T> Resources::Load(std::string_view path) {
    static_assert(std::is_base_of_v<Object, T>, "Resources load engine objects");
    return LoadTyped(path, typeid(T), &IsA<T>).template As<T>();
}

template <class T>
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    static_assert(std::is_base_of_v<Object, T>, "Resources load engine objects");
    return QueueLoad(path, typeid(T), &IsA<T>);
}

template <class T>
void Resources::RegisterJsonAsset(std::function<void(T&, const nlohmann::json&)> fill) {
    static_assert(std::is_base_of_v<Object, T>, "JSON assets are engine objects");
    static_assert(!std::is_base_of_v<GameObject, T> && !std::is_base_of_v<Component, T>,
                  "game objects and components come from templates, not JSON");
    AddJsonLoader(typeid(T), TypeName<T>(), &Make<T>,
                  [fill = std::move(fill)](Object& asset, const nlohmann::json& document) {
                      fill(static_cast<T&>(asset), document);
                  });
}

}  // namespace Engine
