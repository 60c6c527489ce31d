// Proxy construction inside the attached scope, routing of Java calls, and the dummy scheduling target.
#include "platform/bridge/XUAndroidJavaCallback.h"

#include <atomic>
#include <utility>

#include "android/java/JavaException.h"
#include "android/java/JavaValue.h"
#include "core/tasks/MainThreadContext.h"
#include "framework/scheduling/ThreadDispatcher.h"

namespace {

// Main thread only: whether the dummy still lives is only looked at there.
Engine::Ref<Engine::GameObject> dummyObject;
// Any thread: the scheduler keys tasks by address and never dereferences it.
std::atomic<const void*> dummyTarget{nullptr};

// The Java parameter descriptors of each OnCallback shape, matched against the arguments of a Java call.
const std::vector<std::vector<std::string>>& Shapes() {
    // Rows follow the shape numbers, row 0 being shape 1, but matching only asks whether some row
    // fits. A new shape must be added here and to XUAndroidCallbackVariant, or Invoke rejects its
    // calls.
    static const std::vector<std::vector<std::string>> shapes = [] {
        const std::string S = "Ljava/lang/String;", A = "[Ljava/lang/String;", Z = "Z", I = "I";
        return std::vector<std::vector<std::string>>{
            {},     {S},          {S, Z},       {S, I},       {S, S},          {S, S, Z, Z}, {Z},
            {I},    {S, S, S, I}, {S, S, I},    {S, S, I, I}, {I, Z},          {A},          {I, S, S},
            {I, S}, {I, I, S},    {I, I, S, S}, {I, I, I, S}, {I, I, I, S, S},
        };
    }();
    return shapes;
}

// Comparing sizes first keeps both indexes in range; a call without arguments fits the empty first
// row. A match says nothing about the stored callback: a lone String passes here even if the
// holder expects a bool, and InvokeNow then throws.
bool MatchesAShape(const Android::JavaArgs& args) {
    for (const auto& shape : Shapes()) {
        if (shape.size() != args.size()) continue;
        bool fits = true;
        for (std::size_t i = 0; i < args.size() && fits; ++i) fits = Android::IsAssignable(args[i], shape[i]);
        if (fits) return true;
    }
    return false;
}

// Packs the whole list into one boxed value, so three strings still count as the single argument
// that the array shape expects.
Android::JavaValue Strings(const std::vector<std::string>& items) {
    return Android::JavaStringArray(items.begin(), items.end());
}

}  // namespace

using Proxy = XUAndroidJavaCallback::JavaProxyCallback;

Proxy::JavaProxyCallback(XUAndroidCallback::Callback callback, float time) : JavaProxy(XUBRIDGE_INTERFACE_CALLBACK) {
    // Making the dummy early gives timed calls arriving on other threads a target address, which
    // spares them the extra post to the main thread.
    if (Core::MainThreadContext::IsMainThread()) EnsureDummyObject();
    // Must be owned by a shared_ptr, since DynamicInvoke calls shared_from_this for timed
    // deliveries.
    holder = std::make_shared<XUAndroidCallback>();
    holder->Setup(std::move(callback), time);
}

Engine::Ref<Engine::GameObject> Proxy::DummyObject() { return dummyObject; }

Engine::Ref<Engine::GameObject> Proxy::EnsureDummyObject() {
    // The reference also tests false once the dummy's scene was unloaded, so a replacement is made
    // then. Until that happens, DummyTarget keeps returning the old address.
    if (!dummyObject) {
        dummyObject = Engine::GameObject::Create("AndroidCallbacksDummy");
        dummyTarget.store(dummyObject.Get());
    }
    return dummyObject;
}

const void* Proxy::DummyTarget() { return dummyTarget.load(); }

// Both are cleared together; a leftover address would make DynamicInvoke schedule on it instead of
// posting to the main thread to make a new dummy.
void Proxy::ResetForTests() {
    dummyObject.Reset();
    dummyTarget.store(nullptr);
}

