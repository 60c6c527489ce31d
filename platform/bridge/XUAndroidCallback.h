// Holds one program callback of any of the 19 bridge shapes and delivers a Java call's arguments to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "android/java/JavaValue.h"
#include "core/events/Delegate.h"

// The callback shapes of IXUBridgeCallback.OnCallback: the variant's index is the shape's number (1 to 19).
// Java String maps to std::string and String[] to std::vector<std::string>; a null String arrives as "".
using XUAndroidCallbackVariant =
    std::variant<std::monostate,                                                              // no callback
                 Core::Delegate<void()>,                                                      // 1
                 Core::Delegate<void(std::string)>,                                           // 2
                 Core::Delegate<void(std::string, bool)>,                                     // 3
                 Core::Delegate<void(std::string, int32_t)>,                                  // 4
                 Core::Delegate<void(std::string, std::string)>,                              // 5
                 Core::Delegate<void(std::string, std::string, bool, bool)>,                  // 6
                 Core::Delegate<void(bool)>,                                                  // 7
                 Core::Delegate<void(int32_t)>,                                               // 8
                 Core::Delegate<void(std::string, std::string, std::string, int32_t)>,        // 9
                 Core::Delegate<void(std::string, std::string, int32_t)>,                     // 10
                 Core::Delegate<void(std::string, std::string, int32_t, int32_t)>,            // 11
                 Core::Delegate<void(int32_t, bool)>,                                         // 12
                 Core::Delegate<void(std::vector<std::string>)>,                              // 13
                 Core::Delegate<void(int32_t, std::string, std::string)>,                     // 14
                 Core::Delegate<void(int32_t, std::string)>,                                  // 15
                 Core::Delegate<void(int32_t, int32_t, std::string)>,                         // 16
                 Core::Delegate<void(int32_t, int32_t, std::string, std::string)>,            // 17
                 Core::Delegate<void(int32_t, int32_t, int32_t, std::string)>,                // 18
                 Core::Delegate<void(int32_t, int32_t, int32_t, std::string, std::string)>>;  // 19

// Made with std::make_shared (a scheduled delivery keeps its holder alive until it runs).
class XUAndroidCallback : public std::enable_shared_from_this<XUAndroidCallback> {
public:
    using Callback = XUAndroidCallbackVariant;

    // time: below zero (or not a number) delivers at once on the calling thread; zero or more on the main
    // thread after that many seconds of unscaled time.
    void Setup(Callback callback, float t);
    const Callback& ProxyCallback() const noexcept { return proxyCallback; }
    float Time() const noexcept { return time; }
    // True when a callback of some shape is stored and not empty.
    bool HasCallback() const noexcept;

    // Delivers the stored callback with the boxed Java arguments; nothing without a callback. Arguments that
    // do not fit the callback's parameters throw Core::ArgumentException("Parameter count mismatch.", "args")
    // or ("Object of type '<Java type>' cannot be converted to type '<parameter type>'.", "args") on the thread
    // that delivers. A scheduled delivery reads the callback when it runs and raises there.
    void DynamicInvoke(const Android::JavaArgs& args) const;
    // The immediate part of DynamicInvoke: calls the callback now, whatever the time.
    static void InvokeNow(const Callback& callback, const Android::JavaArgs& args);

private:
    Callback proxyCallback;
    float time = -1.0f;
};
