// The fade routine: one tween per half, the action between them.
#include "ui/screens/FadeStateController.h"

#include <utility>

#include "engine/tween/UITweens.h"

void FadeStateController::FadeScreen(std::function<void()> action) {
    std::function<void()> interrupted;
    if (fading) {
        fading = false;
        ++routineId;  // the earlier fade-in's completion must not run its action a second time
        interrupted = std::exchange(onFadedCallback, {});
    }
    if (fadeTweener.IsActive()) fadeTweener.Complete();
    if (interrupted) interrupted();
    SetAlpha(0.0f);

    onFadedCallback = std::move(action);
    fading = true;
    const uint64_t routine = ++routineId;
    const float half = fadeDuration * 0.5f;
    if (!fadeImage) {
        Covered(routine, half);
        return;
    }
    fadeTweener = Engine::UITweens::Fade(fadeImage, 1.0f, half)
                      .SetEase(easeFadeIn)
                      .SetLink(Engine::Ref<FadeStateController>(this))
                      .OnComplete([this, routine, half] { Covered(routine, half); });
}

void FadeStateController::Covered(uint64_t routine, float half) {
    if (!fading || routine != routineId) return;
    fading = false;
    if (auto action = std::exchange(onFadedCallback, {})) action();
    // The action may have asked for a new fade, which owns the image from here.
    if (fading || routine != routineId || !fadeImage) return;
    fadeTweener = Engine::UITweens::Fade(fadeImage, 0.0f, half)
                      .SetEase(easeFadeOut)
                      .SetLink(Engine::Ref<FadeStateController>(this));
}

void FadeStateController::SetAlpha(float alpha) {
    if (!fadeImage) return;
    Engine::Color color = fadeImage->color();
    color.a = alpha;
    fadeImage->SetColor(color);
}
