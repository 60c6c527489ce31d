// The native rate popup: never available on this platform.
#pragma once

class XURatePopupManager {
public:
    XURatePopupManager() = delete;
    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};
