// The appear animation of the "new gallery pictures" window: confetti, the window growing in while its two
// picture wings unfold from one point, then the window's three authored animations.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenAnimation.h"

class ResultUnlockGalleryPicturesAppear : public Engine::SceneComponent {
public:
    static constexpr float ConfettiSeconds = 4.0f;
    static constexpr float WingPause = 0.25f;    // seconds before the wings unfold
    static constexpr float WingDuration = 0.5f;  // seconds, OutBack
    static constexpr float GrowDuration = 0.5f;  // seconds, OutBack

    ResultUnlockGalleryPicturesAppear() = default;
    // Copies keep the template references; a running appear stays with the original.
    ResultUnlockGalleryPicturesAppear(const ResultUnlockGalleryPicturesAppear& original);

    // Set on the template.
    Engine::Ref<Engine::Transform> confettiRoot;
    Engine::Ref<Engine::Transform> leftImageRoot;
    Engine::Ref<Engine::Transform> rightImageRoot;
    Engine::Ref<Engine::Transform> startAppearWings;  // where both wings start
    Engine::Ref<Engine::TweenAnimation> leftAnimationTweener;
    Engine::Ref<Engine::TweenAnimation> rightAnimationTweener;
    Engine::Ref<Engine::TweenAnimation> flyAnimationTweener;

    void AppearGalleryPictures();

    Engine::Sequence DynamicAppearSequence() const { return dynamicAppearSequence; }

protected:
    void OnDestroy() override;

private:
    Engine::Sequence WingBack(const Engine::Ref<Engine::Transform>& wing, Engine::Vector3 rotation,
                              Engine::Vector3 position) const;

    Engine::Vector3 leftRotation, leftPosition, rightRotation, rightPosition;
    Engine::Sequence dynamicAppearSequence;
};
