// Every Java call goes through the XUActivity tag of the bridge; visibility reports cross to the main thread
// only for "visible", so "hidden" arrives before the activity stops.
#include "platform/bridge/XUActivity.h"

#include <array>
#include <memory>
#include <utility>

#include "android/java/JavaValue.h"
#include "framework/helpers/CustomDebug.h"
#include "platform/bridge/XUAndroidJavaCallback.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/bridge/XUMainThreadDelivery.h"

using Bridge = XUAndroidJavaSingletone<XUActivity>;

// Wraps the activity's Java methods as static C++ calls and turns its visibility reports into an
// event. Subscribing hands Java a proxy for the dispatcher when the handler list is empty; the
// dispatcher then raises "hidden" at once and passes "visible" to the main-thread scheduler.
// Popups work in a similar way, with one proxy for each filled button slot.
Core::SubscriptionToken XUActivity::ChangeVisibleStateEvent::Subscribe(VisibleStateHandler handler) {
    if (!handler) return Core::SubscriptionToken{};
    if (callbackChangeVisibleState.IsEmpty()) {
        auto proxy = XUAndroidJavaCallback::ProxyCallback(
            Core::Delegate<void(bool)>(&XUActivity::DispatchChangeVisibleState), -1.0f);
        // Comes before the handler is stored, so if the Java call throws, the list stays empty and
        // the next Subscribe tries again.
        Bridge::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE, {proxy});
    }
    return callbackChangeVisibleState.Subscribe(std::move(handler));
}

bool XUActivity::ChangeVisibleStateEvent::Unsubscribe(const VisibleStateHandler& handler) {
    // Java is not told when the last handler goes; the dispatcher drops reports while the list is
    // empty.
    return callbackChangeVisibleState.Unsubscribe(handler);
}

bool XUActivity::ChangeVisibleStateEvent::Unsubscribe(Core::SubscriptionToken token) {
    return callbackChangeVisibleState.Unsubscribe(token);
}

std::size_t XUActivity::ChangeVisibleStateEvent::Count() const { return callbackChangeVisibleState.Count(); }

XUActivity::ChangeVisibleStateEvent& XUActivity::OnChangeVisibleState() {
    // One instance serves subscribers and the dispatcher, and is created on first use.
    static ChangeVisibleStateEvent event;
    return event;
}

void XUActivity::DispatchChangeVisibleState(bool isVisible) {
    auto& handlers = OnChangeVisibleState().callbackChangeVisibleState;
    if (handlers.IsEmpty()) return;
    if (!isVisible) {
        // Handlers run inside this call, on the thread that brought the report, so they must not
        // assume the main thread.
        handlers.Raise(false);
        return;
    }
    // The lambda looks the list up when it runs, so handlers added or removed in the meantime are
    // taken into account.
    XUMainThreadDelivery::CallOnScheduler([] { OnChangeVisibleState().callbackChangeVisibleState.Raise(true); }, 0.0f,
                                          false);
}

bool XUActivity::IsNeedUpdate() { return Bridge::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE); }

void XUActivity::SetDebugEnable(bool value) { Bridge::CallStatic(METHOD_DEBUG_ENABLE, {value}); }

void XUActivity::ShowToast(const std::string& text) { Bridge::CallStatic(METHOD_SHOW_TOAST, {text}); }

void XUActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           const std::vector<XUAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton) {
    Modules::General::CustomDebug::Log("ShowPopup " + title + ": " + message);
    constexpr std::size_t slots = XUAndroidButtonOnPopup::ButtonSlotCount;
    Android::JavaStringArray labels(slots);
    std::array<std::shared_ptr<XUAndroidJavaCallback::JavaProxyCallback>, slots> proxies{};
    for (const XUAndroidButtonOnPopup& button : buttons) {
        // A negative index turns into a huge unsigned value, so the single comparison below
        // rejects it along with those that are too large.
        auto slot = static_cast<std::size_t>(button.index);
        if (slot >= slots) continue;
        // When two buttons share an index, the later one replaces both label and proxy. A slot no
        // button claims keeps its default label and a null proxy.
        labels[slot] = button.label;
        proxies[slot] = XUAndroidJavaCallback::ProxyCallback(button.clickCallback, -1.0f);
    }
    Bridge::CallStatic(METHOD_SHOW_POPUP, {title, message, isCancelable, std::move(labels), proxies[0], proxies[1],
                                           proxies[2], isBoldAcceptButton});
}

bool XUActivity::IsReferrerInfoValid() { return Bridge::CallStatic<bool>(METHOD_IS_REFERRER_INFO_VALID); }

std::string XUActivity::ReferrerScheme() { return Bridge::CallStatic<std::string>(METHOD_GET_REFERRER_SCHEME); }

std::string XUActivity::ReferrerInfo() { return Bridge::CallStatic<std::string>(METHOD_GET_REFERRER_INFO); }

std::string XUActivity::ReferrerString() { return Bridge::CallStatic<std::string>(METHOD_GET_REFERRER_STRING); }

void XUActivity::ProcessReferrer() { Bridge::CallStatic(METHOD_PROCESS_REFERRER); }

void XUActivity::ResetForTests() {
    // Emptying the list also makes the next Subscribe register with Java again.
    OnChangeVisibleState().callbackChangeVisibleState.Clear();
    Bridge::ResetForTests();
}
