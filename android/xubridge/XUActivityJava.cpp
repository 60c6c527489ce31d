// State of the activity class, kept under one lock since native calls arrive from any attached thread.
#include "android/xubridge/XUActivityJava.h"

#include <mutex>
#include <utility>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaProxy.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"

namespace Android::XUBridge {

namespace {

// Records what native code asks of the activity class and lets a test play the user's and the
// system's side. Define clears the record and registers the Java methods, which store their
// arguments or answer the scripted values. The accessors return copies, and ReportVisibility and
// ClickButton send the stored callbacks back through the Java library thread. The state is shared
// and is reached only through Locked.
struct State {
    std::shared_ptr<JavaObject> visibilityCallback;
    int visibilityRegistrations = 0;
    std::vector<ShownPopup> popups;
    std::vector<std::optional<std::string>> toasts;
    std::optional<bool> debugEnabled;
    int processReferrerCalls = 0;
    bool needToUpdate = false;
    bool referrerValid = false;
    std::optional<std::string> referrerScheme;
    std::optional<std::string> referrerInfo;
    std::optional<std::string> referrerString;
};

std::mutex stateMutex;
State state;

// Returns by value, so no reference to the state outlives the lock. The mutex is not recursive:
// the function passed in must not call Locked again, directly or through a callback.
template <class F>
auto Locked(F&& read) {
    std::lock_guard<std::mutex> lock(stateMutex);
    return read(state);
}

std::string Callback() { return ClassDescriptor(IXUBridgeCallbackName); }

JavaValue Nothing() { return JavaValue(); }

}  // namespace

void XUActivityJava::Define() {
    Locked([](State& s) {
        // Also drops callbacks and popups from an earlier Define, so counts and popup indexes
        // start at 0.
        s = State{};
        return 0;
    });
    auto activity = JavaClassLoader::DefineClass(ClassName);
    activity->AddStaticMethod("XUActivitySetDebugEnable", "(Z)V", [](const JavaArgs& args) {
        // Converted before the lock is taken, so an argument of the wrong kind throws without
        // touching the state.
        bool value = args[0].AsBoolean();
        Locked([&](State& s) { return s.debugEnabled = value; });
        return Nothing();
    });
    activity->AddStaticMethod("XUActivitySetCallbackChangeVisibleState", "(" + Callback() + ")V",
                              [](const JavaArgs& args) {
                                  auto callback = args[0].AsObject();
                                  Locked([&](State& s) {
                                      s.visibilityCallback = callback;
                                      // Counts each call, including one that passes null and so
                                      // removes the callback.
                                      return ++s.visibilityRegistrations;
                                  });
                                  return Nothing();
                              });
    activity->AddStaticMethod("XUActivityShowToast", "(Ljava/lang/String;)V", [](const JavaArgs& args) {
        // A null text is recorded as nullopt, apart from an empty one.
        auto text = args[0].AsString();
        Locked([&](State& s) {
            s.toasts.push_back(text);
            return 0;
        });
        return Nothing();
    });
    activity->AddStaticMethod(
        "XUActivityShowPopup",
        "(Ljava/lang/String;Ljava/lang/String;Z[Ljava/lang/String;" + Callback() + Callback() + Callback() + "Z)V",
        [](const JavaArgs& args) {
            ShownPopup popup;
            popup.title = args[0].AsString();
            popup.message = args[1].AsString();
            popup.isCancelable = args[2].AsBoolean();
            popup.labels = args[3].AsStringArray();
            // The dialog reads one label per button slot.
            if (popup.labels.size() < popup.buttons.size()) {
                throw JavaException(
                    "java.lang.ArrayIndexOutOfBoundsException",
                    "length=" + std::to_string(popup.labels.size()) + "; index=" + std::to_string(popup.labels.size()));
            }
            for (std::size_t slot = 0; slot < popup.buttons.size(); ++slot)
                popup.buttons[slot] = args[4 + slot].AsObject();
            popup.isBoldAcceptButton = args[7].AsBoolean();
            Locked([&](State& s) {
                // Stored only after all arguments have passed, so a call that throws leaves no
                // half-filled popup.
                s.popups.push_back(std::move(popup));
                return 0;
            });
            return Nothing();
        });
    activity->AddStaticMethod("XUActivityIsNeedToUpdate", "()Z", [](const JavaArgs&) {
        return JavaValue(Locked([](State& s) { return s.needToUpdate; }));
    });
    activity->AddStaticMethod("XUActivityProcessReferrer", "()V", [](const JavaArgs&) {
        Locked([](State& s) { return ++s.processReferrerCalls; });
        return Nothing();
    });
    activity->AddStaticMethod("XUActivityGetIsReferrerInfoValid", "()Z", [](const JavaArgs&) {
        return JavaValue(Locked([](State& s) { return s.referrerValid; }));
    });
    // Keeps nullopt, which becomes Java's null, apart from an empty string. The getters capture it
    // by value because they outlive Define.
    auto text = [](std::optional<std::string> value) { return value ? JavaValue(std::move(*value)) : JavaValue(); };
    activity->AddStaticMethod("XUActivityGetReferrerScheme", "()Ljava/lang/String;", [text](const JavaArgs&) {
        return text(Locked([](State& s) { return s.referrerScheme; }));
    });
    activity->AddStaticMethod("XUActivityGetReferrerInfo", "()Ljava/lang/String;", [text](const JavaArgs&) {
        return text(Locked([](State& s) { return s.referrerInfo; }));
    });
    activity->AddStaticMethod("XUActivityGetReferrerString", "()Ljava/lang/String;", [text](const JavaArgs&) {
        return text(Locked([](State& s) { return s.referrerString; }));
    });
}

std::shared_ptr<JavaObject> XUActivityJava::VisibilityCallback() {
    return Locked([](State& s) { return s.visibilityCallback; });
}

int XUActivityJava::VisibilityCallbackRegistrations() {
    return Locked([](State& s) { return s.visibilityRegistrations; });
}

// A snapshot: popups shown later do not appear in it.
std::vector<ShownPopup> XUActivityJava::Popups() {
    return Locked([](State& s) { return s.popups; });
}

std::vector<std::optional<std::string>> XUActivityJava::Toasts() {
    return Locked([](State& s) { return s.toasts; });
}

// Holds nullopt until the Java setter has been called since the last Define, which tells "never
// set" from false.
std::optional<bool> XUActivityJava::DebugEnabled() {
    return Locked([](State& s) { return s.debugEnabled; });
}

int XUActivityJava::ProcessReferrerCalls() {
    return Locked([](State& s) { return s.processReferrerCalls; });
}

void XUActivityJava::SetNeedToUpdate(bool value) {
    Locked([&](State& s) { return s.needToUpdate = value; });
}

void XUActivityJava::SetReferrer(bool isValid, std::optional<std::string> scheme, std::optional<std::string> info,
                                 std::optional<std::string> text) {
    // All four values change under one lock, but each Java getter locks for itself, so a series of
    // getter calls can span two changes.
    Locked([&](State& s) {
        s.referrerValid = isValid;
        s.referrerScheme = std::move(scheme);
        s.referrerInfo = std::move(info);
        s.referrerString = std::move(text);
        return 0;
    });
}

bool XUActivityJava::ReportVisibility(bool isVisible) {
    // Copies the pointer and gives up the lock before the call, so a callback that enters this
    // class again does not deadlock and the object stays alive even if it is replaced meanwhile.
    auto callback = VisibilityCallback();
    if (!callback) return false;
    // Waits for the callback to finish, so a test can check its effects as soon as true comes
    // back.
    JavaLibraryThread::RunAndWait([callback, isVisible] { CallProxyMethod(callback, "OnCallback", {isVisible}); });
    return true;
}

bool XUActivityJava::ClickButton(std::size_t popupIndex, std::size_t slot) {
    // The return type is spelled out because the two returns, nullptr and a shared pointer, would
    // not deduce to one type.
    auto button = Locked([&](State& s) -> std::shared_ptr<JavaObject> {
        // The popup index is tested first, since the slot test already reads that popup. Popups
        // count from 0 in the order shown.
        if (popupIndex >= s.popups.size() || slot >= s.popups[popupIndex].buttons.size()) return nullptr;
        return s.popups[popupIndex].buttons[slot];
    });
    // Covers a bad popup index, a bad slot and a button without a callback alike.
    if (!button) return false;
    // The popup stays in the record, so the same button can be clicked again.
    JavaLibraryThread::RunAndWait([button] { CallProxyMethod(button, "OnCallback", {}); });
    return true;
}

}  // namespace Android::XUBridge
