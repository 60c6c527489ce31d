// Reading a gesture pattern asset.
#include "ui/screens/GesturePattern.h"

#include <string>

#include "gameplay/AssetJson.h"

// Replaces the asset's lines with those in the document, keeping the order of lines and points. A
// missing or null list gives a pattern with no lines, which users of Lines() must expect.
void GesturePattern::FromJson(GesturePattern& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "GesturePattern");
    asset.lines.clear();
    auto lines = document.find("lines");
    if (lines == document.end() || lines->is_null()) return;
    if (!lines->is_array()) Fail("lines", "is not a list");
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const auto& line = (*lines)[i];
        // Names the element by its zero-based index, so a bad third line is reported as lines[2].
        const std::string field = "lines[" + std::to_string(i) + "]";
        if (!line.is_array()) Fail(field, "is not a list");
        Line points;
        for (const auto& point : line) {
            // Vector2Value looks a value up by field name, so the bare array element is wrapped in
            // an object first.
            nlohmann::json holder = {{"point", point}};
            points.push_back(Vector2Value(holder, "point", Engine::Vector2::zero));
        }
        asset.lines.push_back(std::move(points));
    }
}
