// How a service's start ended; shared by the start-up queue and the services initializer.
#pragma once

namespace Modules::General::ServicesInitialization {

enum class InitializationStatus { None = 0, Success = 1, Failed = 2, Warning = 3, Skipped = 4 };

}  // namespace Modules::General::ServicesInitialization
