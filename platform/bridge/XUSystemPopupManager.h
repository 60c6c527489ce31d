// Native system dialogs for the framework's system-popup service; on Android only the button-less one shows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/events/Delegate.h"

class XUSystemPopupManager {
public:
    XUSystemPopupManager() = delete;

    using Callback = Core::Delegate<void()>;

    static constexpr const char* NoSystemPopupManagerText = "XUSystemPopupManager: You need to Initialize() it first!";

    // Sets the initialised flag; calling again changes nothing.
    static void Initialize();
    static bool IsInitialized();

    // Every member below but PopUpManagerCallback and CheckCallback throws
    // Core::InvalidOperationException(NoSystemPopupManagerText) until Initialize has run, and then shows nothing.

    // A dialog with title and message, not cancelable, without buttons; returns at once and nothing hides it.
    // A missing text becomes "" with the debug warning "Provided value is null".
    static void ShowPopupWithoutButtons(std::optional<std::string> title, std::optional<std::string> message);
    // No effect on this platform: the button-less dialog stays.
    static void HidePopupWithoutButtons();
    // No effect on this platform; the callbacks are never called.
    static void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                          Callback callback);
    static void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                        const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                        Callback firstButtonCallback, Callback secondButtonCallback,
                                        bool isVerticalLayout, bool isSecondButtonBold);

    // Entry point for native code (none registers it here): a stored name runs its callback once and forgets
    // it; an empty or unknown name does nothing.
    static void PopUpManagerCallback(const std::string& callbackName);
    // "" for an empty callback; otherwise a new GUID in its 36-character form, under which the callback is
    // kept for PopUpManagerCallback.
    static std::string CheckCallback(Callback callback);
    static std::size_t StoredCallbackCount();

    static void ResetForTests();

private:
    static void CheckInitialized();
};
