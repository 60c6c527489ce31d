// Reading the older colour-scheme asset.
#include "devtools/devmenu/ColorSchemeStorage.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "gameplay/AssetJson.h"

namespace {

using AssetJson::Json;

// Turns the JSON of a colour-scheme asset into ColorScheme objects. RegisterAsset installs the
// loader, which passes each entry of "schemes" to SchemeOf, and that builds the presets with
// ColorOf and GradientOf. Array lets these loops treat a missing or null list as empty, while a
// value of another type is reported through AssetJson::Fail. The arrays are returned by reference
// into the document, so the document must outlive their use.
const Json& Array(const Json& object, std::string_view key) {
    // Static because a reference to it is returned and must stay valid after the call.
    static const Json empty = Json::array();
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return empty;
    if (!found->is_array()) AssetJson::Fail(key, "is not an array");
    return *found;
}

// Missing channels default to opaque black, so {"r": 1} gives opaque red.
Engine::Color ColorOf(const Json& value, std::string_view field) {
    const Json& color = AssetJson::RequireObject(value, field);
    return Engine::Color(AssetJson::Float(color, "r", 0.0f), AssetJson::Float(color, "g", 0.0f),
                         AssetJson::Float(color, "b", 0.0f), AssetJson::Float(color, "a", 1.0f));
}

Engine::Gradient GradientOf(const Json& preset) {
    Engine::Gradient gradient;
    auto found = preset.find("Gradient");
    // A preset without a gradient gets the default-constructed one.
    if (found == preset.end() || found->is_null()) return gradient;
    const Json& json = AssetJson::RequireObject(*found, "Gradient");
    std::vector<Engine::GradientColorKey> colors;
    for (const auto& key : Array(json, "colorKeys")) {
        const Json& entry = AssetJson::RequireObject(key, "colorKeys");
        colors.emplace_back(AssetJson::ColorValue(entry, "color", Engine::Color::white),
                            AssetJson::Float(entry, "time", 0.0f));
    }
    std::vector<Engine::GradientAlphaKey> alphas;
    for (const auto& key : Array(json, "alphaKeys")) {
        const Json& entry = AssetJson::RequireObject(key, "alphaKeys");
        alphas.emplace_back(AssetJson::Float(entry, "alpha", 1.0f), AssetJson::Float(entry, "time", 0.0f));
    }
    // With no keys of either kind the default keys stay. If just one kind is given, the other list
    // is passed empty.
    if (!colors.empty() || !alphas.empty()) gradient.SetKeys(colors, alphas);
    // Any mode text other than "Fixed" leaves the gradient's default mode.
    if (AssetJson::String(json, "mode", "Blend") == "Fixed") gradient.mode = Engine::GradientMode::Fixed;
    return gradient;
}

// Builds the scheme completely before returning it, so the loader appends a scheme only after all
// its fields have been read.
ColorScheme SchemeOf(const Json& value) {
    const Json& json = AssetJson::RequireObject(value, "schemes");
    ColorScheme scheme(AssetJson::String(json, "schemeName"), AssetJson::Int(json, "schemeId", 0));
    scheme.schemeType = AssetJson::Enum(json, "schemeType", SchemeType::None);
    scheme.target = AssetJson::Asset<Engine::Material>(json, "target", "ColorSchemeStorage");
    scheme.targetId = AssetJson::Int(json, "targetId", 0);
    scheme.schemeAdapter = AssetJson::Asset<MaterialSchemeAdapter>(json, "schemeAdapter", "ColorSchemeStorage");
    for (const auto& entry : Array(json, "colorSchemes")) {
        const Json& presetJson = AssetJson::RequireObject(entry, "colorSchemes");
        // Zero colours, so that the ones read below are not appended after white fillers.
        ColorSchemePreset preset(0);
        preset.PresetAlias = AssetJson::String(presetJson, "PresetAlias");
        for (const auto& color : Array(presetJson, "Colors")) preset.Colors.push_back(ColorOf(color, "Colors"));
        preset.Gradient = GradientOf(presetJson);
        preset.IsFolded = AssetJson::Bool(presetJson, "IsFolded", false);
        scheme.colorSchemes.push_back(std::move(preset));
    }
    return scheme;
}

}  // namespace

// Starting from -1 means that the result plus one is a free id, 0 for an empty storage. Ids below
// -1 do not lower the result.
int ColorSchemeStorage::GetMaxSchemeId() const {
    int largest = -1;
    for (const auto& scheme : schemes) largest = std::max(largest, scheme.schemeId);
    return largest;
}

void ColorSchemeStorage::RegisterAsset() {
    // The lambda runs when an asset of this type is loaded, not during registration, and it
    // appends the schemes in file order.
    Engine::Resources::RegisterJsonAsset<ColorSchemeStorage>([](ColorSchemeStorage& storage, const Json& json) {
        for (const auto& scheme : Array(AssetJson::RequireObject(json, "ColorSchemeStorage"), "schemes")) {
            storage.schemes.push_back(SchemeOf(scheme));
        }
    });
}
