// The process-wide default options.
#include "framework/ioc/ServiceContainerOptions.h"

namespace Modules::General::Ioc {

const std::shared_ptr<ServiceContainerOptions>& ServiceContainerOptions::Default() {
    // Never destroyed, so containers that outlive static destruction still read valid options.
    static const auto* const instance =
        new std::shared_ptr<ServiceContainerOptions>(std::make_shared<ServiceContainerOptions>());
    return *instance;
}

}  // namespace Modules::General::Ioc
