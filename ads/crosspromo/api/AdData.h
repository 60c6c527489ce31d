// The records the cross-promotion ad sources consume: one promoted app with its creatives' addresses.
#pragma once

#include <optional>
#include <string>

namespace CrossPromo::ApiClient {

// Read-only records of promoted apps, seen through interfaces and written only by AdDataConverter,
// which is declared here so the records can name it as a friend. The converter creates a concrete
// record, copies a promotion into its private fields and hands it over as a shared pointer.
// AdSourceConfiguration then sorts the records by IPrioritizedAdData and passes them on as
// IInterstitialAdData or IInGameVideoAdData, where the priority is no longer visible. A text that
// was never filled stays an empty optional, so readers must check before using it.
struct AdDataConverter;

// The getters return references into the record, so a caller must keep the record alive for as
// long as it uses them, or copy the text.
class ICrossPromoAdData {
public:
    virtual ~ICrossPromoAdData() = default;
    // AdImpressionWaterfall checks this id against the apps installed on the device. A missing or
    // empty id counts as not installed, so such an app stays in the rotation.
    virtual const std::optional<std::string>& AppId() const = 0;
    virtual const std::optional<std::string>& AppName() const = 0;
    virtual const std::optional<std::string>& StoreId() const = 0;
    virtual const std::optional<std::string>& StoreUrl() const = 0;
    virtual const std::optional<std::string>& DeepLink() const = 0;
    // The video addresses come from a "VIDEO" art item. An interstitial built from an image or
    // playable alone leaves both empty.
    virtual const std::optional<std::string>& VideoPortraitUrl() const = 0;
    virtual const std::optional<std::string>& VideoLandscapeUrl() const = 0;
    virtual const std::optional<std::string>& CampaignName() const = 0;
    virtual const std::optional<std::string>& CampainId() const = 0;
    virtual const std::optional<std::string>& ClickLookbackPeriod() const = 0;
    virtual const std::optional<std::string>& ViewthroughLookbackPeriod() const = 0;
    virtual const std::optional<std::string>& MediaSource() const = 0;
    // Both content names are taken from the video art item, never from the image or playable, so
    // they are missing whenever the record has no video.
    virtual const std::optional<std::string>& PortraitContentName() const = 0;
    virtual const std::optional<std::string>& PromotionId() const = 0;
    virtual const std::optional<std::string>& PromotionName() const = 0;
    virtual const std::optional<std::string>& LandscapeContentName() const = 0;
    // Filled from the promotion's CurrentAppId, whereas AppId comes from its AppBundleId; the
    // waterfall's installed check does not look at this one.
    virtual const std::optional<std::string>& CurrentAppId() const = 0;
};

// Kept apart from the ad interfaces because only the sorting needs it. Records with priorities 5,
// 1, 5 come out as 1, 5, 5, with the two fives in the order the server sent them.
class IPrioritizedAdData {
public:
    virtual ~IPrioritizedAdData() = default;
    virtual int Priority() const = 0;  // smaller comes first
};

// The converter makes such a record when at least one of image, video or playable is present, so
// any of these groups may be empty and a reader has to choose by what is filled.
class IInterstitialAdData : public ICrossPromoAdData {
public:
    // Taken from the video art item's text, so an interstitial with only a banner or playable has
    // no description.
    virtual const std::optional<std::string>& AppDescription() const = 0;
    virtual const std::optional<std::string>& BannerPortraitUrl() const = 0;
    virtual const std::optional<std::string>& BannerLandscapeUrl() const = 0;
    virtual const std::optional<std::string>& PlayableAdPortraitUrl() const = 0;
    virtual const std::optional<std::string>& PlayableAdLandscapeUrl() const = 0;
};

// Adds no members, but as a distinct type it keeps the two formats apart: a queue of in-game
// videos cannot be passed where a queue of interstitials is expected.
class IInGameVideoAdData : public ICrossPromoAdData {};

// The fields every promoted-app record holds; filled once from a promotion, immutable afterwards.
template <class TInterface>
class CrossPromoAdRecord : public TInterface, public IPrioritizedAdData {
public:
    const std::optional<std::string>& AppId() const override { return appId; }
    const std::optional<std::string>& AppName() const override { return appName; }
    const std::optional<std::string>& StoreId() const override { return storeId; }
    const std::optional<std::string>& StoreUrl() const override { return storeUrl; }
    const std::optional<std::string>& DeepLink() const override { return deepLink; }
    const std::optional<std::string>& VideoPortraitUrl() const override { return videoPortraitUrl; }
    const std::optional<std::string>& VideoLandscapeUrl() const override { return videoLandscapeUrl; }
    const std::optional<std::string>& CampaignName() const override { return campaignName; }
    const std::optional<std::string>& CampainId() const override { return campainId; }
    const std::optional<std::string>& ClickLookbackPeriod() const override { return clickLookbackPeriod; }
    const std::optional<std::string>& ViewthroughLookbackPeriod() const override { return viewthroughLookbackPeriod; }
    const std::optional<std::string>& MediaSource() const override { return mediaSource; }
    const std::optional<std::string>& PortraitContentName() const override { return portraitContentName; }
    const std::optional<std::string>& PromotionId() const override { return promotionId; }
    const std::optional<std::string>& PromotionName() const override { return promotionName; }
    const std::optional<std::string>& LandscapeContentName() const override { return landscapeContentName; }
    const std::optional<std::string>& CurrentAppId() const override { return currentAppId; }
    int Priority() const override { return priority; }

private:
    // There are no setters, so this friendship is the only way for the converter to fill the
    // fields.
    friend struct AdDataConverter;
    std::optional<std::string> appId;
    std::optional<std::string> appName;
    std::optional<std::string> storeId;
    std::optional<std::string> storeUrl;
    std::optional<std::string> deepLink;
    std::optional<std::string> videoPortraitUrl;
    std::optional<std::string> videoLandscapeUrl;
    std::optional<std::string> campaignName;
    std::optional<std::string> campainId;
    std::optional<std::string> clickLookbackPeriod;
    std::optional<std::string> viewthroughLookbackPeriod;
    std::optional<std::string> mediaSource;
    std::optional<std::string> portraitContentName;
    std::optional<std::string> promotionId;
    std::optional<std::string> promotionName;
    std::optional<std::string> landscapeContentName;
    std::optional<std::string> currentAppId;
    // A plain number rather than an optional, so the comparer has a value for every record; the
    // converter overwrites the 0 with the promotion's priority.
    int priority = 0;
};

class InterstitialAdData final : public CrossPromoAdRecord<IInterstitialAdData> {
public:
    const std::optional<std::string>& AppDescription() const override { return appDescription; }
    const std::optional<std::string>& BannerPortraitUrl() const override { return bannerPortraitUrl; }
    const std::optional<std::string>& BannerLandscapeUrl() const override { return bannerLandscapeUrl; }
    const std::optional<std::string>& PlayableAdPortraitUrl() const override { return playableAdPortraitUrl; }
    const std::optional<std::string>& PlayableAdLandscapeUrl() const override { return playableAdLandscapeUrl; }

private:
    // Friendship is not inherited, so the one in CrossPromoAdRecord covers only the shared fields
    // and the converter needs this second one for the fields below.
    friend struct AdDataConverter;
    std::optional<std::string> appDescription;
    std::optional<std::string> bannerPortraitUrl;
    std::optional<std::string> bannerLandscapeUrl;
    std::optional<std::string> playableAdPortraitUrl;
    std::optional<std::string> playableAdLandscapeUrl;
};

class InGameVideoAdData final : public CrossPromoAdRecord<IInGameVideoAdData> {};

}  // namespace CrossPromo::ApiClient
