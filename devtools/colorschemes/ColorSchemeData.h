// The colour-scheme editor's data: schemes of targets (materials, line, trail and sprite renderers, UI graphics)
// and presets holding one colour per (target, parameter index), keyed by colour id "<target id>.<index>".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/enums/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace ColorSchemes {

enum class TargetTypes { MaterialSet = 0, LineRenderer = 1, TrailRenderer = 2, SpriteRenderer = 3, UiGraphic = 4 };
BREWDOCK_ENUM_MEMBERS(TargetTypes, MaterialSet, LineRenderer, TrailRenderer, SpriteRenderer, UiGraphic)

class ColorScheme;
struct Target;

struct MaterialAdapter {
    Engine::Ref<Engine::Material> material;
    std::vector<std::string> shaderParams;  // entry i receives the set's parameter i; an empty entry names nothing
};

struct MaterialSet {
    std::vector<MaterialAdapter> adapters;
    std::vector<std::string> displayParams;  // one per parameter index

    // displayParams with each empty name i replaced by the first non-empty shaderParams[i] of the adapters.
    std::vector<std::string> DisplayNames() const;
    // The adapters' materials that exist, in adapter order.
    std::vector<Engine::Ref<Engine::Material>> Materials() const;
    // Grows or shrinks displayParams to the longest adapter list, adding or removing the scheme's colours.
    void RecalculateDisplayParams(ColorScheme& colorScheme, Target& target);
};

struct Target {
    static constexpr char IdClue = '.';
    static const std::vector<std::string> TrailParams;   // "startColor", "endColor"
    static const std::vector<std::string> SpriteParams;  // "color"

    Target();  // a new GUID id
    std::string displayName;
    std::string id;
    TargetTypes type = TargetTypes::MaterialSet;
    MaterialSet materialSet;

    // The parameter names, whose positions are the parameter indices.
    std::vector<std::string> ShaderParams() const;
    int ParamCount() const { return static_cast<int>(ShaderParams().size()); }
    // id + "." + index; none for a negative index.
    std::optional<std::string> GetColorId(int paramIndex) const;
    std::optional<std::string> GetColorId(const std::string& paramName) const;
    // The text before the first "." (the whole id without one).
    static std::string ColorIdToTargetId(const std::string& colorId);
};

class ColorSchemePreset {
public:
    ColorSchemePreset();  // a new GUID id
    std::string displayName;
    std::string id;

    std::optional<Engine::Color> GetColor(const std::string& colorId) const;
    bool HasColor(const std::string& colorId) const { return GetColor(colorId).has_value(); }
    // Inserts or overwrites.
    void SetColor(const std::string& colorId, Engine::Color color);
    void RemoveColor(const std::string& colorId);
    // In the order the ids were first set.
    const std::vector<std::pair<std::string, Engine::Color>>& Colors() const { return colors; }

    // The stored form: two parallel lists filled from the colours before saving; after loading the colours are
    // rebuilt from the shorter list's length, a later duplicate overwriting an earlier one.
    std::vector<std::string> colorKeys;
    std::vector<Engine::Color> colorVals;
    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    std::vector<std::pair<std::string, Engine::Color>> colors;
};

class ColorScheme {
public:
    explicit ColorScheme(std::string displayName);  // a new GUID id
    std::string displayName;
    std::string id;
    std::vector<std::shared_ptr<Target>> targets;
    std::vector<ColorSchemePreset> presets;
    int activePreset = 0;

    // Nothing for an index not below the target's parameter count.
    void SetColor(ColorSchemePreset& preset, const Target& target, int paramIndex, Engine::Color color);
    // Nothing for an id the preset lacks or a colour within 1e-10 (squared) of the held one; else stores it and,
    // for the active preset, announces it through ColorSchemeManager::ColorChanged.
    void SetColor(ColorSchemePreset& preset, const std::string& colorId, Engine::Color color);
    // ArgumentOutOfRangeException for an index not below the preset count.
    void SetActivePreset(int index);
    // The active preset's colour.
    std::optional<Engine::Color> GetColor(const std::string& colorId) const;
    Target* GetTarget(const std::string& targetId) const;
    ColorSchemePreset* ActivePreset();

    // Authoring operations: each keeps every preset holding one colour per (target, parameter index).
    void AddPreset();
    void RemovePreset(int index);
    void AddTarget(std::shared_ptr<Target> target);
    void RemoveTarget(const Target& target);
    void AddParamToTarget(const Target& target);
    void RemoveParamFromTarget(const Target& target);
};

}  // namespace ColorSchemes
