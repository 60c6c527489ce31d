// The colour access of the kinds without a built-in one, as a settings asset: the base colours nothing; the
// material form sets the material's colour properties named in shaderProperties, one colour each.
#pragma once

#include <string>
#include <vector>

#include "devtools/devmenu/IColorAccess.h"
#include "engine/resources/ScriptableObject.h"

class SchemeAdapter : public Engine::ScriptableObject, public IColorAccess {
public:
    bool IsGradientApplicable() const override { return false; }
    int ColorsCount() const override { return 1; }
    void SetColor(Engine::Object*, const std::vector<Engine::Color>*) override {}
    std::optional<std::vector<Engine::Color>> GetColor(Engine::Object*) override { return std::nullopt; }
    std::string GetColorFieldNameByIndex(int) const override { return "Color"; }
    void SetGradient(Engine::Object*, const Engine::Gradient*) override {}
    std::optional<Engine::Gradient> GetGradient(Engine::Object*) override { return std::nullopt; }
};

class MaterialSchemeAdapter final : public SchemeAdapter {
public:
    std::vector<std::string> shaderProperties;
    const std::vector<std::string>& ShaderProperties() const { return shaderProperties; }

    int ColorsCount() const override { return static_cast<int>(shaderProperties.size()); }
    // Property i gets colours[i] for i below both lengths.
    void SetColor(Engine::Object* target, const std::vector<Engine::Color>* colors) override;
    std::optional<std::vector<Engine::Color>> GetColor(Engine::Object* target) override;
    // "" for an index outside the properties.
    std::string GetColorFieldNameByIndex(int index) const override;

    // Registers the loader of {"$type": "MaterialSchemeAdapter", "shaderProperties": [names]}.
    static void RegisterAsset();
};
