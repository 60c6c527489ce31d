// A colour control by hue, saturation, value and alpha: three sliders (hue, saturation, value, each 0..1) pick
// the colour, a preview image shows it, and onValueChanged follows every change of the colour.
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/ListenerEvent.h"

namespace Engine::UI {

class ColorPicker : public UIBehaviour {
public:
    using ColorEvent = Events::ListenerEvent<Color>;

    ColorPicker() = default;
    // A copy is wired to its own sliders when they are set again.
    ColorPicker(const ColorPicker& original);

    // Opaque white by default.
    Color CurrentColor() const;
    // Takes the colour's hue, saturation and value (a grey keeps the hue it had) and alpha; onValueChanged when
    // the colour changes.
    void SetCurrentColor(Color value);
    void SetCurrentColorWithoutNotify(Color value);

    float H() const noexcept { return hue; }
    float S() const noexcept { return saturation; }
    float V() const noexcept { return brightness; }
    float A() const noexcept { return alpha; }
    // Each clamps to 0..1 and raises onValueChanged when the colour changes.
    void SetH(float value);
    void SetS(float value);
    void SetV(float value);
    void SetA(float value);

    // The optional parts; a slider set here drives its channel and follows it.
    void SetHueSlider(Ref<Slider> value);
    void SetSaturationSlider(Ref<Slider> value);
    void SetValueSlider(Ref<Slider> value);
    void SetPreview(Ref<Image> value);

    ColorEvent& onValueChanged() noexcept { return changed; }

private:
    void Change(float& channel, float value);
    void Wire(Ref<Slider>& slot, Ref<Slider> slider, float ColorPicker::*channel);
    void ShowParts();

    float hue = 0.0f;
    float saturation = 0.0f;
    float brightness = 1.0f;
    float alpha = 1.0f;
    Ref<Slider> hueSlider;
    Ref<Slider> saturationSlider;
    Ref<Slider> valueSlider;
    Ref<Image> preview;
    ColorEvent changed;
};

}  // namespace Engine::UI
