// The full-screen fade used when the game changes its whole view: the image covers the screen, the caller's action
// runs while it is covered, and the picture comes back through the fading-out image.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class FadeStateController : public Engine::SceneComponent {
public:
    // Set in the scene.
    float fadeDuration = 0.5f;                 // seconds of the whole fade, in and out
    Engine::Ref<Engine::UI::Image> fadeImage;  // full-screen; only its alpha is animated
    Engine::Ease easeFadeIn = Engine::Ease::Linear;
    Engine::Ease easeFadeOut = Engine::Ease::Linear;

    // Starts a fade and returns at once: the alpha goes to 1 over half the duration (read now), action runs (when
    // set), then the alpha goes back to 0 over the other half, which nothing waits for. A fade still running is
    // ended first: its fade-out completes at once; during its fade-in its action runs at once, exactly once,
    // instead of at its own covering. Either way the new fade starts from a clear image.
    void FadeScreen(std::function<void()> action);

    // True from a request until its action has run.
    bool IsFadingIn() const { return fading; }

private:
    void Covered(uint64_t routine, float half);
    void SetAlpha(float alpha);

    bool fading = false;     // a fade routine waits for its fade-in
    uint64_t routineId = 0;  // the running routine; a completion of an older one is ignored
    Engine::Tween fadeTweener;
    std::function<void()> onFadedCallback;
};
