// The initialised flag and the callback table; the table has a lock because its two entry points may be
// called from the Java thread and the main thread.
#include "platform/bridge/XUSystemPopupManager.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "core/errors/Exception.h"
#include "core/random/Guid.h"
#include "framework/helpers/CustomDebug.h"
#include "platform/bridge/XUActivity.h"

namespace {

// Guards the popup calls with an initialised flag and passes the button-less dialog on to
// XUActivity, while the calls with buttons stop after that check. Beside them stands a one-shot
// callback table: CheckCallback stores a delegate under a new id, and PopUpManagerCallback takes
// it out again and runs it. Those two share only the table and do not look at the flag.
std::atomic<bool> isInitialized{false};

std::mutex sendersMutex;
std::map<std::string, XUSystemPopupManager::Callback> sendersCallback;

// Taken by value so the text can be moved out rather than copied. Each missing text logs its own
// warning: a popup with neither title nor message logs two.
std::string OrEmpty(std::optional<std::string> text) {
    if (text) return std::move(*text);
    Modules::General::CustomDebug::LogWarning("Provided value is null");
    return "";
}

}  // namespace

void XUSystemPopupManager::Initialize() { isInitialized.store(true); }

bool XUSystemPopupManager::IsInitialized() { return isInitialized.load(); }

void XUSystemPopupManager::CheckInitialized() {
    if (!isInitialized.load()) throw Core::InvalidOperationException(NoSystemPopupManagerText);
}

void XUSystemPopupManager::ShowPopupWithoutButtons(std::optional<std::string> title,
                                                   std::optional<std::string> message) {
    // Checked before the texts are converted, so a call made too early throws without logging a
    // warning about them.
    CheckInitialized();
    std::string shownTitle = OrEmpty(std::move(title));
    std::string shownMessage = OrEmpty(std::move(message));
    XUActivity::ShowPopup(shownTitle, shownMessage, false, {}, false);
}

void XUSystemPopupManager::HidePopupWithoutButtons() { CheckInitialized(); }

void XUSystemPopupManager::ShowPopUp(const std::string&, const std::string&, const std::string&, Callback) {
    CheckInitialized();
}

void XUSystemPopupManager::ShowPopUpWithTwoButtons(const std::string&, const std::string&, const std::string&,
                                                   const std::string&, Callback, Callback, bool, bool) {
    CheckInitialized();
}

void XUSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    if (callbackName.empty()) return;
    Callback callback;
    {
        std::lock_guard<std::mutex> lock(sendersMutex);
        auto it = sendersCallback.find(callbackName);
        if (it == sendersCallback.end()) return;
        // Copied before the erase, which destroys the map entry that the iterator points to.
        callback = it->second;
        sendersCallback.erase(it);
    }
    // Run outside the lock, and after the entry is gone, so the callback may show another popup.
    if (callback) callback();
}

std::string XUSystemPopupManager::CheckCallback(Callback callback) {
    if (!callback) return "";
    std::string id = Core::Guid::NewGuid().ToString();
    // std::mutex is not recursive, so a callback that came here while PopUpManagerCallback still
    // held the lock would block on its own thread.
    std::lock_guard<std::mutex> lock(sendersMutex);
    sendersCallback[id] = std::move(callback);
    return id;
}

std::size_t XUSystemPopupManager::StoredCallbackCount() {
    std::lock_guard<std::mutex> lock(sendersMutex);
    return sendersCallback.size();
}

void XUSystemPopupManager::ResetForTests() {
    isInitialized.store(false);
    std::lock_guard<std::mutex> lock(sendersMutex);
    sendersCallback.clear();
}
