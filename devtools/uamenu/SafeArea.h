// Keeps the UA menu's panel inside the screen's safe area, following every change of it (unlike the game's own
// safe area, taken once at start-up).
#pragma once

#include "engine/math/Rect.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/RectTransform.h"

namespace UaMenu::V2::Helpers {

class SafeArea : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::RectTransform> Panel;
    Engine::Rect LastSafeArea;

    // Applies the screen's safe area when it differs from the last one applied.
    void Refresh();

protected:
    void Awake() override;
    void Update() override { Refresh(); }
};

}  // namespace UaMenu::V2::Helpers
