// Frame-rate helpers of the game.
#pragma once

namespace CommonUtils {

// How many 60-per-second frames the current frame stands for: (1/60) / delta time, at least 0.1, no upper limit.
float CommonTimeScale();

}  // namespace CommonUtils
