// The breathing scale of an element.
#include "ui/kit/CommonBouncing.h"

#include <cmath>

#include "engine/loop/Time.h"

// Computes the scale afresh from initialScale each frame, so nothing accumulates: width amplitude
// 0.1 around offset 1 swings between 0.9 and 1.1 of the initial width.
void CommonBouncing::Update() {
    const float t = Engine::Time::realtimeSinceStartup();
    transform()->SetLocalScale(Engine::Vector3(
        initialScale.x * (WidthAmplitudeOffset + WidthAmplitude * std::cos(t * WidthFrequency + WidthTimeOffset)),
        initialScale.y * (HeightAmplitudeOffset + HeightAmplitude * std::cos(t * HeightFrequency + HeightTimeOffset)),
        initialScale.z));
}
