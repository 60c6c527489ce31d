// One format's source configuration as an ad source sees it: a maker of rotating queues over its promoted apps.
#pragma once

#include <memory>

#include "ads/crosspromo/api/AdData.h"
#include "ads/crosspromo/api/IAdImpressionQueue.h"

namespace CrossPromo::ApiClient {

template <class TData>
class IAdSourceConfiguration {
public:
    virtual ~IAdSourceConfiguration() = default;
    // A new queue at every call, starting before its first app.
    virtual std::shared_ptr<IAdImpressionQueue<TData>> CreateAdImpressionQueue() = 0;
};

using IInterstitialAdSourceConfiguration = IAdSourceConfiguration<IInterstitialAdData>;
using IInGameVideoAdSourceConfiguration = IAdSourceConfiguration<IInGameVideoAdData>;

}  // namespace CrossPromo::ApiClient
