// Showing the platform's picture on the button's own image.
#include "ads/crosspromo/ui/PlatformButton.h"

#include "engine/ui/Image.h"

namespace CrossPromo {

void PlatformButton::Awake() {
    auto image = gameObject()->GetComponent<Engine::UI::Image>();
    if (!image) return;
    image->SetSprite(androidSprite);
    image->SetNativeSize();
}

}  // namespace CrossPromo
