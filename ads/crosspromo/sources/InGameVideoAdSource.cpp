// Loading the in-game video.
#include "ads/crosspromo/sources/InGameVideoAdSource.h"

#include "ads/crosspromo/sources/CreativeRequest.h"

namespace CrossPromo::Sources {

// Feeds the shared loading cycle with in-game video records and turns each loaded record into
// content for one mp4. Configure replaces the queue, while Refresh hands the new records to the
// existing queue when there is one.
void InGameVideoAdSource::Configure(const ApiClient::IAdSourcesConfigurationContext& context) {
    SetQueue(context.InGameVideo()->CreateAdImpressionQueue());
}

void InGameVideoAdSource::Refresh(const ApiClient::IAdSourcesConfigurationContext& context) {
    RefreshQueue(context.InGameVideo()->CreateAdImpressionQueue());
}

Core::Task<InGameVideoAdSource::ContentPtr> InGameVideoAdSource::LoadAdContentAsync(
    DataPtr record, std::shared_ptr<Content::ContentProvider> cache, Core::CancellationToken token) {
    // An empty portrait URL counts as missing, so the landscape one is requested then too.
    const std::string portrait = record->VideoPortraitUrl().value_or("");
    auto url = portrait.empty() ? record->VideoLandscapeUrl() : record->VideoPortraitUrl();
    auto video = co_await RequestCreativeAsync(*cache, Identifier(), url, "mp4", token);
    // The video may be null; the content is still made and offered as ready.
    co_return std::make_shared<InGameVideoAdContent>(record, video);
}

void InGameVideoAdSource::ShowAdContent(const std::string&, const ContentPtr&) {
    throw Core::InvalidOperationException("Cannot show ad of this type by direct invokation.");
}

}  // namespace CrossPromo::Sources
