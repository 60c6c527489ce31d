// The cross-promotion interstitial screen: plays a content's creatives in the template's order and reports the
// show's outcome once when it closes.
#pragma once

#include <memory>

#include "ads/crosspromo/sources/InterstitialAdContent.h"
#include "engine/objects/SceneComponent.h"

namespace CrossPromo {

class InterstitialViewController : public Engine::SceneComponent {
public:
    void ShowAd(std::shared_ptr<Sources::InterstitialAdContent> content);

private:
    std::shared_ptr<Sources::InterstitialAdContent> adContent;
};

}  // namespace CrossPromo
