// Shows network interstitials through the first started service with one loaded.
#pragma once

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/advertising/FullScreenAdController.h"

namespace Modules::Advertising {

class InterstitialController : public FullScreenAdController<InterstitialModuleImplementor> {
public:
    bool IsInterstitialAvailable(const Info** availableService) const { return IsAvailable(availableService); }
    // NotAvailable at once when showing, without a started service or without a ready module; else the answer
    // comes from the module's show (Error) or hide event.
    void ShowInterstitial(const std::string& adShowingPlacement, ResultCallback callback) {
        Show(adShowingPlacement, std::move(callback));
    }
    void HideInterstitial(ResultCallback callback) {
        Hide(std::move(callback), "HideInterstitial method for IInterstitial not implemented");
    }

protected:
    AdModule Kind() const override { return AdModule::Interstitial; }
    bool IsReady(const InterstitialModuleImplementor& module) const override {
        return module.IsInterstitialAvailable();
    }
    void ShowOn(InterstitialModuleImplementor& module, const std::string& placement) override {
        module.ShowInterstitial(placement);
    }
};

}  // namespace Modules::Advertising
