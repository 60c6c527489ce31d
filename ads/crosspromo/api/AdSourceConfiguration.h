// One format's promoted apps as the server sent them, sorted by priority once, the first time they are asked for.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ads/crosspromo/api/AdData.h"

namespace CrossPromo::ApiClient {

// Ascending priority; a stable sort keeps the server's order among equals.
struct PrioritizedAdDataComparer {
    bool operator()(const std::shared_ptr<IPrioritizedAdData>& a, const std::shared_ptr<IPrioritizedAdData>& b) const {
        return a->Priority() < b->Priority();
    }
};

template <class TRecord>
class AdSourceConfiguration {
public:
    explicit AdSourceConfiguration(std::vector<std::shared_ptr<TRecord>> records) : adData(std::move(records)) {}

    // The records in queue order: sorted on the first call, the same list afterwards. The rotating queue of the
    // ad sources is made over this list.
    const std::vector<std::shared_ptr<TRecord>>& SortedAdData() {
        if (!isSorted) {
            std::stable_sort(adData.begin(), adData.end(),
                             [](const auto& a, const auto& b) { return PrioritizedAdDataComparer()(a, b); });
            isSorted = true;
        }
        return adData;
    }
    const std::vector<std::shared_ptr<TRecord>>& AdData() const { return adData; }  // as received until sorted
    bool IsSorted() const { return isSorted; }

private:
    std::vector<std::shared_ptr<TRecord>> adData;
    bool isSorted = false;
};

using InterstitialAdSourceConfiguration = AdSourceConfiguration<InterstitialAdData>;
using InGameVideoAdSourceConfiguration = AdSourceConfiguration<InGameVideoAdData>;

}  // namespace CrossPromo::ApiClient
