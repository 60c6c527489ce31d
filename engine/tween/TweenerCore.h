// A tween of one value through a getter and a setter: reads its start when it starts, writes each step.
// Internal to the tweening library; callers hold a Tweener<T> handle.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/loop/Debug.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace Engine::Detail {

template <class T>
class TweenerCore final : public TweenCore {
public:
    TweenerCore(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
        : getter(std::move(getter)), setter(std::move(setter)), endSetting(end), startValue(end), endValue(end) {
        duration = seconds > 0.0f ? seconds : 0.0f;
    }

    // Starts from this value instead of reading the getter.
    void SetFrom(T value) {
        if (!CanChangeTiming()) return;
        fromValue = value;
        hasFrom = true;
    }

    T StartValue() const { return startValue; }
    T EndValue() const { return startCaptured ? endValue : endSetting; }

    // New end (absolute); a new duration when newDuration >= 0 (ignored inside a sequence, whose timing is
    // fixed); with snapStart the start becomes the current value. A running tween then plays again from its
    // first loop (its delay is not replayed).
    void ChangeEndValue(T value, float newDuration, bool snapStart) {
        if (killed) return;
        endSetting = value;
        relative = false;
        if (snapStart) {
            startValue = Read();
            startCaptured = true;
            hasFrom = false;
        }
        if (startCaptured) endValue = value;
        if (!IsNested()) {
            if (newDuration >= 0.0f) duration = newDuration;
            ResetTimeline();
        }
    }

protected:
    void CaptureStart() override {
        startValue = hasFrom ? fromValue : Read();
        endValue = relative ? TweenValue<T>::Add(startValue, endSetting) : endSetting;
    }

    void Render(float, float fraction, bool) override {
        if (!setter || !OwnersAlive()) return;
        // The ends are written as they are: start + (end - start) x 1 can miss end by a rounding step.
        const float progress = EaseProgress(fraction);
        T value = progress == 1.0f   ? endValue
                  : progress == 0.0f ? startValue
                                     : TweenValue<T>::Lerp(startValue, endValue, progress);
        try {
            setter(value);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }

private:
    T Read() {
        if (!getter || !OwnersAlive()) return endSetting;
        try {
            return getter();
        } catch (...) {
            Debug::LogException(std::current_exception());
            return endSetting;
        }
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T endSetting;
    T startValue;
    T endValue;
    T fromValue{};
    bool hasFrom = false;
};

}  // namespace Engine::Detail
