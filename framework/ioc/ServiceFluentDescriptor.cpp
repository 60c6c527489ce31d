// The untyped registration builder.
#include "framework/ioc/ServiceFluentDescriptor.h"

namespace Modules::General::Ioc {

using Fluent = ServiceFluentDescriptor<void>::Fluent;

// Like the other setters, this returns shared_from_this(), so the builder must already be owned by
// a shared_ptr, as CreateService arranges; otherwise std::bad_weak_ptr is thrown. A repeated call
// overwrites the earlier value.
Fluent ServiceFluentDescriptor<void>::SetLifetime(ServiceLifetime value) {
    lifetime = value;
    return shared_from_this();
}

Fluent ServiceFluentDescriptor<void>::BindTo(const Core::Type* abstractionType, ServiceBindingOptions bindingOptions) {
    AddBinding(abstractionType, bindingOptions);
    return shared_from_this();
}

Fluent ServiceFluentDescriptor<void>::SetImplementationType(const Core::Type* type) {
    implementationType = type;
    return shared_from_this();
}

Fluent ServiceFluentDescriptor<void>::SetImplementationInstance(Core::Object instance) {
    implementationInstance = std::move(instance);
    return shared_from_this();
}

Fluent ServiceFluentDescriptor<void>::SetImplementationFactory(Factory factory) {
    implementationFactory = std::move(factory);
    return shared_from_this();
}

// An explicitly set type wins over the instance's runtime type. With neither, the type stays null,
// and AddService refuses such a descriptor.
void ServiceFluentDescriptor<void>::Build() {
    if (!implementationType && implementationInstance) implementationType = implementationInstance.GetType();
}

}  // namespace Modules::General::Ioc
