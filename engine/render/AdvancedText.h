// The advanced-text package's world-space text component: a text at its object with a vertex colour. Nothing
// draws it here; it carries what the tools read and recolour.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace Engine {

class AdvancedText final : public Behaviour {
public:
    const std::string& text() const noexcept { return content; }
    void SetText(std::string value) { content = std::move(value); }
    Color color() const noexcept { return tint; }
    void SetColor(Color value) noexcept { tint = value; }
    float fontSize = 36.0f;

private:
    std::string content;
    Color tint = Color::white;
};

}  // namespace Engine
