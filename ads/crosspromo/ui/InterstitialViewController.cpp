// The interstitial screen's show.
#include "ads/crosspromo/ui/InterstitialViewController.h"

namespace CrossPromo {

void InterstitialViewController::ShowAd(std::shared_ptr<Sources::InterstitialAdContent> content) {
    adContent = std::move(content);
}

}  // namespace CrossPromo
