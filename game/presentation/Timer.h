// A countdown stepped by its owner: it finishes once its total time has been stepped through.
#pragma once

#include <functional>

class Timer {
public:
    // Started at 0 of time seconds.
    Timer(float time, std::function<void()> onFinish);

    // 0 at the start, 1 at the total.
    float CurrentProgress() const { return currentSeconds / totalSeconds; }
    bool IsStarted() const { return isStarted; }

    // While started, adds deltaTime; once the total is reached it stops and calls onFinish, once.
    void CustomUpdate(float deltaTime);
    // Stops and calls onFinish, even when already stopped.
    void FinishTimer();

private:
    float totalSeconds;
    float currentSeconds = 0.0f;
    std::function<void()> onFinish;
    bool isStarted = true;
};
