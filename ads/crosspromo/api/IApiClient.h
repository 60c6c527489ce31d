// The cross-promotion server as the module sees it: a connection that delivers the promotion configuration once,
// and creative downloads over it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/crosspromo/ConnectionStatus.h"
#include "ads/crosspromo/api/AdSourcesConfiguration.h"
#include "core/events/Event.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "telemetry/http/DownloadFileRequest.h"

namespace CrossPromo::ApiClient {

// Separates the users of the promotion server from the way it is reached. Connect and Disconnect
// return no result; progress shows in Status and the events, and the configuration arrives through
// its own event. Downloads are the one call that needs the connection to be ready first.
class IApiClient {
public:
    using ConfigurationPtr = std::shared_ptr<IAdSourcesConfigurationContext>;

    virtual ~IApiClient() = default;

    virtual Core::Event<ConfigurationPtr>& AdSourcesConfigurationReceived() = 0;
    virtual Core::Event<IApiClient&>& Connected() = 0;
    virtual Core::Event<IApiClient&>& Connecting() = 0;
    virtual Core::Event<IApiClient&>& Disconnected() = 0;
    virtual Core::Event<IApiClient&>& Disconnecting() = 0;

    virtual ConnectionStatus Status() const = 0;
    // Derived from Status, so implementations have no second state to keep in step.
    bool IsReady() const { return Status() == ConnectionStatus::Connected; }

    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual Core::Task<Modules::Http::DownloadFileResponse> DownloadFileAsync(const std::string& url,
                                                                              const std::string& path,
                                                                              std::optional<std::string> eTag,
                                                                              Core::CancellationToken token) = 0;
    // One attempt only. BaseApiClient calls it in its retry loop, where null or an exception leads
    // to another try after a wait.
    virtual Core::Task<ConfigurationPtr> GetAdSourcesConfigurationAsync(Core::CancellationToken token) = 0;
};

}  // namespace CrossPromo::ApiClient
