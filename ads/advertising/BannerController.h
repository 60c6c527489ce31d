// Shows and hides the banner through the first started service with one ready; a banner show is answered by
// the module's show event.
#pragma once

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/advertising/AdvertisingController.h"

namespace Modules::Advertising {

class BannerController : public AdvertisingController<BannerModuleImplementor> {
public:
    // Walks every info in order, sending an availability check for each (which analytics drops for banners).
    bool IsBannerAvailable(const std::string& placementName, const Info** availableService);
    // A non-empty placement becomes the banner's placement first.
    void ShowBanner(const std::string& adShowingPlacement, ResultCallback callback);
    // Success at once when a banner is already up; NotAvailable when none is ready.
    void ShowBanner(ResultCallback callback);
    // Success, also when nothing was showing.
    void HideBanner(ResultCallback callback);

protected:
    void AdvertisingService_OnAdShow(IAdvertisingService* service, AdModule adModule, AdActionResultType result,
                                     int delay, Text errorDescription, Text adIdentifier) override;

private:
    std::shared_ptr<BannerModuleImplementor> activeBanner;  // the module whose banner is up
};

}  // namespace Modules::Advertising
