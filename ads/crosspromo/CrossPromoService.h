// The cross-promotion module's one process-wide object: it owns the server client, the creative cache and one
// director per ad source, hands each configuration to the sources, and reports ad available, started and closed
// on the main thread. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/IAdvertisingNecessaryInfo.h"
#include "ads/crosspromo/AdImpressionResult.h"
#include "ads/crosspromo/AdType.h"
#include "ads/crosspromo/EngineCancellationTokenSource.h"
#include "ads/crosspromo/ICrossPromoSettings.h"
#include "ads/crosspromo/abtest/ICrossPromoAbTestData.h"
#include "ads/crosspromo/api/IApiClient.h"
#include "ads/crosspromo/content/ContentProvider.h"
#include "ads/crosspromo/sources/AdSourceDirector.h"
#include "core/events/Event.h"
#include "core/types/TypeOf.h"

namespace CrossPromo {

class CrossPromoService : public std::enable_shared_from_this<CrossPromoService> {
public:
    using ShowCallback = Sources::IAdSource::ShowCallback;

    static constexpr const char* CacheFolderName = "xpromo-cache";

    // The cached instance; else the one registered in the service container under this class; else a new one.
    static std::shared_ptr<CrossPromoService> Instance();
    static void ResetForTests();

    // Once: a second call only logs. Null game data or A/B data, or a settings asset giving no client, is
    // NullReferenceException; a cache that cannot open leaves the service without sources.
    void Initialize(ICrossPromoSettings& settings,
                    std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo> gameData,
                    std::shared_ptr<ICrossPromoAbTestData> abTestData);
    bool IsInitialized() const { return static_cast<bool>(apiClient); }

    bool IsAdAvailable(AdType type) const;
    // Without a source of the format the callback gets NotSupported; the source answers Busy or NotAvailable.
    void ShowAd(AdType type, const std::string& placement, ShowCallback callback);
    void ShowAd(AdType type, ShowCallback callback);  // the format's name as the placement

    std::shared_ptr<Sources::IAdSource> GetAdSource(AdType type) const;
    std::shared_ptr<Sources::AdSourceDirector> GetAdSourceDirector(AdType type) const;
    std::shared_ptr<Sources::AdSourceDirector> GetAdSourceDirector(const std::string& identifier) const;

    // One request of a fresh configuration, no retry; the formats it carries refresh their queues and restart
    // their cycles when those have ended.
    void ReloadWaterfall();

    // Posted to the main thread, so handlers run after the raising code has returned.
    void RaiseAdAvailableEvent(AdType type);
    void RaiseAdStartedEvent(AdType type);
    void RaiseAdClosedEvent(AdType type, const AdImpressionResult& result);

    static std::string GetCachePath();
    void Connect();
    void Disconnect();
    ApiClient::ConnectionStatus ConnectionStatus() const;

    const std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo>& GameData() const { return gameData; }
    const std::shared_ptr<ICrossPromoAbTestData>& AbTestData() const { return abTestData; }
    const std::shared_ptr<Content::ContentProvider>& ContentProvider() const { return contentProvider; }
    const std::shared_ptr<ApiClient::IApiClient>& Client() const { return apiClient; }

    Core::Event<AdType> AdAvailable;
    Core::Event<AdType> AdStarted;
    Core::Event<AdType, AdImpressionResult> AdClosed;

private:
    void OnAdSourcesConfigurationReceived(const ApiClient::IApiClient::ConfigurationPtr& configuration);
    void OnDisconnecting();
    void RefreshSources(const ApiClient::IAdSourcesConfigurationContext& configuration);

    std::shared_ptr<ApiClient::IApiClient> apiClient;
    std::shared_ptr<Content::ContentProvider> contentProvider;
    std::vector<std::shared_ptr<Sources::AdSourceDirector>> adSourceDirectors;
    std::unique_ptr<EngineCancellationTokenSource> cancellationTokenSource;
    std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo> gameData;
    std::shared_ptr<ICrossPromoAbTestData> abTestData;
    Core::SubscriptionToken configurationToken;
    Core::SubscriptionToken disconnectingToken;
};

BREWDOCK_CLASS(CrossPromoService, "CrossPromo", "CrossPromoService") { type.Constructor<>(); }

}  // namespace CrossPromo
