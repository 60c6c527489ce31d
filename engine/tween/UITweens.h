// Ready-made tweens of interface elements: a canvas group's alpha, a graphic's colour or alpha, an image's fill,
// a rectangle's anchored position and size. Each takes the component it changes as its target (kill-by-target
// with that component reaches it) and dies with it.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class UITweens {
public:
    // The group's alpha; the group clamps each step to 0..1, so an overshooting ease rests at the ends.
    static Tweener<float> Fade(const Ref<CanvasGroup>& group, float end, float duration);
    // The colour's alpha alone: the red, green and blue stay free for other tweens.
    static Tweener<float> Fade(const Ref<UI::Graphic>& graphic, float end, float duration);
    // Every channel, alpha included.
    static Tweener<Color> ToColor(const Ref<UI::Graphic>& graphic, Color end, float duration);
    // The part a filled image draws; clamped to 0..1 by the image.
    static Tweener<float> FillAmount(const Ref<UI::Image>& image, float end, float duration);

    static Tweener<Vector2> AnchorPos(const Ref<RectTransform>& rect, Vector2 end, float duration);
    static Tweener<Vector2> SizeDelta(const Ref<RectTransform>& rect, Vector2 end, float duration);
};

}  // namespace Engine
