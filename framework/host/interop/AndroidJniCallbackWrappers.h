// The Java family of callback wrappers: proxies of the framework's org.quarrin.foundation.callbacks interfaces
// whose onComplete forwards to a callback.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "android/java/JavaProxy.h"
#include "android/quarrin/QuarrinCallbacks.h"
#include "core/events/Delegate.h"

namespace Modules::Quarrin::InteropServices::AndroidJni {

// Each base is a proxy of the named Java interface (made on an attached thread; an unknown interface throws
// Android::JavaException "java.lang.ClassNotFoundException"). onComplete runs on the Java caller's thread.
// Invoke routes the Java call "onComplete" with the base's argument to onComplete; anything else throws
// Android::JavaException("java.lang.NoSuchMethodError").

class BooleanCallbackWrapperBase : public Android::JavaProxy {
public:
    explicit BooleanCallbackWrapperBase(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}
    virtual void onComplete(bool value) = 0;
    Android::JavaValue Invoke(const std::string& methodName, const Android::JavaArgs& args) override;
};

class Int32CallbackWrapperBase : public Android::JavaProxy {
public:
    explicit Int32CallbackWrapperBase(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}
    virtual void onComplete(int32_t value) = 0;
    Android::JavaValue Invoke(const std::string& methodName, const Android::JavaArgs& args) override;
};

// A null String arrives as "".
class StringCallbackWrapperBase : public Android::JavaProxy {
public:
    explicit StringCallbackWrapperBase(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}
    virtual void onComplete(const std::string& value) = 0;
    Android::JavaValue Invoke(const std::string& methodName, const Android::JavaArgs& args) override;
};

class VoidCallbackWrapperBase : public Android::JavaProxy {
public:
    VoidCallbackWrapperBase() : JavaProxy(Android::Quarrin::EngineVoidCallback) {}
    explicit VoidCallbackWrapperBase(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}
    virtual void onComplete() = 0;
    Android::JavaValue Invoke(const std::string& methodName, const Android::JavaArgs& args) override;
};

// Each calls its callback when one is set.
class BooleanCallbackWrapper : public BooleanCallbackWrapperBase {
public:
    explicit BooleanCallbackWrapper(Core::Delegate<void(bool)> callback)
        : BooleanCallbackWrapper(Android::Quarrin::EngineBooleanCallback, std::move(callback)) {}
    BooleanCallbackWrapper(std::string interfaceName, Core::Delegate<void(bool)> callback)
        : BooleanCallbackWrapperBase(std::move(interfaceName)), callback(std::move(callback)) {}
    void onComplete(bool value) override {
        if (callback) callback(value);
    }

private:
    Core::Delegate<void(bool)> callback;
};

class Int32CallbackWrapper : public Int32CallbackWrapperBase {
public:
    explicit Int32CallbackWrapper(Core::Delegate<void(int32_t)> callback)
        : Int32CallbackWrapper(Android::Quarrin::EngineInt32Callback, std::move(callback)) {}
    Int32CallbackWrapper(std::string interfaceName, Core::Delegate<void(int32_t)> callback)
        : Int32CallbackWrapperBase(std::move(interfaceName)), callback(std::move(callback)) {}
    void onComplete(int32_t value) override {
        if (callback) callback(value);
    }

private:
    Core::Delegate<void(int32_t)> callback;
};

class StringCallbackWrapper : public StringCallbackWrapperBase {
public:
    explicit StringCallbackWrapper(Core::Delegate<void(const std::string&)> callback)
        : StringCallbackWrapper(Android::Quarrin::EngineStringCallback, std::move(callback)) {}
    StringCallbackWrapper(std::string interfaceName, Core::Delegate<void(const std::string&)> callback)
        : StringCallbackWrapperBase(std::move(interfaceName)), callback(std::move(callback)) {}
    void onComplete(const std::string& value) override {
        if (callback) callback(value);
    }

private:
    Core::Delegate<void(const std::string&)> callback;
};

class VoidCallbackWrapper : public VoidCallbackWrapperBase {
public:
    explicit VoidCallbackWrapper(Core::Delegate<void()> callback) : callback(std::move(callback)) {}
    VoidCallbackWrapper(std::string interfaceName, Core::Delegate<void()> callback)
        : VoidCallbackWrapperBase(std::move(interfaceName)), callback(std::move(callback)) {}
    void onComplete() override {
        if (callback) callback();
    }

private:
    Core::Delegate<void()> callback;
};

// Decodes the text with the JSON serializer's defaults into T; a decoding error reaches the Java caller.
template <class T>
class JsonCallbackWrapper : public StringCallbackWrapperBase {
public:
    explicit JsonCallbackWrapper(Core::Delegate<void(T)> callback)
        : StringCallbackWrapperBase(Android::Quarrin::EngineJsonCallback), callback(std::move(callback)) {}
    void onComplete(const std::string& text) override {
        if (callback) callback(nlohmann::json::parse(text).template get<T>());
    }

private:
    Core::Delegate<void(T)> callback;
};

}  // namespace Modules::Quarrin::InteropServices::AndroidJni
