// The library's activity class com.xubridge.XUActivity.XUActivity: visibility reports, dialogs, toasts, the
// update flag and the install referrer, plus the driver tests use to act as the device.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/java/JavaValue.h"

namespace Android::XUBridge {

// One dialog as XUActivityShowPopup received it; button slots are positive, negative, neutral.
struct ShownPopup {
    std::optional<std::string> title;
    std::optional<std::string> message;
    bool isCancelable = false;
    JavaStringArray labels;
    std::array<std::shared_ptr<JavaObject>, 3> buttons;
    bool isBoldAcceptButton = false;
};

class XUActivityJava {
public:
    static constexpr const char* ClassName = "com.xubridge.XUActivity.XUActivity";

    // Loads the class with fresh state: no visibility callback, no dialogs, no toasts, no update, no referrer.
    static void Define();

    // What the class has been told.
    static std::shared_ptr<JavaObject> VisibilityCallback();  // the last one set, or nullptr
    static int VisibilityCallbackRegistrations();
    static std::vector<ShownPopup> Popups();
    static std::vector<std::optional<std::string>> Toasts();
    static std::optional<bool> DebugEnabled();  // nullopt until set
    static int ProcessReferrerCalls();

    // What the class answers.
    static void SetNeedToUpdate(bool value);
    static void SetReferrer(bool isValid, std::optional<std::string> scheme, std::optional<std::string> info,
                            std::optional<std::string> text);

    // The device: each posts the Java library's callback to the Java library thread and waits until it ran. An
    // exception from the callback is logged there (JavaLibraryThread), never thrown here.
    // The activity became visible (true) or hidden (false); false when no callback is set.
    static bool ReportVisibility(bool isVisible);
    // The player clicked slot 0, 1 or 2 of the dialog shown popupIndex-th; false when that dialog or button
    // does not exist.
    static bool ClickButton(std::size_t popupIndex, std::size_t slot);
};

}  // namespace Android::XUBridge
