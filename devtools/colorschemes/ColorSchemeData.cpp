// Colour ids, presets and the editing operations of a scheme.
#include "devtools/colorschemes/ColorSchemeData.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "core/random/Guid.h"
#include "devtools/colorschemes/ColorSchemeManager.h"

namespace ColorSchemes {

namespace {

// Keeps the colours of a scheme in step with its targets and answers lookups by colour id. A
// target turns a parameter name into an index and the index into an id such as "ab12.1"; each
// preset stores its colours under those ids. The authoring operations add white entries or drop
// entries in the presets when targets or parameters come and go. Changing a colour of the active
// preset, or choosing another preset, is stored first and then handed to ColorSchemeManager, which
// reads the new values back through ColorScheme::GetColor.
std::string NewId() { return Core::Guid::NewGuid().ToString(); }

float SquaredDistance(Engine::Color a, Engine::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

// Positions count here: "startColor" is index 0 and "endColor" index 1 in stored colour ids, so
// reordering the names would swap the colours of saved presets.
const std::vector<std::string> Target::TrailParams{"startColor", "endColor"};
const std::vector<std::string> Target::SpriteParams{"color"};

std::vector<std::string> MaterialSet::DisplayNames() const {
    std::vector<std::string> names = displayParams;
    for (size_t i = 0; i < names.size(); ++i) {
        // A name given in displayParams wins over the shader names. With displayParams {"",
        // "Tint"} and adapters {""} and {"_Color", "_Glow"}, the result is {"_Color", "Tint"}; a
        // name that no adapter supplies stays empty but keeps its index.
        if (!names[i].empty()) continue;
        for (const auto& adapter : adapters) {
            if (i < adapter.shaderParams.size() && !adapter.shaderParams[i].empty()) {
                names[i] = adapter.shaderParams[i];
                break;
            }
        }
    }
    return names;
}

std::vector<Engine::Ref<Engine::Material>> MaterialSet::Materials() const {
    std::vector<Engine::Ref<Engine::Material>> materials;
    for (const auto& adapter : adapters) {
        if (adapter.material) materials.push_back(adapter.material);
    }
    return materials;
}

// The target must be the one that owns this set and be of type MaterialSet, because the scheme
// works out the colour id from that target's parameter count. From one parameter to a longest list
// of three, it adds the colours of index 1 and then 2.
void MaterialSet::RecalculateDisplayParams(ColorScheme& colorScheme, Target& target) {
    size_t n = 0;
    for (const auto& adapter : adapters) n = std::max(n, adapter.shaderParams.size());
    while (displayParams.size() < n) {
        // The list changes before the scheme is told: AddParamToTarget takes the last index of the
        // grown list, RemoveParamFromTarget the index just past the shrunken one.
        displayParams.emplace_back();
        colorScheme.AddParamToTarget(target);
    }
    while (displayParams.size() > n) {
        displayParams.pop_back();
        colorScheme.RemoveParamFromTarget(target);
    }
}

Target::Target() : id(NewId()) {}

std::vector<std::string> Target::ShaderParams() const {
    switch (type) {
        case TargetTypes::LineRenderer:
        case TargetTypes::TrailRenderer:
            return TrailParams;
        case TargetTypes::SpriteRenderer:
        case TargetTypes::UiGraphic:
            return SpriteParams;
        default:
            return materialSet.DisplayNames();
    }
}

std::optional<std::string> Target::GetColorId(int paramIndex) const {
    if (paramIndex < 0) return std::nullopt;
    return id + IdClue + std::to_string(paramIndex);
}

// Repeated names all resolve to the first position that holds them; an unknown name gives none.
std::optional<std::string> Target::GetColorId(const std::string& paramName) const {
    const auto names = ShaderParams();
    auto found = std::find(names.begin(), names.end(), paramName);
    if (found == names.end()) return std::nullopt;
    return GetColorId(static_cast<int>(found - names.begin()));
}

// Relies on target ids without a "." of their own: "ab12.3" gives "ab12".
std::string Target::ColorIdToTargetId(const std::string& colorId) { return colorId.substr(0, colorId.find(IdClue)); }

ColorSchemePreset::ColorSchemePreset() : id(NewId()) {}

std::optional<Engine::Color> ColorSchemePreset::GetColor(const std::string& colorId) const {
    for (const auto& [key, color] : colors) {
        if (key == colorId) return color;
    }
    return std::nullopt;
}

// Overwriting in place keeps one entry per id, which GetColor relies on when it stops at the first
// match.
void ColorSchemePreset::SetColor(const std::string& colorId, Engine::Color color) {
    for (auto& [key, held] : colors) {
        if (key == colorId) {
            held = color;
            return;
        }
    }
    colors.emplace_back(colorId, color);
}

void ColorSchemePreset::RemoveColor(const std::string& colorId) {
    std::erase_if(colors, [&](const auto& entry) { return entry.first == colorId; });
}

void ColorSchemePreset::OnBeforeSerialize() {
    // Cleared first, so saving twice doesn't append the colours a second time.
    colorKeys.clear();
    colorVals.clear();
    for (const auto& [key, color] : colors) {
        colorKeys.push_back(key);
        colorVals.push_back(color);
    }
}

void ColorSchemePreset::OnAfterDeserialize() {
    colors.clear();
    const size_t count = std::min(colorKeys.size(), colorVals.size());
    // Goes through SetColor to keep the ids unique: keys {x, y, x} with three values leave two
    // colours, x holding the third value.
    for (size_t i = 0; i < count; ++i) SetColor(colorKeys[i], colorVals[i]);
}

ColorScheme::ColorScheme(std::string displayName) : displayName(std::move(displayName)), id(NewId()) {}

void ColorScheme::SetColor(ColorSchemePreset& preset, const Target& target, int paramIndex, Engine::Color color) {
    if (paramIndex < 0 || paramIndex >= target.ParamCount()) return;
    SetColor(preset, *target.GetColorId(paramIndex), color);
}

void ColorScheme::SetColor(ColorSchemePreset& preset, const std::string& colorId, Engine::Color color) {
    auto held = preset.GetColor(colorId);
    // The squared distance covers all four channels. A change of 0.000005 in one channel gives
    // 2.5e-11 and is dropped; one of 1/255 gives about 1.5e-5 and is stored. This also stops a
    // widget that reports back the value it was just given.
    if (!held || SquaredDistance(*held, color) < 9.9999994e-11f) return;
    preset.SetColor(colorId, color);
    // Compared by address, so the preset must be an element of presets; a copy with the same id
    // stores the colour without announcing it.
    const bool active = activePreset >= 0 && activePreset < static_cast<int>(presets.size()) &&
                        &presets[static_cast<size_t>(activePreset)] == &preset;
    if (active) ColorSchemeManager::ColorChanged(*this, Target::ColorIdToTargetId(colorId));
}

void ColorScheme::SetActivePreset(int index) {
    // Checked before the assignment, so a refused index leaves the active preset as it was.
    // Choosing the current index again still announces it.
    if (index < 0 || index >= static_cast<int>(presets.size())) {
        throw Core::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    activePreset = index;
    ColorSchemeManager::PresetChanged(*this);
}

// The pointer refers into presets and doesn't outlive an added or removed preset.
ColorSchemePreset* ColorScheme::ActivePreset() {
    if (activePreset < 0 || activePreset >= static_cast<int>(presets.size())) return nullptr;
    return &presets[static_cast<size_t>(activePreset)];
}

std::optional<Engine::Color> ColorScheme::GetColor(const std::string& colorId) const {
    if (activePreset < 0 || activePreset >= static_cast<int>(presets.size())) return std::nullopt;
    return presets[static_cast<size_t>(activePreset)].GetColor(colorId);
}

Target* ColorScheme::GetTarget(const std::string& targetId) const {
    for (const auto& target : targets) {
        if (target && target->id == targetId) return target.get();
    }
    return nullptr;
}

void ColorScheme::AddPreset() {
    ColorSchemePreset preset;
    for (const auto& target : targets) {
        // White entries are needed up front because ColorScheme::SetColor refuses ids that the
        // preset doesn't hold.
        for (int i = 0; i < target->ParamCount(); ++i) preset.SetColor(*target->GetColorId(i), Engine::Color::white);
    }
    presets.push_back(std::move(preset));
}

void ColorScheme::RemovePreset(int index) {
    if (index < 0 || index >= static_cast<int>(presets.size())) return;
    presets.erase(presets.begin() + index);
    // An index past the end falls back to 0; when no preset is left, 0 is out of range too and
    // lookups give none.
    if (activePreset >= static_cast<int>(presets.size())) activePreset = 0;
}

void ColorScheme::AddTarget(std::shared_ptr<Target> target) {
    for (auto& preset : presets) {
        for (int i = 0; i < target->ParamCount(); ++i) preset.SetColor(*target->GetColorId(i), Engine::Color::white);
    }
    targets.push_back(std::move(target));
}

void ColorScheme::RemoveTarget(const Target& target) {
    for (auto& preset : presets) {
        for (int i = 0; i < target.ParamCount(); ++i) preset.RemoveColor(*target.GetColorId(i));
    }
    // Comes last: dropping the list's pointer may free the target, and the loop above still needs
    // its id and parameter count.
    std::erase_if(targets, [&](const auto& held) { return held.get() == &target; });
}

void ColorScheme::AddParamToTarget(const Target& target) {
    // The parameter must already be counted by the target. With none the index is -1, which has no
    // id, and nothing is added.
    const auto colorId = target.GetColorId(target.ParamCount() - 1);
    if (!colorId) return;
    for (auto& preset : presets) preset.SetColor(*colorId, Engine::Color::white);
}

void ColorScheme::RemoveParamFromTarget(const Target& target) {
    const auto colorId = target.GetColorId(target.ParamCount());
    for (auto& preset : presets) preset.RemoveColor(*colorId);
}

}  // namespace ColorSchemes
