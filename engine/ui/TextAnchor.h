// Where text sits in its rectangle, and how it wraps and overflows; alignments are also read by name
// ("MiddleCenter"), as assets write them.
#pragma once

#include <string_view>

#include "core/enums/EnumNames.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
BREWDOCK_ENUM_MEMBERS(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                      LowerCenter, LowerRight)

// Wrap breaks lines at the rectangle's width; Overflow lets them run past it.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// Truncate drops the lines that do not fit the rectangle's height; Overflow draws them below it.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// The member of that exact name; any other text is ArgumentException("Unknown text alignment \"<name>\".",
// "name").
TextAnchor ParseTextAnchor(std::string_view name);

// 0, 0.5 or 1 across (left to right) and up (bottom to top) for the anchor.
float HorizontalPlace(TextAnchor anchor);
float VerticalPlace(TextAnchor anchor);

}  // namespace Engine
