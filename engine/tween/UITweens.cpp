// Interface shortcuts on the property tween shape.
#include "engine/tween/UITweens.h"

#include "engine/tween/PropertyTween.h"

namespace Engine {

// Each shortcut passes PropertyTween the component, the end value, the duration and a pair of
// lambdas, one that reads the property and one that writes it. The lambdas receive the component
// by reference and capture nothing, so they hold no reference of their own to it. Values go
// through the component's ordinary setters, which apply any limits, such as the canvas group's
// 0..1 clamp.
Tweener<float> UITweens::Fade(const Ref<CanvasGroup>& group, float end, float duration) {
    return Detail::PropertyTween<float>(
        group, end, duration, 0.0f, [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float value) { g.SetAlpha(value); });
}

Tweener<float> UITweens::Fade(const Ref<UI::Graphic>& graphic, float end, float duration) {
    return Detail::PropertyTween<float>(
        graphic, end, duration, 0.0f, [](UI::Graphic& g) { return g.color().a; },
        [](UI::Graphic& g, float value) {
            // Reads the colour anew at each step; writing back one remembered from the start would
            // undo red, green and blue changes made meanwhile.
            Color color = g.color();
            color.a = value;
            g.SetColor(color);
        });
}

// Writes alpha too, so with a Fade running on the same graphic, whichever writes last in a step
// decides the alpha.
Tweener<Color> UITweens::ToColor(const Ref<UI::Graphic>& graphic, Color end, float duration) {
    return Detail::PropertyTween<Color>(
        graphic, end, duration, Color::white, [](UI::Graphic& g) { return g.color(); },
        [](UI::Graphic& g, Color value) { g.SetColor(value); });
}

Tweener<float> UITweens::FillAmount(const Ref<UI::Image>& image, float end, float duration) {
    return Detail::PropertyTween<float>(
        image, end, duration, 0.0f, [](UI::Image& i) { return i.fillAmount(); },
        [](UI::Image& i, float value) { i.SetFillAmount(value); });
}

Tweener<Vector2> UITweens::AnchorPos(const Ref<RectTransform>& rect, Vector2 end, float duration) {
    return Detail::PropertyTween<Vector2>(
        rect, end, duration, Vector2::zero, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 value) { r.SetAnchoredPosition(value); });
}

Tweener<Vector2> UITweens::SizeDelta(const Ref<RectTransform>& rect, Vector2 end, float duration) {
    return Detail::PropertyTween<Vector2>(
        rect, end, duration, Vector2::zero, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 value) { r.SetSizeDelta(value); });
}

}  // namespace Engine
