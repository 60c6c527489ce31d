// Identity of engine objects and the static entry points of destruction.
#include "engine/objects/Object.h"

#include "core/types/ClassName.h"
#include "engine/objects/World.h"

namespace Engine {

Object::Object() : instanceId(Detail::NextInstanceId()), life(std::make_shared<Detail::Liveness>()) {}

Object::Object(const Object& original, CopyTag) : Object() {
    objectName = original.objectName;
    flags = original.flags;
}

// Freed without the engine's destruction (the test reset): handles still must turn false.
Object::~Object() { life->alive = false; }

std::string Object::ToString() const { return name() + " (" + Detail::ShortTypeName(typeid(*this)) + ")"; }

void Object::Destroy(Ref<Object> object, float delaySeconds) {
    if (Object* live = object.Get()) World::Destroy(*live, delaySeconds);
}

void Object::DestroyImmediate(Ref<Object> object) {
    if (Object* live = object.Get()) World::DestroyNow(*live);
}

void Object::DontDestroyOnLoad(Ref<Object> object) {
    if (Object* live = object.Get()) World::DontDestroyOnLoad(*live);
}

namespace Detail {

std::string ShortTypeName(const std::type_info& type) { return Core::ClassName(type); }

}  // namespace Detail

}  // namespace Engine
