// Unboxing Java arguments into a callback's parameters, and the main-thread road for timed callbacks.
#include "platform/bridge/XUAndroidCallback.h"

#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

#include "core/errors/Exception.h"
#include "core/tasks/MainThreadContext.h"
#include "platform/bridge/XUAndroidJavaCallback.h"
#include "platform/bridge/XUMainThreadDelivery.h"

namespace {

// Carries a Java call's boxed arguments to the stored program callback, either at once on the
// calling thread or later on the main thread. DynamicInvoke chooses the road from the stored time,
// and both roads end in InvokeNow. That finds the delegate held by the variant, checks the
// argument count and lets CallWith unbox each value before the call. The timed road also needs the
// dummy scene object of the Java callback proxy as its scheduling target.
const char* JavaTypeName(const Android::JavaValue& value) {
    switch (value.Kind()) {
        case Android::JavaValueKind::Null:
            return "null";
        case Android::JavaValueKind::Boolean:
            return "java.lang.Boolean";
        case Android::JavaValueKind::Int:
            return "java.lang.Integer";
        case Android::JavaValueKind::Long:
            return "java.lang.Long";
        case Android::JavaValueKind::String:
            return "java.lang.String";
        case Android::JavaValueKind::StringArray:
            return "java.lang.String[]";
        default:
            return "java.lang.Object";
    }
}

// Being noreturn, it lets each Unbox read the value right after its check. A java.lang.Integer for
// a bool parameter gives "Object of type 'java.lang.Integer' cannot be converted to type 'bool'."
[[noreturn]] void ThrowConversion(const Android::JavaValue& value, const char* parameterType) {
    throw Core::ArgumentException(std::string("Object of type '") + JavaTypeName(value) +
                                      "' cannot be converted to type '" + parameterType + "'.",
                                  "args");
}

// Has no general definition, so a new callback shape with another parameter type needs its own
// specialization here.
template <class P>
P Unbox(const Android::JavaValue& value);

template <>
bool Unbox<bool>(const Android::JavaValue& value) {
    if (value.Kind() != Android::JavaValueKind::Boolean) ThrowConversion(value, "bool");
    return value.AsBoolean();
}

template <>
int32_t Unbox<int32_t>(const Android::JavaValue& value) {
    // Kinds must match exactly: a java.lang.Long is refused, not narrowed.
    if (value.Kind() != Android::JavaValueKind::Int) ThrowConversion(value, "int");
    return value.AsInt();
}

template <>
std::string Unbox<std::string>(const Android::JavaValue& value) {
    if (value.IsNull()) return "";
    if (value.Kind() != Android::JavaValueKind::String) ThrowConversion(value, "string");
    return *value.AsString();
}

template <>
std::vector<std::string> Unbox<std::vector<std::string>>(const Android::JavaValue& value) {
    if (value.IsNull()) return {};
    if (value.Kind() != Android::JavaValueKind::StringArray) ThrowConversion(value, "string[]");
    std::vector<std::string> items;
    // A null element becomes "" instead of being dropped, so the other items keep their positions.
    for (auto& item : value.AsStringArray()) items.push_back(item.value_or(""));
    return items;
}

template <class... P, std::size_t... I>
void CallWith(const Core::Delegate<void(P...)>& callback, const Android::JavaArgs& args, std::index_sequence<I...>) {
    // Unboxed in order first, so a bad argument fails before the callback runs.
    std::tuple<P...> values{Unbox<P>(args[I])...};
    callback(std::get<I>(std::move(values))...);
}

}  // namespace

// A later Setup changes the callback of deliveries already scheduled, but not their delay, which
// was handed over when they were scheduled.
void XUAndroidCallback::Setup(Callback callback, float t) {
    proxyCallback = std::move(callback);
    time = t;
}

bool XUAndroidCallback::HasCallback() const noexcept {
    return std::visit(
        [](const auto& callback) {
            if constexpr (std::is_same_v<std::decay_t<decltype(callback)>, std::monostate>) {
                return false;
            } else {
                return static_cast<bool>(callback);
            }
        },
        proxyCallback);
}

void XUAndroidCallback::InvokeNow(const Callback& callback, const Android::JavaArgs& args) {
    std::visit(
        [&](const auto& stored) {
            using Stored = std::decay_t<decltype(stored)>;
            if constexpr (!std::is_same_v<Stored, std::monostate>) {
                // Tested again although DynamicInvoke asked HasCallback, because a scheduled
                // delivery may find the callback emptied in the meantime.
                if (!stored) return;
                [&]<class... P>(const Core::Delegate<void(P...)>& typed) {
                    // Must precede CallWith, which indexes args by parameter position: a (string,
                    // bool) callback called with one argument throws here instead of reading
                    // args[1].
                    if (args.size() != sizeof...(P)) throw Core::ArgumentException("Parameter count mismatch.", "args");
                    CallWith(typed, args, std::index_sequence_for<P...>{});
                }(stored);
            }
        },
        callback);
}

void XUAndroidCallback::DynamicInvoke(const Android::JavaArgs& args) const {
    if (!HasCallback()) return;
    // NaN compares false with zero, so without its own test it would reach the scheduler as a
    // delay. A time of 0 is still scheduled, even when already on the main thread.
    if (std::isnan(time) || time < 0.0f) {
        InvokeNow(proxyCallback, args);
        return;
    }
    // The scheduled call keeps the holder alive and reads the callback as it is when it runs.
    auto self = shared_from_this();
    auto deliver = [self, args] { InvokeNow(self->proxyCallback, args); };
    using Proxy = XUAndroidJavaCallback::JavaProxyCallback;
    // Only the main thread may check or remake the dummy; other threads take the last published
    // address.
    const void* target =
        Core::MainThreadContext::IsMainThread() ? Proxy::EnsureDummyObject().Get() : Proxy::DummyTarget();
    if (target) {
        XUMainThreadDelivery::CallWithDelay(target, std::move(deliver), time, true);
        return;
    }
    // Only proxies made off the main thread so far: the dummy can only be made there.
    float delay = time;
    // The delay starts counting when the posted step runs, so time spent waiting for the main
    // thread comes on top.
    XUMainThreadDelivery::Post([deliver = std::move(deliver), delay]() mutable {
        XUMainThreadDelivery::CallWithDelay(Proxy::EnsureDummyObject().Get(), std::move(deliver), delay, true);
    });
}
