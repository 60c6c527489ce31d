// Vectors and rectangles written into error messages as the engine prints them: "(1, 2.5)", "(0, 0, 64, 64)".
#pragma once

#include <string>

#include "core/text/NumberFormat.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine::Detail {

inline std::string ValueText(Vector2 value) {
    return "(" + Core::FormatFloat(value.x) + ", " + Core::FormatFloat(value.y) + ")";
}

inline std::string ValueText(const Rect& value) {
    return "(" + Core::FormatFloat(value.x) + ", " + Core::FormatFloat(value.y) + ", " +
           Core::FormatFloat(value.width) + ", " + Core::FormatFloat(value.height) + ")";
}

}  // namespace Engine::Detail
