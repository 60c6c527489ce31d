// The framework's door to the platform's native system dialogs.
#include "framework/SystemPopupService.h"

#include "platform/bridge/XUSystemPopupManager.h"

namespace Modules::General {

// Forwards each request to the static functions of the native popup manager and keeps no state of
// its own. Startup initialises that manager and then reports completion within the same call,
// without using the container or the error callback. An exception from the initialisation would
// leave this method before completion is reported.
void SystemPopupService::InitializeService(std::shared_ptr<Ioc::IServiceContainer> /*container*/,
                                           CompleteCallback onCompleteCallback, ErrorCallback /*onErrorCallback*/) {
    XUSystemPopupManager::Initialize();
    // Comes after Initialize so that a completion handler may show a popup at once. The test is
    // needed because calling an empty std::function throws.
    if (onCompleteCallback) onCompleteCallback();
}

void SystemPopupService::ShowPopupWithoutButtons(const std::string& title, const std::string& message) {
    XUSystemPopupManager::ShowPopupWithoutButtons(title, message);
}
void SystemPopupService::HidePopupWithoutButtons() { XUSystemPopupManager::HidePopupWithoutButtons(); }
void SystemPopupService::ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                                   Callback callback) {
    // The callback arrives by value, so it is moved on rather than copied.
    XUSystemPopupManager::ShowPopUp(title, message, buttonTitle, std::move(callback));
}
void SystemPopupService::ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                                 const std::string& firstButtonTitle,
                                                 const std::string& secondButtonTitle, Callback firstButtonCallback,
                                                 Callback secondButtonCallback, bool isVerticalLayout) {
    // Titles and callbacks are passed in matching order, first with first and second with second.
    // The closing false is fixed here, so callers of the service cannot choose it.
    XUSystemPopupManager::ShowPopUpWithTwoButtons(title, message, firstButtonTitle, secondButtonTitle,
                                                  std::move(firstButtonCallback), std::move(secondButtonCallback),
                                                  isVerticalLayout, false);
}

}  // namespace Modules::General
