// The geo answer is outside input: only a readable 200 counts as an answer, and only SUCCESS with an address
// stores a code. The request's continuation may run anywhere, so it hands its result to the scheduler.
#include "platform/device/GeoService.h"

#include <exception>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "framework/IStatisticsManager.h"
#include "framework/ioc/ServiceProviderExtension.h"
#include "platform/bridge/XUMainThreadDelivery.h"
#include "platform/device/DeviceServicesSettings.h"
#include "platform/device/EngineCancellationTokenSource.h"
#include "platform/device/PlaceResponse.h"
#include "platform/device/ReachabilityHandler.h"
#include "telemetry/http/EngineHttpClient.h"
#include "telemetry/http/HttpExtensions.h"

namespace Modules::General {

using ServicesInitialization::InitializationStatus;

// Finds the player's country code with one HTTP request and stores it with the statistics manager.
// The queue's entry point fetches that manager and calls Initialize, which settles the cases
// needing no request on the spot. Otherwise the request's continuation posts its outcome to the
// main thread, where HandleAnswer judges the reply. The resulting boolean goes to the completion
// callback, and the entry point turns it into success or a Warning.
std::string GeoService::Endpoint() {
    const std::string& host = DeviceServicesSettings::Instance()->GeoHost;
    return host.empty() ? std::string() : host + EndpointPath;
}

std::string GeoService::AuthKey() { return DeviceServicesSettings::Instance()->AuthKey; }

void GeoService::Initialize(std::shared_ptr<IStatisticsManager> statisticsManager,
                            std::function<void(bool)> onComplete) {
    // Wraps the callback so that the paths below need not test for an empty one.
    auto complete = [onComplete](bool result) {
        if (onComplete) onComplete(result);
    };
    if (!statisticsManager) return complete(false);
    // Tested before the network, so a known code completes true even when the device is offline.
    if (!statisticsManager->CountryCode().empty()) return complete(true);
    try {
        if (ReachabilityHandler::Instance()->networkStatus() == NetworkStatus::NotReachable) return complete(false);
    } catch (const std::exception& error) {
        // A status that cannot be read is treated like no network: the lookup ends with false and
        // the exception does not reach the queue.
        Engine::Debug::LogError(std::string("[GeoService] No network status: ") + error.what());
        return complete(false);
    }
    const std::string endpoint = Endpoint();
    if (endpoint.empty()) {
        Engine::Debug::LogWarning("[GeoService] DeviceServicesSettings.GeoHost is empty; no country lookup");
        return complete(false);
    }
    auto client = std::make_shared<Http::EngineHttpClient>(endpoint);
    auto request = Http::HttpRequestExtensions::SetHeader(client->Get(GeoUrl), "Authorization", AuthKey());
    auto cancellation = std::make_shared<EngineCancellationTokenSource>();
    // The continuation's captures keep the request, the manager and the cancellation source alive
    // until the answer arrives.
    request->SendAsync(cancellation->Token())
        .ContinueWith([this, request, statisticsManager, cancellation,
                       complete](Core::Task<std::shared_ptr<Http::IHttpGetResponse>> sent) mutable {
            // The service pointer serves only as the delivery's target here; the step itself uses
            // its own captures and the static HandleAnswer.
            XUMainThreadDelivery::CallWithDelay(
                this,
                [sent, statisticsManager, cancellation, complete]() mutable {
                    bool result = false;
                    // Result is read only after success and Exception only after a fault; what
                    // remains is a cancelled task.
                    if (sent.IsCompletedSuccessfully()) {
                        result = HandleAnswer(*statisticsManager, sent.Result().get());
                    } else {
                        Engine::Debug::LogWarning(
                            "[GeoService] The country lookup failed: " +
                            (sent.IsFaulted() ? Core::DescribeException(sent.Exception()) : std::string("cancelled")));
                    }
                    cancellation.reset();
                    complete(result);
                },
                0.0f, false);
        });
}

bool GeoService::HandleAnswer(IStatisticsManager& statisticsManager, const Http::IHttpGetResponse* response) {
    // A null response counts as code 0 and leaves with the other non-200 answers, so the pointer
    // can be used freely after the check.
    const int code = response ? response->ResponseCode() : 0;
    if (code != 200) {
        Engine::Debug::LogWarning("[GeoService] No country: the geo server answered " + std::to_string(code));
        return false;
    }
    // A missing body is read as empty text, which leaves the decision to the parser.
    std::optional<PlaceResponse> answer = PlaceResponse::Read(response->Body().value_or(""));
    if (!answer) {
        Engine::Debug::LogWarning("[GeoService] No country: the geo answer is not the place record");
        return false;
    }
    // Any other status is still an answer from the server, so true does not promise that a country
    // code was stored.
    if (answer->status != PlaceResponse::Status::SUCCESS) return true;
    if (!answer->place || !answer->place->address) {
        Engine::Debug::LogWarning("[GeoService] No country: a SUCCESS answer without place.address");
        return false;
    }
    // An address without a code also completes true and leaves the manager unchanged.
    if (answer->place->address->country_code) statisticsManager.SetCountryCode(*answer->place->address->country_code);
    return true;
}

void GeoService::InitializeService(std::shared_ptr<Ioc::IServiceContainer> container,
                                   CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) {
    // A null container and a container without the manager end the same way, as Failed; only a
    // lookup that ran and gave false is a Warning.
    auto statisticsManager =
        container ? Ioc::ServiceProviderExtension::GetService<IStatisticsManager>(*container) : nullptr;
    if (!statisticsManager) {
        if (onErrorCallback) onErrorCallback(this, InitializationStatus::Failed);
        return;
    }
    Initialize(statisticsManager, [this, onCompleteCallback, onErrorCallback](bool found) {
        if (found) {
            if (onCompleteCallback) onCompleteCallback();
        } else if (onErrorCallback) {
            onErrorCallback(this, InitializationStatus::Warning);
        }
    });
}

}  // namespace Modules::General
