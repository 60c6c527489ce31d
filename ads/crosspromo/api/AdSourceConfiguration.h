// One format's promoted apps as the server sent them, sorted by priority once, the first time a queue is made.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ads/crosspromo/api/AdData.h"
#include "ads/crosspromo/api/AdImpressionWaterfall.h"
#include "ads/crosspromo/api/IAdSourceConfiguration.h"

namespace CrossPromo::ApiClient {

// Ascending priority; a stable sort keeps the server's order among equals.
struct PrioritizedAdDataComparer {
    bool operator()(const IPrioritizedAdData& a, const IPrioritizedAdData& b) const {
        return a.Priority() < b.Priority();
    }
};

template <class TRecord, class TData>
class AdSourceConfiguration final : public IAdSourceConfiguration<TData> {
public:
    explicit AdSourceConfiguration(std::vector<std::shared_ptr<TRecord>> records) : adData(std::move(records)) {}

    std::shared_ptr<IAdImpressionQueue<TData>> CreateAdImpressionQueue() override {
        if (!isSorted) {
            std::stable_sort(adData.begin(), adData.end(),
                             [](const auto& a, const auto& b) { return PrioritizedAdDataComparer()(*a, *b); });
            isSorted = true;
        }
        return std::make_shared<AdImpressionWaterfall<TData>>(
            std::vector<std::shared_ptr<TData>>(adData.begin(), adData.end()));
    }

    const std::vector<std::shared_ptr<TRecord>>& AdData() const { return adData; }  // as received until sorted
    bool IsSorted() const { return isSorted; }

private:
    std::vector<std::shared_ptr<TRecord>> adData;
    bool isSorted = false;
};

using InterstitialAdSourceConfiguration = AdSourceConfiguration<InterstitialAdData, IInterstitialAdData>;
using InGameVideoAdSourceConfiguration = AdSourceConfiguration<InGameVideoAdData, IInGameVideoAdData>;

}  // namespace CrossPromo::ApiClient
