// Swipe history of the native side: empty on this platform.
#pragma once

#include <string>

class XUSwipeHandlerManager {
public:
    XUSwipeHandlerManager() = delete;
    static void Update() {}
    static std::string PopHistory() { return ""; }
};
