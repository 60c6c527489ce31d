// The start-up layers of host plug-ins and lifecycle handlers; higher layers start first.
#pragma once

namespace Modules::Quarrin::Host {

enum class AppHostLayer : int { Application = 0, Default = 0, PreApplication = 10, PostInternal = 90, Internal = 100 };

}  // namespace Modules::Quarrin::Host
