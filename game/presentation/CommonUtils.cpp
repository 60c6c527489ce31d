// The common time scale of the scripted stick path.
#include "game/presentation/CommonUtils.h"

#include <algorithm>
#include <limits>

#include "engine/loop/Time.h"

float CommonUtils::CommonTimeScale() {
    const float scale = 0.016666668f / Engine::Time::deltaTime();
    return std::clamp(scale, 0.1f, std::numeric_limits<float>::max());
}
