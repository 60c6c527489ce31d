// The country lookup: asks the geo API once for the player's country code and stores it with the statistics.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/initialization/IInitializableService.h"
#include "platform/device/IGeoService.h"
#include "telemetry/http/IHttpResponse.h"

namespace Modules::General {

// Made with std::make_shared; main thread, apart from the request's continuation, which only schedules the
// main-thread step.
class GeoService final : public Abstraction::IGeoService,
                         public InitializationQueue::IInitializableService,
                         public std::enable_shared_from_this<GeoService> {
public:
    static constexpr const char* EndpointPath = "/api";
    static constexpr const char* GeoUrl = "/geo";

    // DeviceServicesSettings' GeoHost and EndpointPath; "" while the host is empty.
    static std::string Endpoint();
    // DeviceServicesSettings' AuthKey: the Authorization header's value, never logged.
    static std::string AuthKey();

    // A stored code completes true at once; no statistics manager or no network completes false at once; an empty host
    // logs it and completes false. Otherwise GET Endpoint + GeoUrl with the Authorization header; on the main thread,
    // at the scheduler's next tick: 200 with a readable answer completes true (and stores the code when the status is
    // SUCCESS); an answer that does not read, SUCCESS without an address, another code or a failed request completes
    // false.
    void Initialize(std::shared_ptr<IStatisticsManager> statisticsManager,
                    std::function<void(bool)> onComplete) override;

    // IStatisticsManager from the container; none reports Failed. A false lookup reports Warning, so the queue
    // goes on.
    void InitializeService(std::shared_ptr<Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

private:
    static bool HandleAnswer(IStatisticsManager& statisticsManager, const Http::IHttpGetResponse* response);
};

BREWDOCK_CLASS(GeoService, "Modules.General", "GeoService") {
    type.Implements<Abstraction::IGeoService>().Constructor<>();
}

}  // namespace Modules::General
