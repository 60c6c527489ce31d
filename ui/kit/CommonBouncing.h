// A steady breathing of an element's width and height, on real time so a paused game still breathes.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/SceneComponent.h"

class CommonBouncing : public Engine::SceneComponent {
public:
    // Each axis: scale x (offset + amplitude x cos(t x frequency + time offset)), t in real seconds.
    float WidthAmplitude = 0.0f;
    float WidthAmplitudeOffset = 1.0f;
    float WidthFrequency = 0.0f;
    float WidthTimeOffset = 0.0f;
    float HeightAmplitude = 0.0f;
    float HeightAmplitudeOffset = 1.0f;
    float HeightFrequency = 0.0f;
    float HeightTimeOffset = 0.0f;

    Engine::Vector3 InitialScale() const { return initialScale; }

protected:
    void Awake() override { initialScale = transform()->localScale(); }
    void Update() override;

private:
    Engine::Vector3 initialScale = Engine::Vector3::one;
};
