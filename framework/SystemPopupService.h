// The framework's door to the platform's native system dialogs; popups work once the service has started.
#pragma once

#include "framework/initialization/IInitializableService.h"
#include "platform/bridge/ISystemPopupService.h"

namespace Modules::General {

class SystemPopupService : public Abstraction::ISystemPopupService, public InitializationQueue::IInitializableService {
public:
    // Initialises the native manager and completes; never reports an error.
    void InitializeService(std::shared_ptr<Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

    // Before InitializeService these fail in the native manager (InvalidOperationException).
    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override;
    void HidePopupWithoutButtons() override;
    void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                   Callback callback) override;
    void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                 const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                 Callback firstButtonCallback, Callback secondButtonCallback,
                                 bool isVerticalLayout) override;
};

BREWDOCK_CLASS(SystemPopupService, "Modules.General", "SystemPopupService") {
    type.Implements<Abstraction::ISystemPopupService>()

        .Constructor<>();
}

}  // namespace Modules::General
