// The connection cycle of a cross-promotion client: request the configuration until one arrives, then serve
// creative downloads one at a time until disconnected.
#pragma once

#include <memory>
#include <string>

#include "ads/crosspromo/EngineCancellationTokenSource.h"
#include "ads/crosspromo/api/IApiClient.h"
#include "telemetry/http/DownloadingQueue.h"
#include "telemetry/http/EngineHttpClient.h"

namespace CrossPromo::ApiClient {

// Main thread only. Made with std::make_shared; a running connect cycle keeps its client alive until it ends.
class BaseApiClient : public IApiClient, public std::enable_shared_from_this<BaseApiClient> {
public:
    Core::Event<ConfigurationPtr>& AdSourcesConfigurationReceived() override { return adSourcesConfigurationReceived; }
    Core::Event<IApiClient&>& Connected() override { return connected; }
    Core::Event<IApiClient&>& Connecting() override { return connecting; }
    Core::Event<IApiClient&>& Disconnected() override { return disconnected; }
    Core::Event<IApiClient&>& Disconnecting() override { return disconnecting; }

    ConnectionStatus Status() const override { return status; }

    // Nothing while connecting or connected; InvalidOperationException "Cannot perform connect while
    // disconnecting." while disconnecting.
    void Connect() override;
    // Cancels the cycle; Disconnected follows at once without a running cycle, else when the cycle has ended.
    void Disconnect() override;
    // InvalidOperationException "Connection is not ready." unless connected. The URL is used as given.
    Core::Task<Modules::Http::DownloadFileResponse> DownloadFileAsync(const std::string& url, const std::string& path,
                                                                      std::optional<std::string> eTag,
                                                                      Core::CancellationToken token) override;

    std::string GetCountryCode() const { return "US"; }

    // The wait after a failed request of the configuration, from the one before it: doubling up to a minute.
    static int NextRetryDelay(int delayMilliseconds);
    static constexpr int FirstRetryDelayMilliseconds = 1000;
    static constexpr int MaxRetryDelayMilliseconds = 60000;

protected:
    // Credentials go into the API client's Basic authorization only when both are given.
    BaseApiClient(const std::string& endpoint, const std::string& appId, const std::string& secretKey);

    std::shared_ptr<Modules::Http::EngineHttpClient> WaterfallHttpClient;

private:
    Core::Task<void> ConnectAsync(Core::CancellationToken token);
    Core::Task<ConfigurationPtr> RequestConfigurationAsync(Core::CancellationToken token);
    void OnCycleEnded(const Core::Task<void>& task, int cycle);
    void MoveTo(ConnectionStatus next, Core::Event<IApiClient&>& event);

    Core::Event<ConfigurationPtr> adSourcesConfigurationReceived;
    Core::Event<IApiClient&> connected;
    Core::Event<IApiClient&> connecting;
    Core::Event<IApiClient&> disconnected;
    Core::Event<IApiClient&> disconnecting;
    ConnectionStatus status = ConnectionStatus::Disconnected;

    std::shared_ptr<Modules::Http::DownloadingQueue> downloadingQueue;
    std::unique_ptr<EngineCancellationTokenSource> mainCycleCancellationTokenSource;
    Core::Task<void> mainCycleTask;
    int cycle = 0;  // tells a finished earlier cycle's continuation from the current one's
};

}  // namespace CrossPromo::ApiClient
