// The MAX rewarded video: reports its end once, Success at the reward or Skip at a close without one.
#pragma once

#include <functional>
#include <string>

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/max/MaxModule.h"

namespace Modules::Max {

class MaxRewardedAdModuleImplementor : public MaxModule<Advertising::RewardedVideoModuleImplementor> {
public:
    explicit MaxRewardedAdModuleImplementor(Advertising::IAdvertisingService* owner);

    bool IsVideoAvailable() const override { return isVideoAvailable; }
    virtual void SetIsVideoAvailable(bool value) { isVideoAvailable = value; }
    void ShowVideo(const std::string& placementName) override;

    void LoadRewardedAd();
    std::string RewardedId() const;    // empty without the settings asset
    std::string AmazonSlotId() const;  // empty without the settings asset
    void HandleAmazonLoading(const std::function<void()>& action) { action(); }

protected:
    void Load() override { LoadRewardedAd(); }
    void SetAvailable(bool available) override { SetIsVideoAvailable(available); }

private:
    bool isVideoAvailable = false;
    bool isWatched = false;   // the reward of the current showing has arrived
    bool isFirstLoad = true;  // set at construction; nothing reads it
};

}  // namespace Modules::Max
