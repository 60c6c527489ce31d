// The plain (context, function) pairs native code receives for a callback.
#pragma once

#include <cstdint>

namespace Modules::Quarrin::InteropServices::PInvoke {

namespace Detail {

// {ptr, callback}: the context goes back as the function's first argument; ForStaticMethod gives {0, function}
// for a native call that needs no context.
template <class Function>
struct NativeCallbackPair {
    intptr_t ptr = 0;
    Function callback = nullptr;

    constexpr NativeCallbackPair() = default;
    constexpr NativeCallbackPair(intptr_t ptr, Function callback) : ptr(ptr), callback(callback) {}
};

}  // namespace Detail

struct BooleanCallback : Detail::NativeCallbackPair<void (*)(intptr_t context, bool value)> {
    using Function = void (*)(intptr_t context, bool value);
    using NativeCallbackPair::NativeCallbackPair;
    static constexpr BooleanCallback ForStaticMethod(Function function) { return BooleanCallback(0, function); }
};

struct Int32Callback : Detail::NativeCallbackPair<void (*)(intptr_t context, int32_t value)> {
    using Function = void (*)(intptr_t context, int32_t value);
    using NativeCallbackPair::NativeCallbackPair;
    static constexpr Int32Callback ForStaticMethod(Function function) { return Int32Callback(0, function); }
};

// A null text reaches the wrapper as "".
struct StringCallback : Detail::NativeCallbackPair<void (*)(intptr_t context, const char* value)> {
    using Function = void (*)(intptr_t context, const char* value);
    using NativeCallbackPair::NativeCallbackPair;
    static constexpr StringCallback ForStaticMethod(Function function) { return StringCallback(0, function); }
};

struct VoidCallback : Detail::NativeCallbackPair<void (*)(intptr_t context)> {
    using Function = void (*)(intptr_t context);
    using NativeCallbackPair::NativeCallbackPair;
    static constexpr VoidCallback ForStaticMethod(Function function) { return VoidCallback(0, function); }
};

}  // namespace Modules::Quarrin::InteropServices::PInvoke
