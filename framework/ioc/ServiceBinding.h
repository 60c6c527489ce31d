// One abstraction (interface or class) that a registered implementation answers for, shared or exclusive.
#pragma once

#include <cstdint>

#include "core/types/Type.h"

namespace Modules::General::Ioc {

enum class ServiceBindingOptions : std::int32_t {
    None = 0,
    Exclusive = 1,  // the abstraction answers for this implementation only, and only when nothing else holds it
    Default = 0,
};

struct ServiceBinding {
    const Core::Type* Type = nullptr;  // the abstraction
    ServiceBindingOptions Options = ServiceBindingOptions::None;

    friend bool operator==(const ServiceBinding& a, const ServiceBinding& b) noexcept {
        return a.Type == b.Type && a.Options == b.Options;
    }
};

}  // namespace Modules::General::Ioc
