// How long a native callback wrapper stays reachable from native code.
#pragma once

namespace Modules::Quarrin::InteropServices::PInvoke {

// Transient: the wrapper serves one native call and releases its handle at that call.
enum class CallbackWrapperOptions { None = 0, Transient = 1, Default = Transient };

constexpr bool HasFlag(CallbackWrapperOptions options, CallbackWrapperOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

}  // namespace Modules::Quarrin::InteropServices::PInvoke
