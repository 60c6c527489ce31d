// A topping shaken as particles: it falls onto the drink's surface for the data's sprinkling time, with
// selection haptics while it falls.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "gameplay/DecorationObjectBase.h"

class DecorationObjectSprinkle : public DecorationObjectBase {
public:
    // Set on the template.
    Engine::Ref<Engine::ParticleSystem> decorParticleSystem;

    SprinkleData::SprinkleActionType SprinkleActionType() const override {
        return SprinkleData::SprinkleActionType::ParticleSystem;
    }
    // Haptic spacing and sound every time; the first start also plays the particles for the sprinkling time,
    // with haptics from vibrationDelay after the start to vibrationDelay after the end, then completes.
    void StartDecoration() override;
    // A selection haptic while the haptics are on.
    void CustomUpdate(float deltaTime) override;
    // The falling particles collide with the surface (its transform becomes the first collision plane); the
    // object stays where it is.
    void SetTargetObject(const Engine::Ref<CoffeeSurfaceMesh>& surface, const Engine::Ref<Engine::Transform>& root,
                         const Engine::Ref<Cup>& cup) override;
    // True pauses the particles with their children; false plays them and stops the emission (the live ones
    // go on, no new ones come).
    void FreezeSelf(bool freeze) override;

    bool IsVibrating() const { return isVibrating; }
    Engine::Sequence DecorationSequence() const { return decorationSequence; }

private:
    bool isVibrating = false;
    Engine::Sequence decorationSequence;
};
