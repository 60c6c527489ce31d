// The gallery window's appear sequence.
#include "ui/screens/ResultUnlockGalleryPicturesAppear.h"

#include "engine/tween/TransformTweens.h"
#include "game/flow/Services.h"

// Plays the window's entrance. AppearGalleryPictures takes the wings' current pose as their goal,
// folds both onto the start point and builds one sequence: the window grows while WingBack returns
// each wing to its pose, and completion starts the authored animations. The wings must therefore
// stand in their final pose when it is called.
ResultUnlockGalleryPicturesAppear::ResultUnlockGalleryPicturesAppear(const ResultUnlockGalleryPicturesAppear& original)
    : SceneComponent(original),
      confettiRoot(original.confettiRoot),
      leftImageRoot(original.leftImageRoot),
      rightImageRoot(original.rightImageRoot),
      startAppearWings(original.startAppearWings),
      leftAnimationTweener(original.leftAnimationTweener),
      rightAnimationTweener(original.rightAnimationTweener),
      flyAnimationTweener(original.flyAnimationTweener) {}

Engine::Sequence ResultUnlockGalleryPicturesAppear::WingBack(const Engine::Ref<Engine::Transform>& wing,
                                                             Engine::Vector3 rotation, Engine::Vector3 position) const {
    auto sequence = Engine::Sequence::Create();
    // A missing wing gives an empty sequence, so the caller can join the result without checking.
    if (!wing) return sequence;
    // Turn and move run together after the pause, so a wing settles at 0.25 + 0.5 = 0.75 s, a
    // quarter second after the window has grown.
    sequence.AppendInterval(WingPause)
        .Append(Engine::TransformTweens::LocalRotate(wing, rotation, WingDuration).SetEase(Engine::Ease::OutBack))
        .Join(Engine::TransformTweens::LocalMove(wing, position, WingDuration).SetEase(Engine::Ease::OutBack));
    return sequence;
}

void ResultUnlockGalleryPicturesAppear::AppearGalleryPictures() {
    if (auto vfx = Services::Vfx()) vfx->CreateVfx(VfxType::ConfettiNewGallery, confettiRoot, ConfettiSeconds, false);
    // This local position is handed to the wings unchanged, so it marks the same spot only if all
    // three share a parent space.
    const Engine::Vector3 start = startAppearWings ? startAppearWings->localPosition() : Engine::Vector3::zero;
    if (leftImageRoot) {
        // The pose has to be stored before the lines below overwrite it, since WingBack animates
        // towards these fields.
        leftRotation = leftImageRoot->localEulerAngles();
        leftPosition = leftImageRoot->localPosition();
        leftImageRoot->SetLocalEulerAngles(Engine::Vector3::zero);
        leftImageRoot->SetLocalPosition(start);
    }
    if (rightImageRoot) {
        rightRotation = rightImageRoot->localEulerAngles();
        rightPosition = rightImageRoot->localPosition();
        rightImageRoot->SetLocalEulerAngles(Engine::Vector3::zero);
        rightImageRoot->SetLocalPosition(start);
    }
    auto own = transform();
    own->SetLocalScale(Engine::Vector3::zero);
    // Stops an earlier run, so two sequences never drive the same transforms.
    dynamicAppearSequence.Kill();
    dynamicAppearSequence = Engine::Sequence::Create();
    dynamicAppearSequence.SetLink(Engine::Ref<ResultUnlockGalleryPicturesAppear>(this));
    dynamicAppearSequence.Append(Engine::TransformTweens::Scale(own, 1.0f, GrowDuration).SetEase(Engine::Ease::OutBack))
        .Join(WingBack(leftImageRoot, leftRotation, leftPosition))
        .Join(WingBack(rightImageRoot, rightRotation, rightPosition));
    dynamicAppearSequence.OnComplete([this] {
        for (const auto& animation : {leftAnimationTweener, rightAnimationTweener, flyAnimationTweener}) {
            if (animation) animation->Play();
        }
        // Clearing the handle makes DynamicAppearSequence return an empty sequence once the
        // entrance is over.
        dynamicAppearSequence = {};
    });
}

void ResultUnlockGalleryPicturesAppear::OnDestroy() { dynamicAppearSequence.Kill(); }
