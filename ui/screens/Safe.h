// The animated box of a chest: opening it fires its animation's "Open" trigger.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"

class Safe : public Engine::SceneComponent {
public:
    static constexpr const char* OpenTrigger = "Open";

    Safe() = default;
    Safe(const Safe& original) : SceneComponent(original), animator(original.animator) {}

    // Set on the template.
    Engine::Ref<Engine::Animator> animator;

    void Open() {
        if (animator) animator->SetTrigger(OpenTrigger);
    }

    // A closed chest whose lid swings open on the trigger, seconds after it.
    static constexpr float OpenSeconds = 0.5f;
    static Engine::Ref<Engine::GameObject> Build(const Engine::Ref<Engine::GameObject>& parent, float size);
};
