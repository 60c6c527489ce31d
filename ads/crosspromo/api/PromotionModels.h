// The server's grouped-promotion answer as read from JSON; unknown keys are ignored, missing ones stay null.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace CrossPromo::ApiClient {

using OptionalText = std::optional<std::string>;

struct ArtItemModel {
    OptionalText ContentType;  // "IMAGE", "VIDEO" or "PLAYABLE", case-sensitive
    OptionalText LandscapeContentName;
    OptionalText LandscapeUrl;
    OptionalText PortraitContentName;
    OptionalText PortraitUrl;
    OptionalText Text;
};

struct PromotionModel {
    OptionalText AppBundleId;
    OptionalText AppName;
    OptionalText AppDeepLink;
    OptionalText StoreId;
    OptionalText AppStoreUrl;
    int Priority = 0;  // smaller comes first
    OptionalText CampainId;
    OptionalText CampaignName;
    OptionalText PromotionId;
    OptionalText PromotionName;
    OptionalText AfClickLookback;
    OptionalText AfViewthroughLookback;
    OptionalText MediaSource;
    OptionalText CurrentAppId;
    std::optional<std::vector<ArtItemModel>> Arts;
};

struct AdSourcesConfigurationModel {
    std::optional<std::vector<PromotionModel>> Cord;  // read and ignored
    std::optional<std::vector<PromotionModel>> Interstitial;
    std::optional<std::vector<PromotionModel>> InGameVideo;

    // Keys match exactly first, then ignoring letter case. Throws on text that is no JSON or on a value of the
    // wrong type.
    static AdSourcesConfigurationModel Parse(const std::string& body);
};

// The value under key (exact, then any letter case), or null.
const nlohmann::json* FindMember(const nlohmann::json& object, const std::string& key);
// The text under key into field; absent or null leaves field as it is, any other kind throws FormatException.
void ReadText(const nlohmann::json& object, const char* key, OptionalText& field);

}  // namespace CrossPromo::ApiClient
