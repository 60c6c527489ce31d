// The manager asset, its material application and its loader.
#include "devtools/colorschemes/ColorSchemeManager.h"

#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "gameplay/AssetJson.h"

namespace ColorSchemes {

// Loads the colour schemes from their JSON asset and spreads colour changes to whatever shows
// them. The registered loader builds schemes, targets and presets; Instance keeps a handle to the
// loaded asset. ColorChanged and PresetChanged first write to the materials that the adapters name
// and then raise the two events here, which ColorSchemeListener uses for renderers and UI
// graphics. They work on the scheme they are given, which may be a copy held by the editor widget.
Core::Event<ColorScheme&, const std::string&> ColorSchemeManager::OnColorChanged;
Core::Event<ColorScheme&> ColorSchemeManager::OnPresetChanged;

namespace {

// The one shared handle, created on first use and emptied by ResetForTests.
Engine::Ref<ColorSchemeManager>& Cached() {
    static Engine::Ref<ColorSchemeManager> manager;
    return manager;
}

using AssetJson::Json;

const Json& List(const Json& object, std::string_view key) {
    // Static because the function returns a reference, which must stay valid for the caller's
    // loop. A missing key and a null both read as this empty list; a value of another kind is an
    // error.
    static const Json empty = Json::array();
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return empty;
    if (!found->is_array()) AssetJson::Fail(key, "is not an array");
    return *found;
}

std::vector<std::string> Strings(const Json& object, std::string_view key) {
    std::vector<std::string> values;
    // A value that isn't a string becomes an empty entry and isn't skipped, since positions carry
    // meaning: skipping one would shift later shader names to other parameters, or colour keys to
    // other colours.
    for (const auto& value : List(object, key)) values.push_back(value.is_string() ? value.get<std::string>() : "");
    return values;
}

std::shared_ptr<Target> TargetOf(const Json& value) {
    const Json& json = AssetJson::RequireObject(value, "targets");
    auto target = std::make_shared<Target>();
    target->displayName = AssetJson::String(json, "displayName");
    // The id made by the constructor is the default, so a target stored without one gets a new id
    // at each load, and stored colour keys can't refer to it.
    target->id = AssetJson::String(json, "id", target->id);
    target->type = AssetJson::Enum(json, "type", TargetTypes::MaterialSet);
    if (auto set = json.find("materialSet"); set != json.end() && set->is_object()) {
        for (const auto& entry : List(*set, "adapters")) {
            const Json& adapter = AssetJson::RequireObject(entry, "adapters");
            target->materialSet.adapters.push_back(
                {AssetJson::Asset<Engine::Material>(adapter, "material", "ColorSchemeManager"),
                 Strings(adapter, "shaderParams")});
        }
        // Taken as stored, without matching it to the adapters' lists; its length is the target's
        // parameter count.
        target->materialSet.displayParams = Strings(*set, "displayParams");
    }
    return target;
}

ColorSchemePreset PresetOf(const Json& value) {
    const Json& json = AssetJson::RequireObject(value, "presets");
    ColorSchemePreset preset;
    preset.displayName = AssetJson::String(json, "displayName");
    preset.id = AssetJson::String(json, "id", preset.id);
    preset.colorKeys = Strings(json, "colorKeys");
    for (const auto& color : List(json, "colorVals")) {
        const Json& c = AssetJson::RequireObject(color, "colorVals");
        // A missing alpha means opaque while the other channels default to 0, so {"r": 1} is read
        // as opaque red.
        preset.colorVals.emplace_back(AssetJson::Float(c, "r", 0), AssetJson::Float(c, "g", 0),
                                      AssetJson::Float(c, "b", 0), AssetJson::Float(c, "a", 1));
    }
    // Needed before the preset is used: lookups read the colours, not the two stored lists filled
    // above.
    preset.OnAfterDeserialize();
    return preset;
}

}  // namespace

Engine::Ref<ColorSchemeManager> ColorSchemeManager::Instance() {
    auto& manager = Cached();
    if (!manager) manager = Engine::Resources::Load<ColorSchemeManager>(ResourceName);
    return manager;
}

// Drops only the handle, so the next Instance call loads again; event subscriptions stay.
void ColorSchemeManager::ResetForTests() { Cached().Reset(); }

// The asset keeps ownership of the scheme behind the returned pointer. Null means that no asset
// loads or no scheme has the id.
ColorScheme* ColorSchemeManager::GetScheme(const std::string& colorSchemeId) {
    auto manager = Instance();
    if (!manager) return nullptr;
    for (const auto& scheme : manager->colorSchemes) {
        if (scheme && scheme->id == colorSchemeId) return scheme.get();
    }
    return nullptr;
}

void ColorSchemeManager::ApplyToMaterials(const ColorScheme& colorScheme, const std::string& targetId) {
    // Shared by all targets and parameters of the call, so ten missing colours still give one
    // warning.
    bool warned = false;
    for (const auto& target : colorScheme.targets) {
        if (!target || target->type != TargetTypes::MaterialSet) continue;
        if (!targetId.empty() && targetId != target->id) continue;
        const auto& set = target->materialSet;
        // Parameter i of the set is entry i in each adapter's list. With lists {"_Color"} and
        // {"_Tint", "_Glow"}, index 0 colours both materials and index 1 only the second.
        for (size_t i = 0; i < set.displayParams.size(); ++i) {
            const auto color = colorScheme.GetColor(*target->GetColorId(static_cast<int>(i)));
            if (!color) {
                if (!warned) {
                    Engine::Debug::LogWarning("[ColorSchemeManager]: the active preset of \"" +
                                              colorScheme.displayName +
                                              "\" lacks colours of its targets; they are left as they are.");
                    warned = true;
                }
                continue;
            }
            for (const auto& adapter : set.adapters) {
                if (i < adapter.shaderParams.size() && !adapter.shaderParams[i].empty() && adapter.material) {
                    adapter.material->SetColor(adapter.shaderParams[i], *color);
                }
            }
        }
    }
}

void ColorSchemeManager::ColorChanged(ColorScheme& colorScheme, const std::string& targetId) {
    // The asset serves only as a gate here; its own schemes are neither searched nor changed.
    if (!Instance()) return;
    ApplyToMaterials(colorScheme, targetId);
    OnColorChanged.Raise(colorScheme, targetId);
}

void ColorSchemeManager::PresetChanged(ColorScheme& colorScheme) {
    if (!Instance()) return;
    ApplyToMaterials(colorScheme, "");
    OnPresetChanged.Raise(colorScheme);
}

void ColorSchemeManager::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<ColorSchemeManager>([](ColorSchemeManager& manager, const Json& json) {
        for (const auto& value : List(AssetJson::RequireObject(json, "ColorSchemeManager"), "colorSchemes")) {
            const Json& entry = AssetJson::RequireObject(value, "colorSchemes");
            auto scheme = std::make_shared<ColorScheme>(AssetJson::String(entry, "displayName"));
            scheme->id = AssetJson::String(entry, "id", scheme->id);
            // Stored without a range check; ColorScheme::GetColor and ActivePreset treat an index
            // outside the presets as no active preset.
            scheme->activePreset = AssetJson::Int(entry, "activePreset", 0);
            for (const auto& target : List(entry, "targets")) scheme->targets.push_back(TargetOf(target));
            for (const auto& preset : List(entry, "presets")) scheme->presets.push_back(PresetOf(preset));
            manager.colorSchemes.push_back(std::move(scheme));
        }
    });
}

}  // namespace ColorSchemes
