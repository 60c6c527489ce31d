// Hand-written promoted-app records for trying the ad sources without the server: plain JSON records without a
// priority, kept in the order written.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "ads/crosspromo/api/AdData.h"

namespace CrossPromo::ApiClient::Test {

using OptionalText = std::optional<std::string>;

// The members both records share; the app id doubles as the deep link.
template <class TInterface>
class TestAdRecord : public TInterface {
public:
    // All texts start without a value and are public, so a record can also be filled in code,
    // without JSON. An absent text differs from an empty one, which is kept as written.
    OptionalText appId, appName, storeId, storeUrl, campaignName, campainId, promotionId, promotionName,
        clickLookbackPeriod, viewthroughLookbackPeriod, mediaSource, portraitContentName, landscapeContentName,
        currentAppId;

    // Like the other getters, this returns a reference to the record's own member, so it must not
    // be used after the record is gone, and it shows later changes to the field.
    const OptionalText& AppId() const override { return appId; }
    const OptionalText& AppName() const override { return appName; }
    const OptionalText& StoreId() const override { return storeId; }
    const OptionalText& StoreUrl() const override { return storeUrl; }
    // There is no key of its own for the link: a record with "AppId" set to "abc" also has the
    // deep link "abc", and an "AppDeepLink" in the JSON is ignored.
    const OptionalText& DeepLink() const override { return appId; }
    const OptionalText& CampaignName() const override { return campaignName; }
    const OptionalText& CampainId() const override { return campainId; }
    const OptionalText& ClickLookbackPeriod() const override { return clickLookbackPeriod; }
    const OptionalText& ViewthroughLookbackPeriod() const override { return viewthroughLookbackPeriod; }
    const OptionalText& MediaSource() const override { return mediaSource; }
    const OptionalText& PortraitContentName() const override { return portraitContentName; }
    const OptionalText& PromotionId() const override { return promotionId; }
    const OptionalText& PromotionName() const override { return promotionName; }
    const OptionalText& LandscapeContentName() const override { return landscapeContentName; }
    const OptionalText& CurrentAppId() const override { return currentAppId; }

protected:
    // Keys are the member names, matched exactly first, then in any case; a non-text value is FormatException.
    void ReadShared(const nlohmann::json& json);
};

// Adds the description and three pairs of portrait and landscape addresses: video, banner and
// playable. Nothing here requires one of them to be present, so a record may have none.
class InterstitialAdData final : public TestAdRecord<IInterstitialAdData> {
public:
    // Returns the record by value; ReadWaterfall then moves it into shared ownership.
    static InterstitialAdData FromJson(const nlohmann::json& json);

    OptionalText appDescription, videoPortraitUrl, videoLandscapeUrl, bannerPortraitUrl, bannerLandscapeUrl,
        playableAdPortraitUrl, playableAdLandscapeUrl;

    const OptionalText& VideoPortraitUrl() const override { return videoPortraitUrl; }
    const OptionalText& VideoLandscapeUrl() const override { return videoLandscapeUrl; }
    const OptionalText& AppDescription() const override { return appDescription; }
    const OptionalText& BannerPortraitUrl() const override { return bannerPortraitUrl; }
    const OptionalText& BannerLandscapeUrl() const override { return bannerLandscapeUrl; }
    const OptionalText& PlayableAdPortraitUrl() const override { return playableAdPortraitUrl; }
    const OptionalText& PlayableAdLandscapeUrl() const override { return playableAdLandscapeUrl; }
};

// One "AdUrl" serves both orientations.
class InGameVideoAdData final : public TestAdRecord<IInGameVideoAdData> {
public:
    // Needs no key to be present: an empty object gives a record whose texts are all without a
    // value.
    static InGameVideoAdData FromJson(const nlohmann::json& json);

    // Without it, both orientations are absent together; one cannot be given without the other.
    OptionalText adUrl;

    const OptionalText& VideoPortraitUrl() const override { return adUrl; }
    const OptionalText& VideoLandscapeUrl() const override { return adUrl; }
};

}  // namespace CrossPromo::ApiClient::Test
