// One liquid's spreading parameters, colours, aim picture and pouring sounds.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"

// Carries what one liquid needs for spreading, drawing and sounding, read through plain getters.
// FromJson fills all of it at load time; afterwards only the spreading parameters can be replaced,
// through SetLiquidDistortionParams. Objects are shared by pointer from LiquidData, so such a
// replacement reaches every holder.
class LiquidInfo {
public:
    // The field names are also the keys of the remote configuration's liquid texts.
    struct LiquidDistortionParams {
        // The zero defaults matter: a key left out of a liquid text ends up as 0.
        float distortionInner = 0.0f;
        float distortionOuter = 0.0f;
        float distortionRadiusDecrease = 0.0f;
        float distortionSpeed = 0.0f;
        float brushSize = 0.0f;
    };

    // The known liquid sound keys; the first is the default of both sound keys.
    static constexpr std::array<std::string_view, 5> liquidsSoundKeys = {"liquid_color", "liquid_coffee", "liquid_milk",
                                                                         "liquid_coffee_looped", "liquid_honey"};

    // Returns a reference into this object, so it shows later replacements and must not outlive
    // the info.
    const LiquidDistortionParams& DistortionParams() const { return distParams; }
    float DistortionInner() const { return distParams.distortionInner; }
    float DistortionOuter() const { return distParams.distortionOuter; }
    // The name is shorter than the field: the value is the radius decrease, not a radius.
    float DistortionRadius() const { return distParams.distortionRadiusDecrease; }
    float DistortionSpeed() const { return distParams.distortionSpeed; }
    // Returns brushSize under another name, so a search for the JSON key does not lead to its
    // readers.
    float BrushScale() const { return distParams.brushSize; }
    Engine::Color ResultColor() const { return resultColor; }
    Engine::Ref<Engine::Texture2D> AimTexture() const { return aimTexture; }
    Engine::Color ParticlesColor() const { return particlesColor; }
    Engine::Color StreamColor() const { return streamColor; }
    Engine::Color PitcherLiquidColor() const { return pitcherLiquidColor; }
    Engine::Color UiButtonColor() const { return uiButtonColor; }
    float NormalMapEffect() const { return normalMapEffect; }
    Engine::Color ShadowColor() const { return shadowColor; }
    // Both sound keys are returned by reference and stay valid only as long as this info does.
    const std::string& SoundKey() const { return soundKey; }
    const std::string& LoopSoundKey() const { return loopSoundKey; }

    // Replaces all five values at once. A text that sets only brushSize therefore turns the four
    // distortion values to 0 instead of keeping the loaded ones.
    void SetLiquidDistortionParams(const LiquidDistortionParams& params) { distParams = params; }

    // {"distParams": {"distortionInner": .., ...}, "resultColor": {"r","g","b","a"}, "aimTexture": path,
    //  "particlesColor", "streamColor", "pitcherLiquidColor", "uiButtonColor", "normalMapEffect": 0..1,
    //  "shadowColor", "soundKey", "loopSoundKey"}
    static LiquidInfo FromJson(const nlohmann::json& value, std::string_view field);

private:
    LiquidDistortionParams distParams;
    // The initial values from here down match the fallbacks in FromJson, so a default changed in
    // one place needs the same change in the other.
    Engine::Color resultColor = Engine::Color::clear;
    Engine::Ref<Engine::Texture2D> aimTexture;
    Engine::Color particlesColor = Engine::Color::clear;
    Engine::Color streamColor = Engine::Color::clear;
    Engine::Color pitcherLiquidColor = Engine::Color::clear;
    Engine::Color uiButtonColor = Engine::Color::clear;
    float normalMapEffect = 0.0f;  // 0 .. 1
    Engine::Color shadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    // The key table holds string views, so the text is copied into an owned string.
    std::string soundKey{liquidsSoundKeys[0]};
    std::string loopSoundKey{liquidsSoundKeys[0]};
};
