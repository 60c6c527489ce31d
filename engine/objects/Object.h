// Base of every engine-owned object: name, instance id, hide flags, and the destruction rules handles rely on.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"

namespace Engine {

enum class HideFlags : unsigned {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component's name is its game object's name.
    virtual const std::string& name() const { return objectName; }
    virtual void SetName(std::string value) { objectName = std::move(value); }
    // Unique for the life of the process (reset only by the test world reset); never 0.
    int GetInstanceID() const noexcept { return instanceId; }
    HideFlags hideFlags() const noexcept { return flags; }
    void SetHideFlags(HideFlags value) noexcept { flags = value; }
    // "name (TypeName)".
    std::string ToString() const;

    // Marks the object for destruction at the end of the current frame (after delaySeconds of scaled time
    // when positive). The object stays alive until then. None, and a second call, do nothing.
    static void Destroy(Ref<Object> object, float delaySeconds = 0.0f);
    // Destroys now: OnDisable and OnDestroy have run when this returns. The memory is freed at frame end.
    static void DestroyImmediate(Ref<Object> object);
    // Keeps a root game object (or a component's root game object) alive through scene loads.
    static void DontDestroyOnLoad(Ref<Object> object);

    // The first (in creation order) live object of type T, game objects and components on active objects
    // only unless includeInactive.
    template <class T>
    static Ref<T> FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

    // Any other engine-owned object (an asset, a material): owned by the engine until destroyed.
    template <class T, class... Args>
    static Ref<T> Create(Args&&... args);

protected:
    Object();
    // For components' copies: the original's name and hide flags under a new identity (instance id, liveness).
    struct CopyTag {};
    Object(const Object& original, CopyTag);
    // Whether FindObjectsOfType sees it without includeInactive; objects outside scenes always count.
    virtual bool IsActiveForQueries() const { return true; }
    // Inside its own destruction (OnDisable / OnDestroy are running or have run).
    bool beingDestroyed() const noexcept { return destroying; }

private:
    friend const std::shared_ptr<Detail::Liveness>& Detail::LivenessOf(const Object& object) noexcept;
    friend class World;

    std::string objectName;
    int instanceId;
    HideFlags flags = HideFlags::None;
    std::shared_ptr<Detail::Liveness> life;
    bool destroyQueued = false;
    bool destroying = false;
};

namespace Detail {
// Every object the engine owns, in creation order, including destroyed ones not yet freed.
const std::vector<Object*>& AllObjects();
// The object of AllObjects whose address, as an Object or as its most derived type, is address; nullptr when
// none is. Constant time, so callers holding a bare `this` need not walk AllObjects.
Object* FindObjectAt(const void* address) noexcept;
inline bool IsAlive(const Object& object) noexcept { return LivenessOf(object)->alive; }
// Hands a new object to the engine, which owns it from then on.
Object* Adopt(std::unique_ptr<Object> object);
int NextInstanceId();
// The class name without namespace, for log lines and default names.
std::string ShortTypeName(const std::type_info& type);
}  // namespace Detail

template <class T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
    for (Object* object : Detail::AllObjects()) {
        if (!Detail::IsAlive(*object)) continue;
        if (auto* typed = dynamic_cast<T*>(object)) {
            if (includeInactive || object->IsActiveForQueries()) return Ref<T>(typed);
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Ref<T>> found;
    for (Object* object : Detail::AllObjects()) {
        if (!Detail::IsAlive(*object)) continue;
        if (auto* typed = dynamic_cast<T*>(object)) {
            if (includeInactive || object->IsActiveForQueries()) found.emplace_back(typed);
        }
    }
    return found;
}

template <class T, class... Args>
Ref<T> Object::Create(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Detail::Adopt(std::move(owned));
    return Ref<T>(raw);
}

}  // namespace Engine
