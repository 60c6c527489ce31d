// The engine's 3D text mesh: a text shown in the world at its object, in one colour. Nothing draws it here; it
// carries what the tools read and recolour.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class TextMesh final : public Component {
public:
    std::string text;
    Color color = Color::white;
    int fontSize = 0;            // 0: the font's own size
    float characterSize = 1.0f;  // world units per font unit
    TextAnchor anchor = TextAnchor::UpperLeft;
};

}  // namespace Engine
