// Shared builder state and the final registration step.
#include "framework/ioc/FluentDescriptorBase.h"

#include "core/errors/Exception.h"

namespace Modules::General::Ioc {

// Gathers bindings in call order until Apply has the derived Build complete the values and then
// adds the builder itself to the container.
FluentDescriptorBase::FluentDescriptorBase(std::shared_ptr<IServiceContainer> container)
    : container(std::move(container)) {
    // Tests the member, since the parameter of the same name has already been moved from.
    if (!this->container) throw Core::ArgumentNullException("container");
}

void FluentDescriptorBase::AddBinding(const Core::Type* abstractionType, ServiceBindingOptions bindingOptions) {
    if (!abstractionType) throw Core::ArgumentNullException("abstractionType");
    abstractions.push_back(ServiceBinding{abstractionType, bindingOptions});
}

void FluentDescriptorBase::Apply() {
    Build();
    container->AddService(*this);
}

}  // namespace Modules::General::Ioc
