// Alignment names and their placement fractions.
#include "engine/ui/TextAnchor.h"

#include <string>

#include "core/errors/Exception.h"

namespace Engine {

// Looks an alignment up by exact name, and splits its number into a column and a row.
TextAnchor ParseTextAnchor(std::string_view name) {
    for (const auto& entry : BrewdockEnumTable(TextAnchor{})) {
        if (entry.name == name) return entry.value;
    }
    throw Core::ArgumentException("Unknown text alignment \"" + std::string(name) + "\".", "name");
}

// The remainder is the column: MiddleRight, 5, gives 2 and so 1.
float HorizontalPlace(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }

// Rows count downwards: MiddleRight gives row 1, so 0.5.
float VerticalPlace(TextAnchor anchor) { return 1.0f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace Engine
