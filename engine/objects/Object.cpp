// Identity of engine objects and the static entry points of destruction.
#include "engine/objects/Object.h"

#include <cxxabi.h>

#include <cstdlib>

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

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // The last "::" outside template arguments starts the short name.
    std::size_t templateStart = full.find('<');
    std::size_t separator = full.rfind("::", templateStart == std::string::npos ? std::string::npos : templateStart);
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

}  // namespace Detail

}  // namespace Engine
