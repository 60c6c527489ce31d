// A gesture recogniser's pattern asset: the point lines a drawing is matched against.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/resources/ScriptableObject.h"

class GesturePattern : public Engine::ScriptableObject {
public:
    using Line = std::vector<Engine::Vector2>;

    const std::vector<Line>& Lines() const { return lines; }

    // {"lines": [[{"x": 0, "y": 0}, {"x": 1, "y": 0}], ...]}
    static void FromJson(GesturePattern& asset, const nlohmann::json& document);

private:
    std::vector<Line> lines;
};
