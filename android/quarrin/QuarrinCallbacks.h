// The framework's Java callback interfaces (org.quarrin.foundation.callbacks), each with one onComplete method.
#pragma once

namespace Android::Quarrin {

inline constexpr const char* EngineBooleanCallback = "org.quarrin.foundation.callbacks.EngineBooleanCallback";
inline constexpr const char* EngineInt32Callback = "org.quarrin.foundation.callbacks.EngineInt32Callback";
inline constexpr const char* EngineStringCallback = "org.quarrin.foundation.callbacks.EngineStringCallback";
inline constexpr const char* EngineVoidCallback = "org.quarrin.foundation.callbacks.EngineVoidCallback";
inline constexpr const char* EngineJsonCallback = "org.quarrin.foundation.callbacks.EngineJsonCallback";

// Loads the five interfaces into the class loader (again after a reset).
void DefineCallbackInterfaces();

}  // namespace Android::Quarrin