void Proxy::Deliver(const Android::JavaArgs& args) const {
    if (!holder) return;
    holder->DynamicInvoke(args);
}

Android::JavaValue Proxy::Invoke(const std::string& methodName, const Android::JavaArgs& args) {
    // Checked before delivery, so an unknown method or argument list fails even when the proxy
    // holds no callback. Two booleans, for example, fit no row and raise NoSuchMethodError with
    // the signature built from the actual arguments.
    if (methodName != "OnCallback" || !MatchesAShape(args)) {
        throw Android::JavaException(Android::NoSuchMethodError, std::string(XUBRIDGE_INTERFACE_CALLBACK) + "." +
                                                                     methodName + Android::SignatureOf(args, "V"));
    }
    Deliver(args);
    return Android::JavaValue();
}

// These typed overloads box their arguments and go straight to Deliver; they skip the shape check
// because their parameter lists already are the shapes.
void Proxy::OnCallback() { Deliver({}); }
void Proxy::OnCallback(const std::string& a1) { Deliver({a1}); }
void Proxy::OnCallback(const std::string& a1, bool a2) { Deliver({a1, a2}); }
void Proxy::OnCallback(const std::string& a1, int32_t a2) { Deliver({a1, a2}); }
void Proxy::OnCallback(const std::string& a1, const std::string& a2) { Deliver({a1, a2}); }
void Proxy::OnCallback(const std::string& a1, const std::string& a2, bool a3, bool a4) { Deliver({a1, a2, a3, a4}); }
void Proxy::OnCallback(bool a1) { Deliver({a1}); }
void Proxy::OnCallback(int32_t a1) { Deliver({a1}); }
void Proxy::OnCallback(const std::string& a1, const std::string& a2, const std::string& a3, int32_t a4) {
    Deliver({a1, a2, a3, a4});
}
void Proxy::OnCallback(const std::string& a1, const std::string& a2, int32_t a3) { Deliver({a1, a2, a3}); }
void Proxy::OnCallback(const std::string& a1, const std::string& a2, int32_t a3, int32_t a4) {
    Deliver({a1, a2, a3, a4});
}
void Proxy::OnCallback(int32_t a1, bool a2) { Deliver({a1, a2}); }
void Proxy::OnCallback(const std::vector<std::string>& a1) { Deliver({Strings(a1)}); }
void Proxy::OnCallback(int32_t a1, const std::string& a2, const std::string& a3) { Deliver({a1, a2, a3}); }
void Proxy::OnCallback(int32_t a1, const std::string& a2) { Deliver({a1, a2}); }
void Proxy::OnCallback(int32_t a1, int32_t a2, const std::string& a3) { Deliver({a1, a2, a3}); }
void Proxy::OnCallback(int32_t a1, int32_t a2, const std::string& a3, const std::string& a4) {
    Deliver({a1, a2, a3, a4});
}
void Proxy::OnCallback(int32_t a1, int32_t a2, int32_t a3, const std::string& a4) { Deliver({a1, a2, a3, a4}); }
void Proxy::OnCallback(int32_t a1, int32_t a2, int32_t a3, const std::string& a4, const std::string& a5) {
    Deliver({a1, a2, a3, a4, a5});
}

// The proxy's constructor needs an attached thread, hence the lambda. It fills the local by
// reference and moves the callback out, so it has to run exactly once, before CheckThreadAttach
// returns.
std::shared_ptr<Proxy> XUAndroidJavaCallback::Make(XUAndroidCallback::Callback callback, float time) {
    std::shared_ptr<Proxy> made;
    Modules::General::ThreadDispatcher::CheckThreadAttach(
        [&] { made = std::make_shared<Proxy>(std::move(callback), time); });
    return made;
}

std::shared_ptr<Proxy> XUAndroidJavaCallback::ProxyCallback(std::nullptr_t, float time) {
    // A default variant holds monostate, so HasCallback is false and DynamicInvoke returns before
    // looking at the time or the arguments.
    return Make(XUAndroidCallback::Callback(), time);
}
