// The program's facade over the library's activity class: visibility changes, dialogs, toasts, the update
// flag and the install referrer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/events/Delegate.h"
#include "core/events/Event.h"
#include "platform/bridge/XUAndroidButtonOnPopup.h"

// Static members only; it is also the type tag of XUAndroidJavaSingletone, so it binds
// com.xubridge.XUActivity.XUActivity. Nothing here takes a lock.
class XUActivity {
public:
    XUActivity() = delete;

    static constexpr const char* METHOD_DEBUG_ENABLE = "XUActivitySetDebugEnable";
    static constexpr const char* METHOD_CALLBACK_CHANGE_VISIBLE_STATE = "XUActivitySetCallbackChangeVisibleState";
    static constexpr const char* METHOD_SHOW_TOAST = "XUActivityShowToast";
    static constexpr const char* METHOD_SHOW_POPUP = "XUActivityShowPopup";
    static constexpr const char* METHOD_IS_NEED_TO_UPDATE = "XUActivityIsNeedToUpdate";
    static constexpr const char* METHOD_PROCESS_REFERRER = "XUActivityProcessReferrer";
    static constexpr const char* METHOD_IS_REFERRER_INFO_VALID = "XUActivityGetIsReferrerInfoValid";
    static constexpr const char* METHOD_GET_REFERRER_SCHEME = "XUActivityGetReferrerScheme";
    static constexpr const char* METHOD_GET_REFERRER_INFO = "XUActivityGetReferrerInfo";
    static constexpr const char* METHOD_GET_REFERRER_STRING = "XUActivityGetReferrerString";

    using VisibleStateHandler = Core::Delegate<void(bool isVisible)>;

    // The activity became visible (true) or hidden (false). Hidden reaches the handlers at once on the Java
    // library's thread; visible on the main thread at the scheduler's next tick, to the handlers present then.
    class ChangeVisibleStateEvent {
    public:
        // The first subscription while there is no handler registers a new Java callback with the activity
        // (a Java error then reaches the caller and the handler is not added).
        Core::SubscriptionToken Subscribe(VisibleStateHandler handler);
        // Removes the most recent subscription of an equal handler; the Java side keeps its callback.
        bool Unsubscribe(const VisibleStateHandler& handler);
        bool Unsubscribe(Core::SubscriptionToken token);
        std::size_t Count() const;

    private:
        friend class XUActivity;
        Core::Event<bool> callbackChangeVisibleState;
    };
    static ChangeVisibleStateEvent& OnChangeVisibleState();

    // True when the library judges that the store holds a newer build.
    static bool IsNeedUpdate();
    static void SetDebugEnable(bool value);
    static void ShowToast(const std::string& text);
    // A native dialog with up to three buttons, one per slot (a later button of the same slot replaces the
    // earlier one; no buttons gives a dialog without buttons). Clicks run on the Java library's thread.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          const std::vector<XUAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton);
    // The library's own values; a null String reads as "".
    static bool IsReferrerInfoValid();
    static std::string ReferrerScheme();
    static std::string ReferrerInfo();
    static std::string ReferrerString();
    static void ProcessReferrer();

    // Forgets the handlers and unbinds the Java class (the Java side is reset on its own).
    static void ResetForTests();

private:
    // The Java library calls this through the registered proxy, on its own thread.
    static void DispatchChangeVisibleState(bool isVisible);
};
