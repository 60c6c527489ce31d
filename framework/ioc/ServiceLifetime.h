// How long an instance made by the container lives: one per container, one per scope, or one per request.
#pragma once

#include <cstdint>

namespace Modules::General::Ioc {

enum class ServiceLifetime : std::int32_t {
    Singleton = 0,
    Scoped = 1,
    Transient = 2,
};

}  // namespace Modules::General::Ioc
