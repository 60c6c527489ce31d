// Reading the promotion models from the server's JSON.
#include "ads/crosspromo/api/PromotionModels.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/errors/Exception.h"

namespace CrossPromo::ApiClient {

namespace {

// Turns the server's JSON text into plain model structs. Parse checks the root and reads three
// groups through ReadArray, which calls ReadPromotion for each item and, through it, ReadArt. All
// lookups go through FindMember, so the tolerance for letter case applies at every level. Absent
// and null values leave a field at its default, while a value of the wrong kind throws and ends
// the whole parse.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because std::tolower is undefined for negative values, which a
               // plain char may hold for non-ASCII bytes.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Gives texts the same name as integers, so the field's type picks the reader.
void Read(const nlohmann::json& object, const char* key, OptionalText& field) { ReadText(object, key, field); }

void Read(const nlohmann::json& object, const char* key, int& field) {
    const nlohmann::json* value = FindMember(object, key);
    if (!value || value->is_null()) return;
    // Neither 3.0 nor "3" passes; only a number written as an integer does.
    if (!value->is_number_integer()) throw Core::FormatException(std::string("\"") + key + "\" is not an integer.");
    field = value->get<int>();
}

template <class Model, class ReadOne>
void ReadArray(const nlohmann::json& object, const char* key, std::optional<std::vector<Model>>& field,
               ReadOne readOne) {
    const nlohmann::json* value = FindMember(object, key);
    if (!value || value->is_null()) return;
    if (!value->is_array()) throw Core::FormatException(std::string("\"") + key + "\" is not an array.");
    // From here the field holds a list, so an empty array stays distinct from an absent key.
    field.emplace();
    for (const auto& item : *value) {
        // One bad item fails the whole answer; it is not skipped.
        if (!item.is_object()) throw Core::FormatException(std::string("An item of \"") + key + "\" is no object.");
        field->push_back(readOne(item));
    }
}

ArtItemModel ReadArt(const nlohmann::json& json) {
    ArtItemModel art;
    Read(json, "ContentType", art.ContentType);
    Read(json, "LandscapeContentName", art.LandscapeContentName);
    Read(json, "LandscapeUrl", art.LandscapeUrl);
    Read(json, "PortraitContentName", art.PortraitContentName);
    Read(json, "PortraitUrl", art.PortraitUrl);
    Read(json, "Text", art.Text);
    return art;
}

PromotionModel ReadPromotion(const nlohmann::json& json) {
    PromotionModel promotion;
    Read(json, "AppBundleId", promotion.AppBundleId);
    Read(json, "AppName", promotion.AppName);
    Read(json, "AppDeepLink", promotion.AppDeepLink);
    Read(json, "StoreId", promotion.StoreId);
    Read(json, "AppStoreUrl", promotion.AppStoreUrl);
    Read(json, "Priority", promotion.Priority);
    // The lookup forgives letter case but not spelling: "CampaignId" would count as absent.
    Read(json, "CampainId", promotion.CampainId);
    Read(json, "CampaignName", promotion.CampaignName);
    Read(json, "PromotionId", promotion.PromotionId);
    Read(json, "PromotionName", promotion.PromotionName);
    Read(json, "AfClickLookback", promotion.AfClickLookback);
    Read(json, "AfViewthroughLookback", promotion.AfViewthroughLookback);
    Read(json, "MediaSource", promotion.MediaSource);
    Read(json, "CurrentAppId", promotion.CurrentAppId);
    ReadArray(json, "Arts", promotion.Arts, ReadArt);
    return promotion;
}

}  // namespace

// The result points into the object, so it is valid only while that object lives unchanged. A
// value that is no object gives null, as if the key were absent.
const nlohmann::json* FindMember(const nlohmann::json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    auto exact = object.find(key);
    if (exact != object.end()) return &*exact;
    // Reached only without an exact match. Keys are visited in sorted order, capitals first, so of
    // "APPNAME" and "appname" the former answers a search for "AppName".
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualIgnoringCase(it.key(), key)) return &it.value();
    }
    return nullptr;
}

void ReadText(const nlohmann::json& object, const char* key, OptionalText& field) {
    const nlohmann::json* value = FindMember(object, key);
    if (!value || value->is_null()) return;
    if (!value->is_string()) throw Core::FormatException(std::string("\"") + key + "\" is not a text.");
    field = value->get<std::string>();
}

AdSourcesConfigurationModel AdSourcesConfigurationModel::Parse(const std::string& body) {
    // Malformed text throws the JSON library's own parse error, not FormatException.
    nlohmann::json json = nlohmann::json::parse(body);
    AdSourcesConfigurationModel model;
    // The text "null" is accepted and gives a model with no groups.
    if (json.is_null()) return model;
    if (!json.is_object()) throw Core::FormatException("The promotion answer is no object.");
    // Although the group is not used later, a malformed one still fails the parse.
    ReadArray(json, "xPromo_Cord", model.Cord, ReadPromotion);
    ReadArray(json, "xPromo_Inter", model.Interstitial, ReadPromotion);
    ReadArray(json, "xPromo_Window", model.InGameVideo, ReadPromotion);
    return model;
}

}  // namespace CrossPromo::ApiClient
