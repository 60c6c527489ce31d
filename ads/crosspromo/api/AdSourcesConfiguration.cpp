// Building a configuration from the server's answer.
#include "ads/crosspromo/api/AdSourcesConfiguration.h"

#include <exception>

#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/api/AdDataConverter.h"

namespace CrossPromo::ApiClient {

// Parses the answer, converts each format's promotions and keeps a source only for formats that
// yielded at least one record. The list of types and the two pointers are filled together, so a
// listed type has a non-null source.
AdSourcesConfiguration::AdSourcesConfiguration(const std::string& json) {
    try {
        AdSourcesConfigurationModel model = AdSourcesConfigurationModel::Parse(json);
        auto interstitials =
            AdDataConverter::ToList<InterstitialAdData>(model.Interstitial, AdDataConverter::ToInterstitial);
        auto videos = AdDataConverter::ToList<InGameVideoAdData>(model.InGameVideo, AdDataConverter::ToInGameVideo);
        std::vector<AdType> types;
        if (interstitials) {
            types.push_back(AdType::Interstitial);
            interstitial = std::make_shared<InterstitialAdSourceConfiguration>(std::move(*interstitials));
        }
        if (videos) {
            types.push_back(AdType::InGameVideo);
            inGameVideo = std::make_shared<InGameVideoAdSourceConfiguration>(std::move(*videos));
        }
        affectedAdTypes = std::move(types);
    } catch (...) {
        CrossPromoDebug::Log("", std::current_exception());
        // The error may come after the interstitial source was already set, so everything is
        // cleared to keep the list and pointers in agreement.
        affectedAdTypes.clear();
        interstitial.reset();
        inGameVideo.reset();
    }
}

}  // namespace CrossPromo::ApiClient
