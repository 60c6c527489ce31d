// Reading and writing the colours (and, for some kinds, the colour gradient) of one kind of engine object. An
// operation given an object of another kind, no object or no colour array does nothing and reads nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Object.h"
#include "engine/particles/Gradient.h"

class IColorAccess {
public:
    virtual ~IColorAccess() = default;
    virtual bool IsGradientApplicable() const = 0;
    virtual int ColorsCount() const = 0;
    virtual void SetColor(Engine::Object* target, const std::vector<Engine::Color>* colors) = 0;
    virtual std::optional<std::vector<Engine::Color>> GetColor(Engine::Object* target) = 0;
    virtual std::string GetColorFieldNameByIndex(int index) const = 0;
    virtual void SetGradient(Engine::Object* target, const Engine::Gradient* gradient) = 0;
    virtual std::optional<Engine::Gradient> GetGradient(Engine::Object* target) = 0;
};
