// Runtime type descriptors for engine objects and their handles, so the container can hold engine services.
//
// The container holds an engine object as a boxed Engine::Ref<T> (descriptor "Engine.Ref`1[T]"), never as an
// owning pointer: the engine owns its objects, and a handle that turns false once the object is destroyed is the
// only safe way to keep one across frames. A component class registers its own descriptor with
// BREWDOCK_CLASS(MyComponent, ...) { type.Base<Engine::Component>(); }.
#pragma once

#include <typeinfo>

#include "core/types/TypeOf.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace Engine {

BREWDOCK_CLASS(Object, "Engine", "Object") {}
BREWDOCK_CLASS(GameObject, "Engine", "GameObject") { type.Base<Object>(); }
BREWDOCK_CLASS(Component, "Engine", "Component") { type.Base<Object>(); }

}  // namespace Engine

namespace Modules::General::Ioc::detail {

// The generic definition Engine.Ref`1, a value type: copying a handle copies the reference, not the object.
inline const Core::Type* EngineRefDefinition() {
    static const Core::Type* const definition = Core::Type::Define(
        {.kind = Core::TypeKind::Struct, .namespaceName = "Engine", .name = "Ref", .genericParameters = {{"T"}}});
    return definition;
}

}  // namespace Modules::General::Ioc::detail

namespace Core {

template <class T>
struct TypeTraits<Engine::Ref<T>> {
    using Handle = Engine::Ref<T>;
    static const Type* CreateShell() {
        detail::ShellSpec spec;
        spec.kind = TypeKind::Struct;
        spec.genericDefinition = Modules::General::Ioc::detail::EngineRefDefinition();
        spec.genericArguments = {ShellOf<T>()};
        return detail::TypeFactory::CreateBound(spec, typeid(Handle), &Describe);
    }
    static void Describe(const Type& type, detail::TypeDetails& details) {
        detail::TypeFactory::DescribeWithoutClass(type, details);
        details.createDefault = &detail::ZeroValue<Handle>;
        details.copyValue = &detail::CopyValue<Handle>;
    }
};

}  // namespace Core
