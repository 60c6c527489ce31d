// Loading the interstitial's creatives one after the other, and opening its screen.
#include "ads/crosspromo/sources/InterstitialAdSource.h"

#include "ads/crosspromo/sources/CreativeRequest.h"
#include "ads/crosspromo/ui/InterstitialViewController.h"
#include "engine/loop/Screen.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"

namespace CrossPromo::Sources {

// Loads up to three creatives per interstitial record and shows the result on a screen built from
// a template. The base class drives both steps: its cycle awaits LoadAdContentAsync, and its
// ShowAd calls ShowAdContent with the content checked out. A show ends through the content's
// impression result, which frees the base class for the next one.
InterstitialAdSource::InterstitialAdSource(Engine::Ref<Engine::GameObject> interstitialViewController)
    : interstitialViewController(std::move(interstitialViewController)) {
    // Tests the member, since the parameter of the same name has been moved from.
    if (!this->interstitialViewController) {
        this->interstitialViewController =
            Engine::Resources::Load<Engine::GameObject>(std::string(TemplateFolder) + "/" + TemplateName);
    }
}

void InterstitialAdSource::Configure(const ApiClient::IAdSourcesConfigurationContext& context) {
    SetQueue(context.Interstitial()->CreateAdImpressionQueue());
}

void InterstitialAdSource::Refresh(const ApiClient::IAdSourcesConfigurationContext& context) {
    RefreshQueue(context.Interstitial()->CreateAdImpressionQueue());
}

Core::Task<InterstitialAdSource::ContentPtr> InterstitialAdSource::LoadAdContentAsync(
    DataPtr record, std::shared_ptr<Content::ContentProvider> cache, Core::CancellationToken token) {
    // Read once before the waits, so all three creatives match even if the screen turns meanwhile.
    // A screen 1080 wide and 1920 high is portrait; a square one counts as landscape.
    const bool portrait = Engine::Screen::height() > Engine::Screen::width();
    const std::string id = Identifier();
    auto video = co_await RequestCreativeAsync(
        *cache, id, portrait ? record->VideoPortraitUrl() : record->VideoLandscapeUrl(), "mp4", token);
    auto page = co_await RequestCreativeAsync(
        *cache, id, portrait ? record->PlayableAdPortraitUrl() : record->PlayableAdLandscapeUrl(), "html", token);
    auto image = co_await RequestCreativeAsync(
        *cache, id, portrait ? record->BannerPortraitUrl() : record->BannerLandscapeUrl(), "jpg", token);
    // Any of the three files may be null; the record still yields a content.
    co_return std::make_shared<InterstitialAdContent>(record, video, page, image);
}

void InterstitialAdSource::ShowAdContent(const std::string& placement, const ContentPtr& content) {
    CrossPromoDebug::Log(CrossPromoDebug::Tags::Interstitial,
                         "Show interstitial '" + content->AdData()->PromotionName().value_or("") + "'");
    content->Placement = placement;
    auto screen = Engine::Instantiate(interstitialViewController);
    auto view = screen ? screen->GetComponent<InterstitialViewController>() : Engine::Ref<InterstitialViewController>();
    if (view) {
        view->ShowAd(content);
    } else {
        // Without a screen the show still ends, so the source is never left showing.
        AdImpressionResult result(AdImpressionStatus::Ok, placement);
        // Runs OnAdClosed at once, which drops the source's reference; the copy held by ShowAd
        // keeps the content alive until this returns.
        content->SetImpressionResult(result);
    }
    CrossPromoService::Instance()->ReloadWaterfall();
}

}  // namespace CrossPromo::Sources
