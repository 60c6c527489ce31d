// Keeping the picker's channels, its sliders and its preview in step.
#include "engine/ui/ColorPicker.h"

#include "engine/math/Mathf.h"

namespace Engine::UI {

// Holds a colour as hue, saturation, brightness and alpha, and keeps the sliders, the preview and
// the listeners in step with it. Single channels, whether set by code or by a slider, go through
// Change; whole colours go through SetCurrentColorWithoutNotify. Both end in ShowParts, which
// writes to the sliders without notifying them, so an update does not come back as a new change. A
// copy takes the channels and the preview, but neither the sliders nor the listeners.
ColorPicker::ColorPicker(const ColorPicker& original)
    : UIBehaviour(original),
      hue(original.hue),
      saturation(original.saturation),
      brightness(original.brightness),
      alpha(original.alpha),
      preview(original.preview) {}

Color ColorPicker::CurrentColor() const {
    Color color = Color::HSVToRGB(hue, saturation, brightness, false);
    color.a = alpha;
    return color;
}

void ColorPicker::SetCurrentColorWithoutNotify(Color value) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Color::RGBToHSV(value, h, s, v);
    if (s > 0.0f && v > 0.0f) hue = h;
    // Black has no saturation or hue of its own, so both stay as they were: after setting black,
    // raising the brightness brings the earlier tint back.
    if (v > 0.0f) saturation = s;
    brightness = v;
    alpha = Mathf::Clamp01(value.a);
    ShowParts();
}

void ColorPicker::SetCurrentColor(Color value) {
    const Color before = CurrentColor();
    SetCurrentColorWithoutNotify(value);
    // Compares the resulting colours, not the channels, so listeners hear nothing when the colour
    // looks the same as before.
    if (CurrentColor() != before) changed.Invoke(CurrentColor());
}

void ColorPicker::Change(float& channel, float value) {
    value = Mathf::Clamp01(value);
    // Tested after clamping, so dragging or setting beyond a limit already reached, such as 1.4 on
    // a channel at 1, raises no event.
    if (channel == value) return;
    channel = value;
    ShowParts();
    changed.Invoke(CurrentColor());
}

void ColorPicker::SetH(float value) { Change(hue, value); }
void ColorPicker::SetS(float value) { Change(saturation, value); }
void ColorPicker::SetV(float value) { Change(brightness, value); }
void ColorPicker::SetA(float value) { Change(alpha, value); }

void ColorPicker::Wire(Ref<Slider>& slot, Ref<Slider> slider, float ColorPicker::*channel) {
    slot = std::move(slider);
    if (!slot) return;
    slot->SetMinValue(0.0f);
    slot->SetMaxValue(1.0f);
    slot->SetValueWithoutNotify(this->*channel);
    // Added last, so the range and starting value set above do not pass through this listener. The
    // member pointer tells it which channel to change.
    slot->onValueChanged().AddListener([self = Ref<ColorPicker>(this), channel](float value) {
        if (auto picker = self.Get()) picker->Change(picker->*channel, value);
    });
}

void ColorPicker::SetHueSlider(Ref<Slider> value) { Wire(hueSlider, std::move(value), &ColorPicker::hue); }
void ColorPicker::SetSaturationSlider(Ref<Slider> value) {
    Wire(saturationSlider, std::move(value), &ColorPicker::saturation);
}
void ColorPicker::SetValueSlider(Ref<Slider> value) { Wire(valueSlider, std::move(value), &ColorPicker::brightness); }

void ColorPicker::SetPreview(Ref<Image> value) {
    preview = std::move(value);
    ShowParts();
}

void ColorPicker::ShowParts() {
    if (hueSlider) hueSlider->SetValueWithoutNotify(hue);
    if (saturationSlider) saturationSlider->SetValueWithoutNotify(saturation);
    if (valueSlider) valueSlider->SetValueWithoutNotify(brightness);
    if (preview) preview->SetColor(CurrentColor());
}

}  // namespace Engine::UI
