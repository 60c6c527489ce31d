// The service's start, its handling of server configurations and the posting of its three events.
#include "ads/crosspromo/CrossPromoService.h"

#include <algorithm>

#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/sources/InGameVideoAdSource.h"
#include "ads/crosspromo/sources/InterstitialAdSource.h"
#include "core/enums/EnumNames.h"
#include "core/errors/Exception.h"
#include "core/tasks/SynchronizationContext.h"
#include "core/text/Format.h"
#include "engine/loop/Application.h"
#include "framework/ioc/Services.h"
#include "telemetry/http/TaskExtensions.h"

namespace CrossPromo {

namespace {

// Runs cross-promotion from start to disconnect. Initialize builds the client, the content
// provider and one director per ad source, then connects. Configurations pushed by the client or
// fetched by ReloadWaterfall go to the sources whose types they list, and those sources' loading
// cycles are started. Availability questions and shows are routed to the source of the requested
// type. The Raise methods post the service's events to the shared synchronization context, and the
// deferred callbacks hold weak pointers, so a late one does nothing once the service is gone.
std::shared_ptr<CrossPromoService>& Cached() {
    static std::shared_ptr<CrossPromoService> instance;
    return instance;
}

bool Carries(const ApiClient::IAdSourcesConfigurationContext& configuration, AdType type) {
    const auto& types = configuration.AffectedAdTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::shared_ptr<CrossPromoService> CrossPromoService::Instance() {
    auto& cached = Cached();
    if (cached) return cached;
    // A registered service wins over a new one. Whichever is found first stays cached, so a later
    // registration has no effect until ResetForTests.
    cached = Modules::General::Services::GetService<CrossPromoService>();
    if (!cached) cached = std::make_shared<CrossPromoService>();
    return cached;
}

void CrossPromoService::ResetForTests() { Cached().reset(); }

void CrossPromoService::Initialize(ICrossPromoSettings& settings,
                                   std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo> newGameData,
                                   std::shared_ptr<ICrossPromoAbTestData> newAbTestData) {
    // The client doubles as the started flag. It is set only after the null checks on the data, so
    // a start that threw there can be tried again.
    if (apiClient) {
        CrossPromoDebug::Log("Cross-promo service is already initialized.");
        return;
    }
    cancellationTokenSource = std::make_unique<EngineCancellationTokenSource>();
    gameData = std::move(newGameData);
    if (!gameData) {
        throw Core::NullReferenceException(
            "Failed to initialize cross-promo service due to IAdvertisingNecessaryInfo is null.");
    }
    abTestData = std::move(newAbTestData);
    if (!abTestData) {
        throw Core::NullReferenceException(
            "Failed to initialize cross-promo service due to ICrossPromoAbTestData is null.");
    }
    apiClient = settings.CreateApiClient();
    if (!apiClient)
        throw Core::NullReferenceException("Failed to initialize cross-promo service due ApiClient is null.");

    contentProvider = std::make_shared<Content::ContentProvider>(GetCachePath(), apiClient);
    if (!contentProvider->IsReady()) {
        CrossPromoDebug::Log("Content provider is not ready.");
        // The client stays set but no directors exist, so IsAdAvailable answers false and ShowAd
        // reports NotSupported.
        return;
    }
    // A strong pointer in the handlers would let the client, which this service owns, keep the
    // service alive in a cycle.
    std::weak_ptr<CrossPromoService> weak = weak_from_this();
    configurationToken = apiClient->AdSourcesConfigurationReceived().Subscribe(
        [weak](ApiClient::IApiClient::ConfigurationPtr configuration) {
            if (auto self = weak.lock()) self->OnAdSourcesConfigurationReceived(configuration);
        });
    disconnectingToken = apiClient->Disconnecting().Subscribe([weak](ApiClient::IApiClient&) {
        if (auto self = weak.lock()) self->OnDisconnecting();
    });
    adSourceDirectors.push_back(
        std::make_shared<Sources::AdSourceDirector>(std::make_shared<Sources::InterstitialAdSource>()));
    adSourceDirectors.push_back(
        std::make_shared<Sources::AdSourceDirector>(std::make_shared<Sources::InGameVideoAdSource>()));
    // Last on purpose: a configuration that arrives while connecting needs the handlers subscribed
    // and the directors in place, or it would be lost.
    apiClient->Connect();
}

bool CrossPromoService::IsAdAvailable(AdType type) const {
    auto source = GetAdSource(type);
    return source && source->IsAdAvailable();
}

void CrossPromoService::ShowAd(AdType type, const std::string& placement, ShowCallback callback) {
    auto source = GetAdSource(type);
    if (source) {
        source->ShowAd(placement, std::move(callback));
    } else if (callback) {
        // Also the answer before Initialize, when the list is empty. It is given inside the call,
        // and without a callback the request ends silently.
        callback(AdImpressionResult(AdImpressionStatus::NotSupported, placement));
    }
}

void CrossPromoService::ShowAd(AdType type, ShowCallback callback) {
    // The type's name serves as the placement, so AdType::InGameVideo shows at "InGameVideo".
    ShowAd(type, Core::EnumName(type), std::move(callback));
}

std::shared_ptr<Sources::IAdSource> CrossPromoService::GetAdSource(AdType type) const {
    auto director = GetAdSourceDirector(type);
    return director ? director->AdSource() : nullptr;
}

std::shared_ptr<Sources::AdSourceDirector> CrossPromoService::GetAdSourceDirector(AdType type) const {
    for (const auto& director : adSourceDirectors) {
        if (director->AdSource()->AdType() == type) return director;
    }
    return nullptr;
}

std::shared_ptr<Sources::AdSourceDirector> CrossPromoService::GetAdSourceDirector(const std::string& identifier) const {
    for (const auto& director : adSourceDirectors) {
        // Case is ignored on both sides: "Video" finds a source identified as "VIDEO".
        if (Lower(director->AdSource()->Identifier()) == Lower(identifier)) return director;
    }
    return nullptr;
}

void CrossPromoService::OnAdSourcesConfigurationReceived(const ApiClient::IApiClient::ConfigurationPtr& configuration) {
    CrossPromoDebug::Log("[CrossPromoService] Ad sources configuration data received.");
    if (!configuration) return;
    for (AdType type : configuration->AffectedAdTypes()) {
        auto director = GetAdSourceDirector(type);
        if (!director) {
            CrossPromoDebug::Log(Core::Format("Missing ad source with type '{0}'", Core::EnumName(type)));
            // An unknown type is skipped, and the remaining types are still served.
            continue;
        }
        CrossPromoDebug::Log(
            Core::Format("[CrossPromoService] Received data for ad source of type: {0}", Core::EnumName(type)));
        // Configured before the cycle starts, so that loading works from the new data.
        director->AdSource()->Configure(*configuration);
        director->StartLoadingCycle(contentProvider);
    }
}

void CrossPromoService::ReloadWaterfall() {
    if (!apiClient || !cancellationTokenSource) return;
    // The token ties the request to the connection's life, since OnDisconnecting cancels its
    // source.
    auto request = apiClient->GetAdSourcesConfigurationAsync(cancellationTokenSource->Token());
    CrossPromoDebug::Log(CrossPromoDebug::Tags::CrossPromoService, "ReloadWaterfall.");
    std::weak_ptr<CrossPromoService> weak = weak_from_this();
    request.ContinueWith(
        [weak](Core::Task<ApiClient::IApiClient::ConfigurationPtr> answered) {
            auto self = weak.lock();
            // A failed, cancelled or empty answer leaves the sources as they were. Success is
            // tested before the result is read.
            if (!self || !answered.IsCompletedSuccessfully() || !answered.Result()) return;
            self->RefreshSources(*answered.Result());
        },
        &Modules::Http::TaskExtensions::GetSynchronizationContext());
}

void CrossPromoService::RefreshSources(const ApiClient::IAdSourcesConfigurationContext& configuration) {
    // Walks the sources, not the listed types, so a type listed twice refreshes its source once,
    // whereas OnAdSourcesConfigurationReceived would configure it twice.
    for (const auto& director : adSourceDirectors) {
        if (!Carries(configuration, director->AdSource()->AdType())) continue;
        director->AdSource()->Refresh(configuration);
        director->StartLoadingCycle(contentProvider);
    }
}

void CrossPromoService::OnDisconnecting() {
    CrossPromoDebug::Log("[CrossPromoService] Disconnecting.");
    // The provider is never null here, because the disconnecting handler is subscribed only after
    // it was created and found ready.
    contentProvider->SaveContext(true);
    cancellationTokenSource->Cancel();
    for (const auto& director : adSourceDirectors) director->ShutdownLoadingCycle();
}

void CrossPromoService::RaiseAdAvailableEvent(AdType type) {
    std::weak_ptr<CrossPromoService> weak = weak_from_this();
    Modules::Http::TaskExtensions::GetSynchronizationContext().Post([weak, type] {
        if (auto self = weak.lock()) self->AdAvailable.Raise(type);
    });
}

void CrossPromoService::RaiseAdStartedEvent(AdType type) {
    std::weak_ptr<CrossPromoService> weak = weak_from_this();
    Modules::Http::TaskExtensions::GetSynchronizationContext().Post([weak, type] {
        if (auto self = weak.lock()) self->AdStarted.Raise(type);
    });
}

void CrossPromoService::RaiseAdClosedEvent(AdType type, const AdImpressionResult& result) {
    std::weak_ptr<CrossPromoService> weak = weak_from_this();
    // The result is captured by copy, as the caller's reference may be dead by the time the posted
    // call runs.
    Modules::Http::TaskExtensions::GetSynchronizationContext().Post([weak, type, result] {
        if (auto self = weak.lock()) self->AdClosed.Raise(type, result);
    });
}

std::string CrossPromoService::GetCachePath() {
    return Engine::Application::persistentDataPath() + "/" + CacheFolderName;
}

void CrossPromoService::Connect() {
    if (apiClient) apiClient->Connect();
}

void CrossPromoService::Disconnect() {
    if (apiClient) apiClient->Disconnect();
}

ApiClient::ConnectionStatus CrossPromoService::ConnectionStatus() const {
    // Without a client the state reads as Disconnected, so callers can ask before Initialize.
    return apiClient ? apiClient->Status() : ApiClient::ConnectionStatus::Disconnected;
}

}  // namespace CrossPromo
