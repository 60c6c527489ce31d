// The time scales by frame time.
#include "game/presentation/CommonUtils.h"

#include <algorithm>
#include <limits>

#include "engine/loop/Time.h"

float CommonUtils::CommonTimeScale() {
    const float scale = 0.016666668f / Engine::Time::deltaTime();
    return std::clamp(scale, 0.1f, std::numeric_limits<float>::max());
}

float CommonUtils::ClampTimeScale(float targetFrames, float min, float max) {
    // Requires min <= max, as std::clamp does.
    return std::clamp((1.0f / targetFrames) / Engine::Time::deltaTime(), min, max);
}
