// The country gate of the start-up.
#include "framework/RemoteAvailabilityService.h"

#include "framework/helpers/CustomDebug.h"
#include "framework/ioc/ServiceProviderExtension.h"
#include "framework/ioc/Services.h"
#include "platform/bridge/ISystemPopupService.h"
#include "telemetry/abtest/IAbTestService.h"
#include "telemetry/abtest/RemoteAvailabilityAbTestData.h"

namespace Modules::General {

// Looks up the A/B service in the container and reads its availability data, then ends in exactly
// one of two ways: a refusal with popup, error log and Failed status, or completion. A null
// container counts as having no A/B service.
void RemoteAvailabilityService::InitializeService(std::shared_ptr<Ioc::IServiceContainer> container,
                                                  CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) {
    auto abTestService =
        container ? Ioc::ServiceProviderExtension::GetService<Abstraction::IAbTestService>(*container) : nullptr;
    if (abTestService) {
        auto data = abTestService->GetTestData<Abstraction::RemoteAvailabilityAbTestData>();
        // Null data does not block the start; only an explicit false does.
        if (data && !data->IsApplicationEnabled) {
            if (auto popups = Services::SystemPopupService()) popups->ShowPopupWithoutButtons(PopupTitle, PopupMessage);
            CustomDebug::LogError("Application is not allowed to run");
            if (onErrorCallback) onErrorCallback(this, ServicesInitialization::InitializationStatus::Failed);
            // Leaves before the completion callback, so a refused start never reports both
            // outcomes.
            return;
        }
    }
    CustomDebug::Log("Application is allowed to run");
    if (onCompleteCallback) onCompleteCallback();
}

}  // namespace Modules::General
