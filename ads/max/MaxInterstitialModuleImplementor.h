// The MAX interstitial: loads at start and after every close or failed display; a normal close reports Skip.
#pragma once

#include <functional>
#include <string>

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/max/MaxModule.h"

namespace Modules::Max {

class MaxInterstitialModuleImplementor : public MaxModule<Advertising::InterstitialModuleImplementor> {
public:
    explicit MaxInterstitialModuleImplementor(Advertising::IAdvertisingService* owner);

    bool IsInterstitialAvailable() const override { return isInterstitialAvailable; }
    virtual void SetIsInterstitialAvailable(bool value) { isInterstitialAvailable = value; }
    // Nothing is raised until the SDK reports the display.
    void ShowInterstitial(const std::string& placementName) override;

    void LoadInterstitial();
    std::string InterstitialId() const;  // empty without the settings asset
    std::string AmazonSlotId() const;    // empty without the settings asset
    void HandleAmazonLoading(const std::function<void()>& action) { action(); }

protected:
    void Load() override { LoadInterstitial(); }
    void SetAvailable(bool available) override { SetIsInterstitialAvailable(available); }

private:
    bool isInterstitialAvailable = false;
    bool isFirstLoad = true;  // set at construction; nothing reads it
};

}  // namespace Modules::Max
