// Reading the hand-written records.
#include "ads/crosspromo/api/test/TestAdData.h"

#include <nlohmann/json.hpp>

#include "ads/crosspromo/api/PromotionModels.h"

namespace CrossPromo::ApiClient::Test {

// Fills the hand-written records from JSON objects. Each FromJson starts from an empty record, has
// the shared texts read first and then adds its own, so absent keys simply stay without a value.
// The template body lives here because both records that use it are read in this file; a use from
// another source file would not find it.
template <class TInterface>
void TestAdRecord<TInterface>::ReadShared(const nlohmann::json& json) {
    ReadText(json, "AppId", appId);
    ReadText(json, "AppName", appName);
    ReadText(json, "StoreId", storeId);
    ReadText(json, "StoreUrl", storeUrl);
    ReadText(json, "CampaignName", campaignName);
    ReadText(json, "CampainId", campainId);
    ReadText(json, "PromotionId", promotionId);
    ReadText(json, "PromotionName", promotionName);
    ReadText(json, "ClickLookbackPeriod", clickLookbackPeriod);
    ReadText(json, "ViewthroughLookbackPeriod", viewthroughLookbackPeriod);
    ReadText(json, "MediaSource", mediaSource);
    ReadText(json, "PortraitContentName", portraitContentName);
    ReadText(json, "LandscapeContentName", landscapeContentName);
    ReadText(json, "CurrentAppId", currentAppId);
}

// A value that is not text throws out of here, so the caller never gets a partly read record.
InterstitialAdData InterstitialAdData::FromJson(const nlohmann::json& json) {
    InterstitialAdData record;
    record.ReadShared(json);
    ReadText(json, "AppDescription", record.appDescription);
    ReadText(json, "VideoPortraitUrl", record.videoPortraitUrl);
    ReadText(json, "VideoLandscapeUrl", record.videoLandscapeUrl);
    ReadText(json, "BannerPortraitUrl", record.bannerPortraitUrl);
    ReadText(json, "BannerLandscapeUrl", record.bannerLandscapeUrl);
    ReadText(json, "PlayableAdPortraitUrl", record.playableAdPortraitUrl);
    ReadText(json, "PlayableAdLandscapeUrl", record.playableAdLandscapeUrl);
    return record;
}

InGameVideoAdData InGameVideoAdData::FromJson(const nlohmann::json& json) {
    InGameVideoAdData record;
    record.ReadShared(json);
    // The only text of its own; both video getters return it.
    ReadText(json, "AdUrl", record.adUrl);
    return record;
}

}  // namespace CrossPromo::ApiClient::Test
