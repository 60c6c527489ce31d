// Building an authored tween from its settings and forwarding the controls to it.
#include "engine/tween/TweenAnimation.h"

#include <string>

#include "engine/loop/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Turns authored settings into one running tween and passes the controls on to it. Start, Play and
// Restart all go through Build, which does its work once: Create picks the tween for the animation
// type, then Build applies timing, ease and id and stores the handle in running. Create reports a
// missing component with an empty handle, which Build turns into a warning worded by
// NeededComponent. While no tween is stored, the controls act on an empty handle and do nothing.
const char* NeededComponent(TweenAnimation::AnimationType type) {
    switch (type) {
        case TweenAnimation::AnimationType::Fade:
            return "canvas group or graphic";
        case TweenAnimation::AnimationType::Color:
            return "graphic";
        case TweenAnimation::AnimationType::FillAmount:
            return "image";
        case TweenAnimation::AnimationType::AnchorPos:
        case TweenAnimation::AnimationType::UIWidthHeight:
            return "rectangle transform";
        default:
            return "transform";
    }
}

}  // namespace

void TweenAnimation::Start() { Build(); }

// Kills without jumping to the end. Has no effect when nothing was built or the tween is already
// dead.
void TweenAnimation::OnDestroy() { running.tween.Kill(); }

// May come before Start: it then builds the tween early, and the Build in Start returns at once.
// With autoPlay off, Build leaves the tween paused and the second call sets it going.
void TweenAnimation::Play() {
    Build();
    running.tween.Play();
}

void TweenAnimation::Restart() {
    Build();
    running.tween.Restart();
}

void TweenAnimation::Pause() { running.tween.Pause(); }

void TweenAnimation::Complete() { running.tween.Complete(); }

void TweenAnimation::Kill() { running.tween.Kill(); }

void TweenAnimation::Build() {
    if (running.built) return;
    // Set before the checks below, so a build that finds nothing to animate is not tried again and
    // warns only once.
    running.built = true;
    GameObject* animated = target ? target.Get() : gameObject().Get();
    if (!animated || animationType == AnimationType::None) return;
    Tween created = Create(*animated);
    if (!created) {
        Debug::LogWarning("TweenAnimation on \"" + name() + "\": \"" + animated->name() + "\" has no " +
                              NeededComponent(animationType) + " to animate.",
                          Ref<Object>(this));
        return;
    }
    // Has to happen before the manager's next update, which would otherwise start playing the new
    // tween.
    if (!autoPlay) created.Pause();
    created.SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill).SetRelative(isRelative);
    // The link is to this component, not to the animated object, so a tween on another target
    // still ends with its author.
    created.SetIgnoreTimeScale(isIndependentUpdate).SetLink(Ref<TweenAnimation>(this));
    // The curve overload also stores the curve. Passing CustomCurve as a plain ease would leave no
    // function to call, and EaseProgress would fall back to DefaultEase().
    if (easeType == Ease::CustomCurve) {
        created.SetEase(easeCurve);
    } else {
        created.SetEase(easeType);
    }
    if (!id.empty()) created.SetId(id);
    running.tween = created;
}

Tween TweenAnimation::Create(GameObject& animated) {
    const Ref<Transform> transform = animated.transform();
    switch (animationType) {
        case AnimationType::Move:
            return TransformTweens::Move(transform, endValueV3, duration);
        case AnimationType::LocalMove:
            return TransformTweens::LocalMove(transform, endValueV3, duration);
        case AnimationType::Rotate:
            return TransformTweens::Rotate(transform, endValueV3, duration, rotateMode);
        case AnimationType::LocalRotate:
            return TransformTweens::LocalRotate(transform, endValueV3, duration, rotateMode);
        case AnimationType::Scale:
            return TransformTweens::Scale(transform, endValueV3, duration);
        case AnimationType::Fade:
            if (auto group = animated.GetComponent<CanvasGroup>())
                return UITweens::Fade(group, endValueFloat, duration);
            if (auto graphic = animated.GetComponent<UI::Graphic>()) {
                return UITweens::Fade(graphic, endValueFloat, duration);
            }
            return {};
        case AnimationType::Color:
            if (auto graphic = animated.GetComponent<UI::Graphic>()) {
                return UITweens::ToColor(graphic, endValueColor, duration);
            }
            return {};
        case AnimationType::FillAmount:
            if (auto image = animated.GetComponent<UI::Image>()) {
                return UITweens::FillAmount(image, endValueFloat, duration);
            }
            return {};
        case AnimationType::AnchorPos:
            if (auto rect = animated.GetComponent<RectTransform>()) {
                return UITweens::AnchorPos(rect, endValueV2, duration);
            }
            return {};
        case AnimationType::UIWidthHeight:
            if (auto rect = animated.GetComponent<RectTransform>()) {
                return UITweens::SizeDelta(rect, endValueV2, duration);
            }
            return {};
        case AnimationType::None:
        // Build returns early for None, so only a number outside the enum gets here.
        default:
            return {};
    }
}

}  // namespace Engine
