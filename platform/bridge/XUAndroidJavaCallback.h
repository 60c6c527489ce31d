// Wraps program callbacks in proxies of the library's Java callback interface, so Java can call them back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "android/java/JavaProxy.h"
#include "core/events/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "platform/bridge/XUAndroidCallback.h"

namespace XUAndroidJavaCallbackDetail {

template <class T>
struct Signature;
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> {
    using Type = Core::Delegate<void(std::remove_cvref_t<A>...)>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> {
    using Type = Core::Delegate<void(std::remove_cvref_t<A>...)>;
};
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Type = Core::Delegate<void(std::remove_cvref_t<A>...)>;
};

// The bridge delegate type a lambda, functor or function would become.
template <class F, class D = std::decay_t<F>>
struct DelegateFor {
    using Type = typename Signature<decltype(&D::operator())>::Type;
};
template <class F, class D>
requires std::is_pointer_v<D>
struct DelegateFor<F, D> {
    using Type = typename Signature<D>::Type;
};

template <class T, class Variant>
struct IsAlternative;
template <class T, class... Ts>
struct IsAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

template <class D>
constexpr bool IsShape = IsAlternative<D, XUAndroidCallbackVariant>::value && !std::is_same_v<D, std::monostate>;

}  // namespace XUAndroidJavaCallbackDetail

class XUAndroidJavaCallback {
public:
    XUAndroidJavaCallback() = delete;

    // The proxy: a Java object implementing com.xubridge.XUActivity.IXUBridgeCallback.
    class JavaProxyCallback : public Android::JavaProxy {
    public:
        static constexpr const char* XUBRIDGE_INTERFACE_CALLBACK = "com.xubridge.XUActivity.IXUBridgeCallback";

        // Needs an attached thread (ProxyCallback provides one). On the engine's main thread it also makes
        // the "AndroidCallbacksDummy" scene object when that is missing; elsewhere scene objects cannot be
        // made, and a timed delivery makes it on the main thread when it is due (see DummyObject).
        JavaProxyCallback(XUAndroidCallback::Callback callback, float time);

        // The Java library's calls, one per shape; each hands its arguments to the holder.
        void OnCallback();
        void OnCallback(const std::string& a1);
        void OnCallback(const std::string& a1, bool a2);
        void OnCallback(const std::string& a1, int32_t a2);
        void OnCallback(const std::string& a1, const std::string& a2);
        void OnCallback(const std::string& a1, const std::string& a2, bool a3, bool a4);
        void OnCallback(bool a1);
        void OnCallback(int32_t a1);
        void OnCallback(const std::string& a1, const std::string& a2, const std::string& a3, int32_t a4);
        void OnCallback(const std::string& a1, const std::string& a2, int32_t a3);
        void OnCallback(const std::string& a1, const std::string& a2, int32_t a3, int32_t a4);
        void OnCallback(int32_t a1, bool a2);
        void OnCallback(const std::vector<std::string>& a1);
        void OnCallback(int32_t a1, const std::string& a2, const std::string& a3);
        void OnCallback(int32_t a1, const std::string& a2);
        void OnCallback(int32_t a1, int32_t a2, const std::string& a3);
        void OnCallback(int32_t a1, int32_t a2, const std::string& a3, const std::string& a4);
        void OnCallback(int32_t a1, int32_t a2, int32_t a3, const std::string& a4);
        void OnCallback(int32_t a1, int32_t a2, int32_t a3, const std::string& a4, const std::string& a5);

        // Routes a Java call of OnCallback to the holder with the arguments as Java passed them.
        Android::JavaValue Invoke(const std::string& methodName, const Android::JavaArgs& args) override;

        const std::shared_ptr<XUAndroidCallback>& proxyCallback() const noexcept { return holder; }

        // Main thread: the "AndroidCallbacksDummy" object, none when no proxy made it yet or its scene was
        // unloaded.
        static Engine::Ref<Engine::GameObject> DummyObject();
        // Main thread: the dummy object, made anew when missing.
        static Engine::Ref<Engine::GameObject> EnsureDummyObject();
        // Any thread: the scheduling target timed deliveries use, the address of the dummy object made last;
        // nullptr while none was made.
        static const void* DummyTarget();
        static void ResetForTests();

    private:
        void Deliver(const Android::JavaArgs& args) const;

        std::shared_ptr<XUAndroidCallback> holder;
    };

    // One proxy per call, made inside ThreadDispatcher::CheckThreadAttach. time < 0 delivers on the Java
    // library's thread at the call; time >= 0 on the main thread after that many unscaled seconds.
    // From a bridge delegate of one of the 19 shapes:
    template <class... A>
    static std::shared_ptr<JavaProxyCallback> ProxyCallback(Core::Delegate<void(A...)> callback, float time) {
        static_assert(XUAndroidJavaCallbackDetail::IsShape<Core::Delegate<void(A...)>>,
                      "not one of the OnCallback shapes of IXUBridgeCallback");
        return Make(XUAndroidCallback::Callback(std::move(callback)), time);
    }
    // From a lambda, functor or function whose parameters (without const and &) are one shape's.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             !std::is_same_v<std::decay_t<F>, XUAndroidCallback::Callback> &&
             !Core::Detail::IsDelegate<
                 std::decay_t<F>>::value) static std::shared_ptr<JavaProxyCallback> ProxyCallback(F&& callback,
                                                                                                  float time) {
        using D = typename XUAndroidJavaCallbackDetail::DelegateFor<F>::Type;
        return ProxyCallback(D(std::forward<F>(callback)), time);
    }
    // A null callback still gives a proxy; its calls do nothing.
    static std::shared_ptr<JavaProxyCallback> ProxyCallback(std::nullptr_t, float time);
    static std::shared_ptr<JavaProxyCallback> ProxyCallback(XUAndroidCallback::Callback callback, float time) {
        return Make(std::move(callback), time);
    }

private:
    static std::shared_ptr<JavaProxyCallback> Make(XUAndroidCallback::Callback callback, float time);
};
