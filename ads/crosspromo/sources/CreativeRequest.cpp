// The URL check before a creative is fetched.
#include "ads/crosspromo/sources/CreativeRequest.h"

#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/api/ApiClient.h"

namespace CrossPromo::Sources {

// Turns a record's optional URL into a cached file, or into a finished task holding null when the
// URL is missing, empty or refused by IsSafeEndpoint. A missing URL becomes an empty string first,
// so one test covers both cases. Callers therefore get null for a creative the ad lacks, not an
// exception that would count as a failed attempt.
Core::Task<Content::ContentProvider::DescriptorPtr> RequestCreativeAsync(Content::ContentProvider& cache,
                                                                         const std::string& identifier,
                                                                         const std::optional<std::string>& url,
                                                                         const std::string& extension,
                                                                         Core::CancellationToken token) {
    const std::string address = url.value_or("");
    if (address.empty() || !ApiClient::V2::ApiClient::IsSafeEndpoint(address)) {
        CrossPromoDebug::Log(CrossPromoDebug::Tags::AdSource,
                             "Cross-Promo Type:[" + identifier + "] Extension:[" + extension + "] Url is null.");
        return Core::Task<Content::ContentProvider::DescriptorPtr>::FromResult(nullptr);
    }
    return cache.RequestFileAsync(address, extension, identifier, token);
}

}  // namespace CrossPromo::Sources
