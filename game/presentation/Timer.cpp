// Stepping the countdown.
#include "game/presentation/Timer.h"

#include <utility>

// Adds up the stepped time until it reaches the total, then clears the started flag before running
// the optional callback.
Timer::Timer(float time, std::function<void()> onFinish) : totalSeconds(time), onFinish(std::move(onFinish)) {}

void Timer::CustomUpdate(float deltaTime) {
    if (!isStarted) return;
    currentSeconds += deltaTime;
    if (totalSeconds <= currentSeconds) FinishTimer();
}

void Timer::FinishTimer() {
    isStarted = false;
    if (onFinish) onFinish();
}
