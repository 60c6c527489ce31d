// The framework's Java host class (org.quarrin.foundation.apphost.AppHost), started by the native host's run.
#pragma once

namespace Android::Quarrin {

inline constexpr const char* AppHostClassName = "org.quarrin.foundation.apphost.AppHost";

// Loads the class: static run() ("()V"), which has nothing to start on this device.
void DefineAppHostClass();

}  // namespace Android::Quarrin
