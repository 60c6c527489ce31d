// The country gate: stops the start-up when the remote configuration disables the application.
#pragma once

#include "framework/initialization/IInitializableService.h"

namespace Modules::General {

// Started by the queue but registered under no interface.
class RemoteAvailabilityService : public InitializationQueue::IInitializableService {
public:
    static constexpr const char* PopupTitle = "Error";
    static constexpr const char* PopupMessage = "Sorry, this game is unavailable in your country";

    // Without an A/B service, or with IsApplicationEnabled true, completes. Otherwise shows the button-less popup
    // (when the hub has a popup service) and reports Failed, so the start-up never finishes. An A/B service that
    // cannot give its RemoteAvailabilityAbTestData throws out of here.
    void InitializeService(std::shared_ptr<Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
};

BREWDOCK_CLASS(RemoteAvailabilityService, "Modules.General", "RemoteAvailabilityService") { type.Constructor<>(); }

}  // namespace Modules::General
