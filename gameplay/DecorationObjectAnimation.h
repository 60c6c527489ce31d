// A topping played by its animator: it sits on the cup or floats on the drink, knocks (a haptic) when its
// animation says so and completes on the animation's last event.
#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "gameplay/DecorationObjectBase.h"

class DecorationObjectAnimation : public DecorationObjectBase, public Engine::AnimationEventReceiver {
public:
    // Answers the animation events ObjectHit and DecorationComplete.
    DecorationObjectAnimation();

    // Set on the template.
    Engine::Ref<Engine::Animator> animator;

    SprinkleData::SprinkleActionType SprinkleActionType() const override {
        return SprinkleData::SprinkleActionType::Animated;
    }
    // Sets the trigger "AnimationStart".
    void StartDecoration() override;
    // Under the cup's static decoration root for a static topping, else under the surface's dynamic one; local
    // zero, identity rotation.
    void SetTargetObject(const Engine::Ref<CoffeeSurfaceMesh>& surface, const Engine::Ref<Engine::Transform>& root,
                         const Engine::Ref<Cup>& cup) override;
    // A medium-impact haptic.
    void ObjectHit();
    void DecorationComplete() { Complete(); }
};
