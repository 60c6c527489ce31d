// One cross-promotion ad source as the service sees it: it keeps an ad of its format loaded and shows it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/crosspromo/AdImpressionResult.h"
#include "ads/crosspromo/AdType.h"
#include "ads/crosspromo/api/AdSourcesConfiguration.h"
#include "ads/crosspromo/content/ContentProvider.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

namespace CrossPromo::Sources {

class IAdSource {
public:
    using ShowCallback = std::function<void(const AdImpressionResult&)>;

    virtual ~IAdSource() = default;
    virtual std::string Identifier() const = 0;
    virtual CrossPromo::AdType AdType() const = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsAdAvailable() const = 0;
    // A new queue of the format's records; the configuration must carry the format.
    virtual void Configure(const ApiClient::IAdSourcesConfigurationContext& context) = 0;
    // New records into the existing queue, keeping its turn; configures a source that has no queue yet.
    virtual void Refresh(const ApiClient::IAdSourcesConfigurationContext& context) = 0;
    // Loads and holds one ad at a time until the queue gives none or the token is cancelled.
    virtual Core::Task<void> RunLoadingCycleAsync(std::shared_ptr<Content::ContentProvider> cache,
                                                  Core::CancellationToken token) = 0;
    // Busy while one is on screen, NotAvailable without a ready ad: the callback gets it at once.
    virtual void ShowAd(const std::string& placement, ShowCallback callback) = 0;
};

}  // namespace CrossPromo::Sources
