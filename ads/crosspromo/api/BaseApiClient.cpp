// The connect cycle, its retry loop and the state moves of the cross-promotion client.
#include "ads/crosspromo/api/BaseApiClient.h"

#include <algorithm>
#include <exception>
#include <span>

#include "ads/crosspromo/CrossPromoDebug.h"
#include "core/errors/Exception.h"
#include "core/tasks/Delay.h"
#include "core/tasks/SynchronizationContext.h"
#include "framework/storage/StandardBase64.h"
#include "telemetry/http/HttpExtensions.h"
#include "telemetry/http/TaskExtensions.h"

namespace CrossPromo::ApiClient {

// Runs the client through Connecting, Connected, Disconnecting and Disconnected. Connect starts
// one coroutine, which repeats the configuration request with growing waits, moves to Connected
// and hands the configuration out. A continuation of that coroutine cleans up when it fails or is
// cancelled. The cycle's cancellation token ties everything together: it stops the retry loop and
// the downloads alike, and each Connect makes a new one.
BaseApiClient::BaseApiClient(const std::string& endpoint, const std::string& appId, const std::string& secretKey)
    : WaterfallHttpClient(std::make_shared<Modules::Http::EngineHttpClient>(endpoint)) {
    if (!appId.empty() && !secretKey.empty()) {
        // Basic authorization splits at the first colon, so an app id must not contain one.
        // Downloads use the separate client below, which is not given these credentials.
        std::string credentials = appId + ":" + secretKey;
        auto bytes = std::span(reinterpret_cast<const uint8_t*>(credentials.data()), credentials.size());
        Modules::Http::HttpClientExtensions::SetBasicAuthorizationToken(
            WaterfallHttpClient, Modules::Quarrin::Io::StandardBase64::Encode(bytes));
    }
    downloadingQueue =
        std::make_shared<Modules::Http::DownloadingQueue>(std::make_shared<Modules::Http::EngineHttpClient>(""));
}

int BaseApiClient::NextRetryDelay(int delayMilliseconds) {
    // From 1000 the waits run 2000, 4000, 8000, 16000, 32000 and then 60000, as 64000 is over the
    // limit.
    return std::min(delayMilliseconds * 2, MaxRetryDelayMilliseconds);
}

void BaseApiClient::MoveTo(ConnectionStatus next, Core::Event<IApiClient&>& event) {
    // Set before the event is raised, so handlers that read Status() see the new state. A throwing
    // handler is logged and does not stop the caller's next steps.
    status = next;
    try {
        event.Raise(*this);
    } catch (...) {
        CrossPromoDebug::Log(CrossPromoDebug::Tags::ApiClient, std::current_exception());
    }
}

void BaseApiClient::Connect() {
    if (status == ConnectionStatus::Connecting || status == ConnectionStatus::Connected) return;
    if (status == ConnectionStatus::Disconnecting) {
        throw Core::InvalidOperationException("Cannot perform connect while disconnecting.");
    }
    MoveTo(ConnectionStatus::Connecting, connecting);
    mainCycleCancellationTokenSource = std::make_unique<EngineCancellationTokenSource>();
    // Numbers this cycle, so that a continuation arriving after a newer Connect can be recognised:
    // if cycle 1 reports when the counter is at 2, it is ignored.
    int thisCycle = ++cycle;
    mainCycleTask = ConnectAsync(mainCycleCancellationTokenSource->Token());
    // Weak, so that the pending continuation does not keep the client alive.
    std::weak_ptr<BaseApiClient> weak = weak_from_this();
    mainCycleTask.ContinueWith(
        [weak, thisCycle](Core::Task<void> task) {
            if (auto self = weak.lock()) self->OnCycleEnded(task, thisCycle);
        },
        Core::SynchronizationContext::Current());
}

void BaseApiClient::OnCycleEnded(const Core::Task<void>& task, int endedCycle) {
    // A successful cycle leaves the client connected, so there is nothing to undo.
    if (endedCycle != cycle || task.IsCompletedSuccessfully()) return;
    if (task.IsFaulted()) CrossPromoDebug::Log(CrossPromoDebug::Tags::ApiClient, task.Exception());
    // The cycle ended by itself, for example because raising the configuration event threw after
    // Connected. Both moves are then made here, and the cancel also reaches downloads linked to
    // this cycle.
    if (status == ConnectionStatus::Connecting || status == ConnectionStatus::Connected) {
        MoveTo(ConnectionStatus::Disconnecting, disconnecting);
        mainCycleCancellationTokenSource->Cancel();
    }
    if (status == ConnectionStatus::Disconnecting) MoveTo(ConnectionStatus::Disconnected, disconnected);
}

void BaseApiClient::Disconnect() {
    if (status == ConnectionStatus::Disconnected || status == ConnectionStatus::Disconnecting) return;
    MoveTo(ConnectionStatus::Disconnecting, disconnecting);
    if (mainCycleCancellationTokenSource) mainCycleCancellationTokenSource->Cancel();
    // With the cycle already over, no continuation is left to make the last move, so it is made
    // here.
    if (!mainCycleTask || mainCycleTask.IsCompleted()) MoveTo(ConnectionStatus::Disconnected, disconnected);
}

Core::Task<Modules::Http::DownloadFileResponse> BaseApiClient::DownloadFileAsync(const std::string& url,
                                                                                 const std::string& path,
                                                                                 std::optional<std::string> eTag,
                                                                                 Core::CancellationToken token) {
    // Connected is reached only from a cycle started by Connect, so the token source used below
    // exists.
    if (status != ConnectionStatus::Connected) throw Core::InvalidOperationException("Connection is not ready.");
    // The request holds the linked token; the linking source itself may go, its tokens stay valid.
    auto linked =
        Core::CancellationTokenSource::CreateLinkedTokenSource(mainCycleCancellationTokenSource->Token(), token);
    // The linked token ends the download on the caller's cancellation or on the end of the
    // connection, whichever comes first.
    auto request = std::make_shared<Modules::Http::DownloadFileRequest>(url, path, std::move(eTag), linked.Token());
    downloadingQueue->Enqueue(request);
    auto task = request->Task();
    // Keeps the link alive until the download ends, so a later cancellation still reaches it.
    auto link = std::make_shared<Core::CancellationTokenSource>(std::move(linked));
    task.ContinueWith([link] {});
    return task;
}

Core::Task<void> BaseApiClient::ConnectAsync(Core::CancellationToken token) {
    auto keepAlive = shared_from_this();
    downloadingQueue->SetExecutionCancellationToken(token);
    ConfigurationPtr configuration = co_await RequestConfigurationAsync(token);
    // Must come before the configuration is raised: a handler that starts a download at once would
    // otherwise get "Connection is not ready."
    MoveTo(ConnectionStatus::Connected, connected);
    adSourcesConfigurationReceived.Raise(configuration);
}

Core::Task<IApiClient::ConfigurationPtr> BaseApiClient::RequestConfigurationAsync(Core::CancellationToken token) {
    int delay = FirstRetryDelayMilliseconds;
    while (true) {
        // Waited for before each attempt, so time spent offline does not lengthen the retry delay.
        co_await Modules::Http::TaskExtensions::WaitForInternetReachableAsync(token);
        ConfigurationPtr configuration;
        try {
            configuration = co_await GetAdSourcesConfigurationAsync(token);
        } catch (const Core::OperationCanceledException&) {
            // Only this cycle's own cancellation ends the loop; a cancellation from elsewhere,
            // such as inside the request, counts as a failed attempt.
            if (token.IsCancellationRequested()) throw;
        } catch (...) {
            CrossPromoDebug::Log(CrossPromoDebug::Tags::ApiClient, std::current_exception());
        }
        if (configuration) co_return configuration;
        CrossPromoDebug::Log("Failed to get cross-promo promotion data.");
        // Placed after the handlers because co_await is not allowed inside a catch block.
        // Cancelling the token also ends this wait.
        co_await Core::Delay(delay, token);
        delay = NextRetryDelay(delay);
    }
}

}  // namespace CrossPromo::ApiClient
