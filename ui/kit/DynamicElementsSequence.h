// Plays a list of dynamic elements from their start values, each after the common delay plus its own, whenever
// it is enabled (and, as a replay aid while developing, when the P key is released).
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "ui/kit/DynamicElement.h"

struct DynamicElementDelay {
    Engine::Ref<DynamicElement> animationTween;
    float delay = 0.0f;  // seconds after commonDelay
};

class DynamicElementsSequence : public Engine::SceneComponent {
public:
    // Set on the template.
    float commonDelay = 0.0f;  // seconds
    std::vector<DynamicElementDelay> dynamicElementDelays;

    // Each element in list order jumps to its start values and animates to its targets after its delay.
    void Play();
    // Replaces the list by every element on this object and below, depth first, each before its children, with
    // delay 0.
    void FindAllDynamicElements();

protected:
    void Awake() override;
    void OnEnable() override { Play(); }
    void Update() override;
};
