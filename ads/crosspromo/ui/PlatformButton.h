// A cross-promotion screen's button picture chosen by platform: on creation its image shows the Android picture
// at the picture's own size.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Sprite.h"

namespace CrossPromo {

class PlatformButton : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::Sprite> iosSprite;  // set by the screen's template; unused on this platform
    Engine::Ref<Engine::Sprite> androidSprite;

protected:
    void Awake() override;
};

}  // namespace CrossPromo
