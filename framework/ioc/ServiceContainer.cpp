// Option checks before the engine is made.
#include "framework/ioc/ServiceContainer.h"

#include "core/errors/Exception.h"

namespace Modules::General::Ioc {

// Settles the options before any engine exists: the initializer runs them through CheckedOptions,
// so an unsupported mode throws with no engine created.
ServiceContainer::ServiceContainer(std::shared_ptr<ServiceContainerOptions> options)
    : engine(ServiceProviderEngine::Create(CheckedOptions(std::move(options)))) {}

std::shared_ptr<ServiceContainerOptions> ServiceContainer::CheckedOptions(
    std::shared_ptr<ServiceContainerOptions> options) {
    // Must come before the mode check, which dereferences options.
    if (!options) options = ServiceContainerOptions::Default();
    if (options->Mode() != ServiceContainerMode::RuntimeMultiThread) throw Core::NotSupportedException("Mode");
    return options;
}

}  // namespace Modules::General::Ioc
