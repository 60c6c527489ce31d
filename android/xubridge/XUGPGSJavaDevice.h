// What the three Play Games classes of the library share as one device: the order in which any of them was
// called, and the replies they send back to native callbacks on the Java library thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "android/java/JavaValue.h"

namespace Android::XUBridge {

class XUGPGSJavaDevice {
public:
    // Forgets the journal and any held replies; replies are sent at once again.
    static void Reset();

    // The method names of every call made to XUSocialGPGS, XULocalUserGPGS or XUSavedGamesGPGS, in order.
    static std::vector<std::string> Journal();
    static void ClearJournal();

    // While held, replies wait here instead of being posted; AnswerHeld() sends them in order on the Java
    // library thread and waits until they (and anything they caused) ran, giving how many were sent.
    static void HoldReplies(bool hold);
    static std::size_t HeldReplies();
    static std::size_t AnswerHeld();
    // Waits until every reply sent so far has run. Not on the Java library thread.
    static void WaitForReplies();

    // For the classes: a call to note, and a reply to a callback proxy. The reply calls OnCallback with the
    // arguments; a null proxy is no reply. before, when given, runs on the Java thread just before the call
    // (the Java side changing its state as the answer arrives).
    static void Record(const std::string& method);
    static void Reply(std::shared_ptr<JavaObject> callback, JavaArgs args, std::function<void()> before = {});
};

}  // namespace Android::XUBridge
