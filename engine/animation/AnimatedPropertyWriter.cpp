// One writer per component a property lives on.
#include "engine/animation/AnimatedPropertyWriter.h"

#include "engine/objects/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Detail {

namespace {

// Writes one sampled animation value into the component its property belongs to.
// WriteAnimatedProperty chooses the target by property, looks the component up on the object for
// each call, and passes it to a helper. The helpers read the current vector or colour, replace one
// component and write the whole back, so tracks for x and y of the same property can run one after
// the other without undoing each other.
void WriteTransform(Transform& transform, AnimatedProperty property, float value) {
    Vector3 position = transform.localPosition();
    Vector3 scale = transform.localScale();
    switch (property) {
        case AnimatedProperty::LocalPositionX:
            position.x = value;
            break;
        case AnimatedProperty::LocalPositionY:
            position.y = value;
            break;
        case AnimatedProperty::LocalPositionZ:
            position.z = value;
            break;
        case AnimatedProperty::LocalScaleX:
            scale.x = value;
            break;
        case AnimatedProperty::LocalScaleY:
            scale.y = value;
            break;
        case AnimatedProperty::LocalScaleZ:
            scale.z = value;
            break;
        default:
            return;
    }
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
}

void WriteRect(RectTransform& rect, AnimatedProperty property, float value) {
    // Anything that is not an anchored position is treated as a size here, so the caller must pass
    // just the four rectangle properties.
    const bool position =
        property == AnimatedProperty::AnchoredPositionX || property == AnimatedProperty::AnchoredPositionY;
    Vector2 current = position ? rect.anchoredPosition() : rect.sizeDelta();
    const bool x = property == AnimatedProperty::AnchoredPositionX || property == AnimatedProperty::SizeDeltaX;
    // Refers into the local copy, so the other axis goes back as it was read: a size of (100, 50)
    // with SizeDeltaY at 80 becomes (100, 80).
    float& axis = x ? current.x : current.y;
    // An exact comparison is enough, since a held clip yields the same float each frame and then
    // skips the setter.
    if (axis == value) return;
    axis = value;
    if (position) {
        rect.SetAnchoredPosition(current);
    } else {
        rect.SetSizeDelta(current);
    }
}

void WriteColor(UI::Graphic& graphic, AnimatedProperty property, float value) {
    Color color = graphic.color();
    switch (property) {
        case AnimatedProperty::ColorR:
            color.r = value;
            break;
        case AnimatedProperty::ColorG:
            color.g = value;
            break;
        case AnimatedProperty::ColorB:
            color.b = value;
            break;
        // Stands for alpha: the caller sends only the four colour properties here.
        default:
            color.a = value;
            break;
    }
    graphic.SetColor(color);  // unchanged colours leave the mesh alone
}

}  // namespace

void WriteAnimatedProperty(GameObject& object, const AnimationTrack& track, float value) {
    switch (track.property) {
        case AnimatedProperty::Custom:
            if (track.setter) track.setter(object, value);
            return;
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY:
        case AnimatedProperty::SizeDeltaX:
        case AnimatedProperty::SizeDeltaY:
            if (auto rect = object.GetComponent<RectTransform>()) WriteRect(*rect, track.property, value);
            return;
        case AnimatedProperty::CanvasGroupAlpha:
            if (auto group = object.GetComponent<CanvasGroup>()) group->SetAlpha(value);
            return;
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA:
            if (auto graphic = object.GetComponent<UI::Graphic>()) WriteColor(*graphic, track.property, value);
            return;
        case AnimatedProperty::Enabled:
            // The track finds its own behaviour on the object; without a finder, or when it finds
            // none, the value is dropped.
            if (Behaviour* behaviour = track.behaviour ? track.behaviour(object) : nullptr) {
                // Curves give floats, so the switch flips at one half: 0.49 is off and 0.5 is on.
                const bool on = value >= 0.5f;
                // Calls SetEnabled only on a real change, not on each sampled frame.
                if (behaviour->enabled() != on) behaviour->SetEnabled(on);
            }
            return;
        // The remaining properties are the position and scale axes. A new property that lives on
        // another component needs its own case above, or it ends up here and WriteTransform
        // ignores it.
        default:
            WriteTransform(*object.transform(), track.property, value);
            return;
    }
}

}  // namespace Engine::Detail
