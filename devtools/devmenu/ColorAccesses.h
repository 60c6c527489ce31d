// The built-in colour accesses: a UI image, a 3D text mesh and an advanced text take one colour, a line renderer
// its start and end colours and its gradient.
#pragma once

#include "devtools/devmenu/IColorAccess.h"

// The shared part of the one-colour kinds: the colour name "Color", transparent black for an empty array.
class SingleColorAccess : public IColorAccess {
public:
    bool IsGradientApplicable() const override { return false; }
    int ColorsCount() const override { return 1; }
    void SetColor(Engine::Object* target, const std::vector<Engine::Color>* colors) override;
    std::optional<std::vector<Engine::Color>> GetColor(Engine::Object* target) override;
    std::string GetColorFieldNameByIndex(int) const override { return "Color"; }
    void SetGradient(Engine::Object*, const Engine::Gradient*) override {}
    std::optional<Engine::Gradient> GetGradient(Engine::Object*) override { return std::nullopt; }

protected:
    // False when target is not of the kind.
    virtual bool Write(Engine::Object& target, Engine::Color color) const = 0;
    virtual std::optional<Engine::Color> Read(Engine::Object& target) const = 0;
};

class UiImageColorAccess final : public SingleColorAccess {
protected:
    bool Write(Engine::Object& target, Engine::Color color) const override;
    std::optional<Engine::Color> Read(Engine::Object& target) const override;
};

class TextMeshColorAccess final : public SingleColorAccess {
protected:
    bool Write(Engine::Object& target, Engine::Color color) const override;
    std::optional<Engine::Color> Read(Engine::Object& target) const override;
};

class AdvancedTextColorAccess final : public SingleColorAccess {
protected:
    bool Write(Engine::Object& target, Engine::Color color) const override;
    std::optional<Engine::Color> Read(Engine::Object& target) const override;
};

// Colour 0 "StartColor", any other index "EndColor"; one colour given keeps the end colour.
class LineRendererColorAccess final : public IColorAccess {
public:
    bool IsGradientApplicable() const override { return true; }
    int ColorsCount() const override { return 2; }
    void SetColor(Engine::Object* target, const std::vector<Engine::Color>* colors) override;
    std::optional<std::vector<Engine::Color>> GetColor(Engine::Object* target) override;
    std::string GetColorFieldNameByIndex(int index) const override { return index == 0 ? "StartColor" : "EndColor"; }
    void SetGradient(Engine::Object* target, const Engine::Gradient* gradient) override;
    std::optional<Engine::Gradient> GetGradient(Engine::Object* target) override;
};
