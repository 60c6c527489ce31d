// Colours written as HTML does: "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name.
#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

class ColorUtility {
public:
    ColorUtility() = delete;

    // Hex digits in any letter case; names in any letter case ("red", "grey" and "gray", "lightblue", ...).
    // On failure `color` becomes transparent black (0, 0, 0, 0) and the answer is false.
    static bool TryParseHtmlString(std::string_view text, Color& color);
};

}  // namespace Engine
