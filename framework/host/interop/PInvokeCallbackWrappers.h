// The native-function family of callback wrappers: Boolean, Int32, String, Void, and JSON on the String base.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "core/errors/Exception.h"
#include "core/events/Delegate.h"
#include "framework/host/interop/CallbackWrapper.h"
#include "framework/host/interop/NativeCallbacks.h"

namespace Modules::Quarrin::InteropServices::PInvoke {

namespace Detail {

// Self is the family's base class: the entry function resolves contexts to it. Entry functions run on the
// native caller's thread, switch no threads and catch nothing.
template <class Self, class Pair>
class NativeCallbackWrapperBase : public CallbackWrapper {
public:
    using CallbackWrapper::CallbackWrapper;

    // {ToIntPtr(), the static entry function}.
    Pair GetCallback() { return Pair(ToIntPtr(), &Self::Invoke); }
    // Lets a wrapper be passed directly where native code expects the pair. Converting goes
    // through ToIntPtr, so it allocates the handle on first use and is not a mere read.
    operator Pair() { return GetCallback(); }
    // The conversion for a wrapper that may be absent: Core::ArgumentNullException("wrapper") then.
    static Pair ToNative(const std::shared_ptr<Self>& wrapper) {
        if (!wrapper) throw Core::ArgumentNullException("wrapper");
        // Goes through GetCallback of the shared wrapper, which meets ToIntPtr's need for a
        // std::shared_ptr owner.
        return wrapper->GetCallback();
    }
};

}  // namespace Detail

// Passing itself as Self makes GetCallback hand out this class's static Invoke, which looks
// contexts up as this same class. Derived wrappers override only OnInvoke and share that one entry
// function.
class BooleanCallbackWrapperBase
    : public Detail::NativeCallbackWrapperBase<BooleanCallbackWrapperBase, BooleanCallback> {
public:
    explicit BooleanCallbackWrapperBase(CallbackWrapperOptions options) : NativeCallbackWrapperBase(options) {}
    virtual void OnInvoke(bool value) = 0;
    static void Invoke(intptr_t context, bool value) {
        // The local shared pointer keeps the wrapper alive until OnInvoke returns. A transient
        // wrapper needs this: FromIntPtr has already released its handle, so this may be the last
        // reference. A stale context gives nullptr and the call is dropped.
        if (auto wrapper = FromIntPtr<BooleanCallbackWrapperBase>(context)) wrapper->OnInvoke(value);
    }
};

class Int32CallbackWrapperBase : public Detail::NativeCallbackWrapperBase<Int32CallbackWrapperBase, Int32Callback> {
public:
    explicit Int32CallbackWrapperBase(CallbackWrapperOptions options) : NativeCallbackWrapperBase(options) {}
    virtual void OnInvoke(int32_t value) = 0;
    static void Invoke(intptr_t context, int32_t value) {
        // A context from another family, such as a Boolean wrapper's, fails the cast in
        // FromIntPtr: its handle is released and OnInvoke is not called.
        if (auto wrapper = FromIntPtr<Int32CallbackWrapperBase>(context)) wrapper->OnInvoke(value);
    }
};

class StringCallbackWrapperBase : public Detail::NativeCallbackWrapperBase<StringCallbackWrapperBase, StringCallback> {
public:
    explicit StringCallbackWrapperBase(CallbackWrapperOptions options) : NativeCallbackWrapperBase(options) {}
    virtual void OnInvoke(const std::string& value) = 0;
    static void Invoke(intptr_t context, const char* value) {
        // The null check must come before the conversion, because a std::string cannot be built
        // from a null pointer. The converted string is a temporary that lives only until OnInvoke
        // returns.
        if (auto wrapper = FromIntPtr<StringCallbackWrapperBase>(context)) wrapper->OnInvoke(value ? value : "");
    }
};

class VoidCallbackWrapperBase : public Detail::NativeCallbackWrapperBase<VoidCallbackWrapperBase, VoidCallback> {
public:
    explicit VoidCallbackWrapperBase(CallbackWrapperOptions options) : NativeCallbackWrapperBase(options) {}
    virtual void OnInvoke() = 0;
    static void Invoke(intptr_t context) {
        // With no value to pass, the context alone selects the wrapper; a context of 0 therefore
        // does nothing.
        if (auto wrapper = FromIntPtr<VoidCallbackWrapperBase>(context)) wrapper->OnInvoke();
    }
};

// Each calls its callback when one is set; a wrapper without callback ignores its invocations.
class BooleanCallbackWrapper : public BooleanCallbackWrapperBase {
public:
    // With the default options the wrapper serves one call: if native code calls back with true
    // and then with false on the same context, only true reaches the callback. Pass None to
    // receive both.
    explicit BooleanCallbackWrapper(Core::Delegate<void(bool)> callback,
                                    CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : BooleanCallbackWrapperBase(options), callback(std::move(callback)) {}
    void OnInvoke(bool value) override {
        // The handle is handled before this check, so a transient wrapper without a callback still
        // uses up its handle on the first call.
        if (callback) callback(value);
    }

private:
    Core::Delegate<void(bool)> callback;
};

class Int32CallbackWrapper : public Int32CallbackWrapperBase {
public:
    // Under the default options, a further native call needs a new pair from GetCallback, since
    // the earlier context stops resolving after its first use.
    explicit Int32CallbackWrapper(Core::Delegate<void(int32_t)> callback,
                                  CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : Int32CallbackWrapperBase(options), callback(std::move(callback)) {}
    void OnInvoke(int32_t value) override {
        if (callback) callback(value);
    }

private:
    Core::Delegate<void(int32_t)> callback;
};

class StringCallbackWrapper : public StringCallbackWrapperBase {
public:
    explicit StringCallbackWrapper(Core::Delegate<void(const std::string&)> callback,
                                   CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapperBase(options), callback(std::move(callback)) {}
    void OnInvoke(const std::string& value) override {
        // The callback gets a reference to the entry function's temporary string, so it must copy
        // the text to keep it after returning.
        if (callback) callback(value);
    }

private:
    Core::Delegate<void(const std::string&)> callback;
};

class VoidCallbackWrapper : public VoidCallbackWrapperBase {
public:
    explicit VoidCallbackWrapper(Core::Delegate<void()> callback,
                                 CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : VoidCallbackWrapperBase(options), callback(std::move(callback)) {}
    void OnInvoke() override {
        // Runs directly on the native caller's thread, so a slow callback holds up that caller.
        if (callback) callback();
    }

private:
    Core::Delegate<void()> callback;
};

// Decodes the text with the JSON serializer's defaults into T (which nlohmann::json must convert to); a
// decoding error reaches the native caller uncaught.
template <class T>
class JsonCallbackWrapper : public StringCallbackWrapperBase {
public:
    explicit JsonCallbackWrapper(Core::Delegate<void(T)> callback,
                                 CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapperBase(options), callback(std::move(callback)) {}
    void OnInvoke(const std::string& text) override {
        // Parsing happens only when a callback is set, so malformed text is ignored without one.
        // For T = int32_t, the text "42" calls callback(42), while "4x" throws before the callback
        // runs. A transient handle is already released by then, so repeating the call with the
        // same context does nothing.
        if (callback) callback(nlohmann::json::parse(text).template get<T>());
    }

private:
    Core::Delegate<void(T)> callback;
};

}  // namespace Modules::Quarrin::InteropServices::PInvoke
