// What the newer pools hand out and take back (a scene object, a component or a plain object), and what keys a
// group (a template: an engine object, or a plain object's hash code).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace Modules::General::Pool {

// What TakeObject<T> answers: an engine handle for engine types, a shared instance for plain ones.
template <class T>
using PoolHandle = std::conditional_t<std::is_base_of_v<Engine::Object, T>, Engine::Ref<T>, std::shared_ptr<T>>;

class PoolTarget {
public:
    // Identity of a pooled object: an engine object's instance id, a plain object's address.
    struct Key {
        int instanceId = 0;
        const void* address = nullptr;
        friend bool operator<(const Key& a, const Key& b) {
            return a.instanceId != b.instanceId ? a.instanceId < b.instanceId : std::less<>()(a.address, b.address);
        }
        friend bool operator==(const Key& a, const Key& b) = default;
    };

    PoolTarget() = default;
    template <class U>
    requires std::is_base_of_v<Engine::Object, U> PoolTarget(
        const Engine::Ref<U>& object)  // NOLINT: a handle is a target
        : engineObject(object), instanceId(object ? object->GetInstanceID() : 0) {}
    template <class U>
    requires(!std::is_base_of_v<Engine::Object, U>) PoolTarget(std::shared_ptr<U> object)  // NOLINT
        : plainObject(std::move(object)), plainType(typeid(U)) {}

    bool IsEngineObject() const noexcept { return instanceId != 0; }
    // A live engine target, or a plain one.
    bool IsPresent() const noexcept { return engineObject.IsAlive() || plainObject != nullptr; }
    Key IdentityKey() const noexcept { return {instanceId, plainObject.get()}; }

    const Engine::Ref<Engine::Object>& EngineObject() const noexcept { return engineObject; }
    // The target itself when it is a scene object, a component's object, else none.
    Engine::Ref<Engine::GameObject> SceneObject() const {
        if (auto object = engineObject.As<Engine::GameObject>()) return object;
        if (auto component = engineObject.As<Engine::Component>()) return component->gameObject();
        return {};
    }

    // The target as a T (engine types by cast, plain types by their exact type), else none.
    template <class T>
    PoolHandle<T> As() const {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            return engineObject.As<T>();
        } else {
            if (plainObject && plainType == std::type_index(typeid(T))) return std::static_pointer_cast<T>(plainObject);
            return nullptr;
        }
    }

private:
    Engine::Ref<Engine::Object> engineObject;
    int instanceId = 0;
    std::shared_ptr<void> plainObject;
    std::type_index plainType{typeid(void)};
};

// A group's template. An engine object keys its group by instance id (and can be copied when it is a scene object
// or a component's); a plain value only keys a group, by its hash code.
class PoolTemplate {
public:
    PoolTemplate() = default;
    PoolTemplate(std::nullptr_t) {}  // NOLINT
    template <class U>
    requires std::is_base_of_v<Engine::Object, U> PoolTemplate(const Engine::Ref<U>& object)  // NOLINT
        : engineObject(object), key(object ? static_cast<std::size_t>(object->GetInstanceID()) : 0) {}

    template <class V>
    static PoolTemplate Of(const V& value) {
        return FromHash(std::hash<V>{}(value));
    }
    static PoolTemplate FromHash(std::size_t hash) {
        PoolTemplate result;
        result.key = hash;
        return result;
    }

    std::size_t Key() const noexcept { return key; }
    const Engine::Ref<Engine::Object>& EngineObject() const noexcept { return engineObject; }

private:
    Engine::Ref<Engine::Object> engineObject;
    std::size_t key = 0;
};

}  // namespace Modules::General::Pool
