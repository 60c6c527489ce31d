// The local-user class's methods over its shared state.
#include "android/xubridge/XULocalUserGPGSJava.h"

#include <utility>

#include "android/java/JavaClass.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"
#include "android/xubridge/XUGPGSJavaDevice.h"
#include "android/xubridge/XUJavaClassState.h"

namespace Android::XUBridge {

namespace {

// Plays the sign-in side of the device from a small scripted state. The driver's setters write the
// fields and the Java methods read them, through one lock, after noting their name in the shared
// journal. Authenticate alone among the Java methods changes state, and it does so when its reply
// is delivered, not when it is called.
struct State {
    bool signInResult = true;
    bool signedIn = false;
    bool underage = false;
    std::optional<std::string> profileJson = std::string();
};

XUJavaClassState<State>& Shared() {
    static XUJavaClassState<State> state;
    return state;
}

}  // namespace

void XULocalUserGPGSJava::Define() {
    Shared().Reset();
    auto user = JavaClassLoader::DefineClass(ClassName);
    user->AddStaticMethod("XULocalUserGPGSAuthenticate", "(" + ClassDescriptor(IXUBridgeCallbackName) + ")V",
                          [](const JavaArgs& args) {
                              XUGPGSJavaDevice::Record("XULocalUserGPGSAuthenticate");
                              // The outcome is fixed here, at the call. If replies are held and
                              // SetSignInResult(false) follows a call that read true, that call
                              // still answers true and signs the player in.
                              bool success = Shared().Get(&State::signInResult);
                              // The flag changes just before OnCallback runs, so a callback that
                              // asks XULocalUserGPGSIsAuthenticated sees the new value, while a
                              // caller asking before delivery still sees the old one.
                              XUGPGSJavaDevice::Reply(args[0].AsObject(), {success},
                                                      [success] { Shared().Set(&State::signedIn, success); });
                              return JavaValue();
                          });
    user->AddStaticMethod("XULocalUserGPGSIsAuthenticated", "()Z", [](const JavaArgs&) {
        XUGPGSJavaDevice::Record("XULocalUserGPGSIsAuthenticated");
        return JavaValue(Shared().Get(&State::signedIn));
    });
    user->AddStaticMethod("XULocalUserGPGSIsUnderage", "()Z", [](const JavaArgs&) {
        XUGPGSJavaDevice::Record("XULocalUserGPGSIsUnderage");
        return JavaValue(Shared().Get(&State::underage));
    });
    user->AddStaticMethod("XULocalUserGPGSGetCurrentPlayerJSON", "()Ljava/lang/String;", [](const JavaArgs&) {
        XUGPGSJavaDevice::Record("XULocalUserGPGSGetCurrentPlayerJSON");
        auto text = Shared().Get(&State::profileJson);
        // An empty optional becomes a null Java String, which differs from a String of length
        // zero.
        return text ? JavaValue(std::move(*text)) : JavaValue();
    });
}

void XULocalUserGPGSJava::SetSignInResult(bool success) { Shared().Set(&State::signInResult, success); }

void XULocalUserGPGSJava::SetSignedIn(bool signedIn) { Shared().Set(&State::signedIn, signedIn); }

bool XULocalUserGPGSJava::IsSignedIn() { return Shared().Get(&State::signedIn); }

void XULocalUserGPGSJava::SetUnderage(bool underage) { Shared().Set(&State::underage, underage); }

void XULocalUserGPGSJava::SetProfileJson(std::optional<std::string> text) {
    Shared().Set(&State::profileJson, std::move(text));
}

}  // namespace Android::XUBridge
