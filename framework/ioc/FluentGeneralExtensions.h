// One-call endings of a builder chain: set the lifetime, then apply.
#pragma once

#include <memory>

#include "framework/ioc/FluentInterfaces.h"

namespace Modules::General::Ioc {

class FluentGeneralExtensions {
public:
    FluentGeneralExtensions() = delete;

    template <class TFluent>
    static void AsSingleton(const std::shared_ptr<TFluent>& descriptor) {
        descriptor->AsSingleton();
    }
    template <class TFluent>
    static void AsScoped(const std::shared_ptr<TFluent>& descriptor) {
        descriptor->AsScoped();
    }
    template <class TFluent>
    static void AsTransient(const std::shared_ptr<TFluent>& descriptor) {
        descriptor->AsTransient();
    }
};

}  // namespace Modules::General::Ioc
