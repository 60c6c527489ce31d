// Reading one liquid's entry of the liquid data.
#include "gameplay/LiquidInfo.h"

#include "gameplay/AssetJson.h"

// Builds one liquid's info from its JSON entry, starting from the defaults and reading key by key.
// The entry itself must be an object, while each key in it has a fallback. LiquidData calls this
// for every liquid in its map.
LiquidInfo LiquidInfo::FromJson(const nlohmann::json& value, std::string_view field) {
    using namespace AssetJson;
    const auto& entry = RequireObject(value, field);
    LiquidInfo info;
    auto params = entry.find("distParams");
    // A missing or null block leaves all five parameters at 0; any other value must be an object.
    if (params != entry.end() && !params->is_null()) {
        const auto& distParams = RequireObject(*params, "distParams");
        info.distParams.distortionInner = Float(distParams, "distortionInner", 0.0f);
        info.distParams.distortionOuter = Float(distParams, "distortionOuter", 0.0f);
        info.distParams.distortionRadiusDecrease = Float(distParams, "distortionRadiusDecrease", 0.0f);
        info.distParams.distortionSpeed = Float(distParams, "distortionSpeed", 0.0f);
        info.distParams.brushSize = Float(distParams, "brushSize", 0.0f);
    }
    info.resultColor = ColorValue(entry, "resultColor", Engine::Color::clear);
    info.aimTexture = Texture(entry, "aimTexture", "LiquidData");
    info.particlesColor = ColorValue(entry, "particlesColor", Engine::Color::clear);
    info.streamColor = ColorValue(entry, "streamColor", Engine::Color::clear);
    info.pitcherLiquidColor = ColorValue(entry, "pitcherLiquidColor", Engine::Color::clear);
    info.uiButtonColor = ColorValue(entry, "uiButtonColor", Engine::Color::clear);
    // The arguments after the key are the default 0 and the limits 0 and 1.
    info.normalMapEffect = RangedFloat(entry, "normalMapEffect", 0.0f, 0.0f, 1.0f);
    // The shadow falls back to opaque black, unlike the other colours, which fall back to clear.
    info.shadowColor = ColorValue(entry, "shadowColor", Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    info.soundKey = String(entry, "soundKey", liquidsSoundKeys[0]);
    info.loopSoundKey = String(entry, "loopSoundKey", liquidsSoundKeys[0]);
    return info;
}
