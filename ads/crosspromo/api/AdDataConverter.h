// Turns the server's promotions into ad records; a promotion without a usable creative gives none.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/crosspromo/api/AdData.h"
#include "ads/crosspromo/api/PromotionModels.h"

namespace CrossPromo::ApiClient {

struct AdDataConverter {
    // Needs an "IMAGE", "VIDEO" or "PLAYABLE" art item (the first of each kind is used).
    static std::shared_ptr<InterstitialAdData> ToInterstitial(const PromotionModel& promotion);
    // Needs the first art item to be a "VIDEO".
    static std::shared_ptr<InGameVideoAdData> ToInGameVideo(const PromotionModel& promotion);

    // In array order, skipping promotions that give no record; an absent array or no records gives nothing.
    template <class TRecord, class Convert>
    static std::optional<std::vector<std::shared_ptr<TRecord>>> ToList(
        const std::optional<std::vector<PromotionModel>>& promotions, Convert convert) {
        if (!promotions) return std::nullopt;
        std::vector<std::shared_ptr<TRecord>> records;
        for (const PromotionModel& promotion : *promotions) {
            if (auto record = convert(promotion)) records.push_back(std::move(record));
        }
        if (records.empty()) return std::nullopt;
        return records;
    }

private:
    template <class Record>
    static void CopyPromotion(const PromotionModel& promotion, Record& record);
    template <class Record>
    static void CopyVideo(const ArtItemModel& video, Record& record);
};

}  // namespace CrossPromo::ApiClient
