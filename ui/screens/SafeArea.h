// Shrinks its own full-size interface rectangle to the device's safe area (the part no notch or rounded corner
// covers), as the safe area stood at start-up.
#pragma once

#include "engine/math/Rect.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/RectTransform.h"

class SafeArea : public Engine::SceneComponent {
public:
    // Applies the safe area taken once at start-up (GameRoots::SafeArea); later changes are not followed.
    void Refresh();
    // Anchors its rectangle to rect, given in screen pixels (origin bottom-left); the offsets stay as they are.
    void ApplySafeArea(Engine::Rect rect);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::RectTransform> safeAreaRect;
};
