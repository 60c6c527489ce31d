// Copying a promotion's fields and its chosen creatives into the ad records.
#include "ads/crosspromo/api/AdDataConverter.h"

namespace CrossPromo::ApiClient {

namespace {

// Each conversion first looks for suitable art items and returns null if there are none, which
// ToList takes as a sign to skip the promotion. Otherwise it makes a new record and fills it
// through the two copy templates, which both formats share. FirstOfType returns a pointer into the
// promotion's own array, so it is valid only while that array is left unchanged.
const ArtItemModel* FirstOfType(const std::vector<ArtItemModel>& arts, const char* contentType) {
    for (const ArtItemModel& art : arts) {
        if (art.ContentType == contentType) return &art;
    }
    return nullptr;
}

}  // namespace

// Defined here rather than in the header, which works because both conversions that instantiate it
// are in this file.
template <class Record>
void AdDataConverter::CopyPromotion(const PromotionModel& promotion, Record& record) {
    record.appId = promotion.AppBundleId;
    record.appName = promotion.AppName;
    record.storeId = promotion.StoreId;
    record.priority = promotion.Priority;
    record.campainId = promotion.CampainId;
    record.campaignName = promotion.CampaignName;
    record.promotionId = promotion.PromotionId;
    record.promotionName = promotion.PromotionName;
    record.mediaSource = promotion.MediaSource;
    record.currentAppId = promotion.CurrentAppId;
    record.storeUrl = promotion.AppStoreUrl;
    record.deepLink = promotion.AppDeepLink;
    record.clickLookbackPeriod = promotion.AfClickLookback;
    record.viewthroughLookbackPeriod = promotion.AfViewthroughLookback;
}

template <class Record>
void AdDataConverter::CopyVideo(const ArtItemModel& video, Record& record) {
    record.videoPortraitUrl = video.PortraitUrl;
    record.videoLandscapeUrl = video.LandscapeUrl;
    record.portraitContentName = video.PortraitContentName;
    record.landscapeContentName = video.LandscapeContentName;
}

std::shared_ptr<InterstitialAdData> AdDataConverter::ToInterstitial(const PromotionModel& promotion) {
    if (!promotion.Arts || promotion.Arts->empty()) return nullptr;
    // The kinds are matched by exact text, and later items of the same kind are ignored: for IMAGE
    // a, VIDEO b, IMAGE c the record takes its banner from a and its video from b.
    const ArtItemModel* image = FirstOfType(*promotion.Arts, "IMAGE");
    const ArtItemModel* video = FirstOfType(*promotion.Arts, "VIDEO");
    const ArtItemModel* playable = FirstOfType(*promotion.Arts, "PLAYABLE");
    if (!image && !video && !playable) return nullptr;
    auto record = std::make_shared<InterstitialAdData>();
    CopyPromotion(promotion, *record);
    if (video) {
        CopyVideo(*video, *record);
        record->appDescription = video->Text;
    }
    if (image) {
        record->bannerPortraitUrl = image->PortraitUrl;
        record->bannerLandscapeUrl = image->LandscapeUrl;
    }
    if (playable) {
        record->playableAdPortraitUrl = playable->PortraitUrl;
        record->playableAdLandscapeUrl = playable->LandscapeUrl;
    }
    return record;
}

std::shared_ptr<InGameVideoAdData> AdDataConverter::ToInGameVideo(const PromotionModel& promotion) {
    // The emptiness tests must come first, since front() on an empty array is undefined. Only the
    // first item counts: IMAGE followed by VIDEO gives an interstitial but no in-game video.
    if (!promotion.Arts || promotion.Arts->empty() || promotion.Arts->front().ContentType != "VIDEO") return nullptr;
    auto record = std::make_shared<InGameVideoAdData>();
    CopyPromotion(promotion, *record);
    CopyVideo(promotion.Arts->front(), *record);
    return record;
}

}  // namespace CrossPromo::ApiClient
