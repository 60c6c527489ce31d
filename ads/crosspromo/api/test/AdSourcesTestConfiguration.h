// A configuration written by hand instead of fetched: {"adSources": {"interstitial": {"waterfall": {"items": [..]}},
// "inGameVideo": {...}}}. Its queues keep the written order.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/crosspromo/api/AdSourcesConfiguration.h"
#include "ads/crosspromo/api/test/TestAdData.h"

namespace CrossPromo::ApiClient::Test {

template <class TRecord, class TData>
class TestAdSourceConfiguration final : public IAdSourceConfiguration<TData> {
public:
    explicit TestAdSourceConfiguration(std::vector<std::shared_ptr<TRecord>> records) : adData(std::move(records)) {}
    std::shared_ptr<IAdImpressionQueue<TData>> CreateAdImpressionQueue() override {
        return std::make_shared<AdImpressionWaterfall<TData>>(
            std::vector<std::shared_ptr<TData>>(adData.begin(), adData.end()));
    }

private:
    std::vector<std::shared_ptr<TRecord>> adData;
};

class AdSourcesTestConfiguration final : public IAdSourcesConfigurationContext {
public:
    // Text without an "adSources" object, or with a record that does not read, logs its error and gives an
    // empty format list.
    explicit AdSourcesTestConfiguration(const std::string& json);

    const std::vector<AdType>& AffectedAdTypes() const override { return affectedAdTypes; }
    std::shared_ptr<IInterstitialAdSourceConfiguration> Interstitial() const override { return interstitial; }
    std::shared_ptr<IInGameVideoAdSourceConfiguration> InGameVideo() const override { return inGameVideo; }

private:
    std::vector<AdType> affectedAdTypes;
    std::shared_ptr<IInterstitialAdSourceConfiguration> interstitial;
    std::shared_ptr<IInGameVideoAdSourceConfiguration> inGameVideo;
};

}  // namespace CrossPromo::ApiClient::Test
