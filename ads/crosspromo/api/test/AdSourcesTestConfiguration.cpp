// Reading a hand-written configuration; a format whose group is absent or has no records is left out.
#include "ads/crosspromo/api/test/AdSourcesTestConfiguration.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "ads/crosspromo/CrossPromoDebug.h"
#include "core/errors/Exception.h"

namespace CrossPromo::ApiClient::Test {

namespace {

// Builds the ad sources from JSON text in two stages: both formats' records are read first, then a
// source is made for each format that has some. An error in either format therefore empties the
// whole configuration, and it is logged instead of reaching the caller.
template <class TRecord>
std::vector<std::shared_ptr<TRecord>> ReadWaterfall(const nlohmann::json& sources, const char* key) {
    std::vector<std::shared_ptr<TRecord>> records;
    auto source = sources.find(key);
    if (source == sources.end() || source->is_null()) return records;
    // A format that is present must have both levels; at() throws when one is missing.
    const nlohmann::json& items = source->at("waterfall").at("items");
    // Needed because the loop would also run over an object's values or a single scalar.
    if (!items.is_array()) throw Core::FormatException(std::string("\"") + key + ".waterfall.items\" is no array.");
    for (const nlohmann::json& item : items) {
        if (!item.is_object()) throw Core::FormatException(std::string("An item of \"") + key + "\" is no object.");
        records.push_back(std::make_shared<TRecord>(TRecord::FromJson(item)));
    }
    return records;
}

}  // namespace

AdSourcesTestConfiguration::AdSourcesTestConfiguration(const std::string& json) {
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        const nlohmann::json& sources = root.at("adSources");
        // Without this check, find() on a non-object would report each format as absent and the
        // mistake would go unlogged.
        if (!sources.is_object()) throw Core::FormatException("\"adSources\" is no object.");
        auto interstitials = ReadWaterfall<InterstitialAdData>(sources, "interstitial");
        auto videos = ReadWaterfall<InGameVideoAdData>(sources, "inGameVideo");
        std::vector<AdType> types;
        if (!interstitials.empty()) {
            types.push_back(AdType::Interstitial);
            interstitial = std::make_shared<TestAdSourceConfiguration<InterstitialAdData, IInterstitialAdData>>(
                std::move(interstitials));
        }
        if (!videos.empty()) {
            types.push_back(AdType::InGameVideo);
            inGameVideo =
                std::make_shared<TestAdSourceConfiguration<InGameVideoAdData, IInGameVideoAdData>>(std::move(videos));
        }
        // Assigned last, so the list names a format only after its source exists.
        affectedAdTypes = std::move(types);
    } catch (...) {
        CrossPromoDebug::Log("", std::current_exception());
        // Clears all three together, so a throw after the first source was made leaves no
        // half-filled configuration.
        affectedAdTypes.clear();
        interstitial.reset();
        inGameVideo.reset();
    }
}

}  // namespace CrossPromo::ApiClient::Test
