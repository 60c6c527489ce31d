// The in-game video window's layout at one placement, in canvas units.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "ads/crosspromo/abtest/CrossPromoTextData.h"
#include "core/types/TypeOf.h"
#include "engine/math/Vector2.h"
#include "framework/helpers/PlatformTypes.h"

namespace CrossPromo {

// Plain layout data whose defaults already make a complete window, so CrossPromoAbTestData can
// build an entry for a placement without passing any values. The descriptor at the end ties each
// field to a text name, which is how remote values reach it. The three texts are separate objects
// with the same kind of defaults, differing only in alignment.
class InGamePlacementData {
public:
    // Infinity equals itself and no finite coordinate, so it can mark an unset position while 0
    // and negative values stay usable.
    static constexpr float NoPosition = std::numeric_limits<float>::infinity();

    float headerHeight = 40;
    float footerHeight = 40;
    // Each new layout makes its own text objects, but copying a layout copies only the pointers,
    // so a text changed through the copy changes in the original too.
    std::shared_ptr<CrossPromoTextData> header = std::make_shared<CrossPromoTextData>(Engine::TextAnchor::MiddleCenter);
    std::shared_ptr<CrossPromoTextData> footer = std::make_shared<CrossPromoTextData>(Engine::TextAnchor::MiddleLeft);
    std::shared_ptr<CrossPromoTextData> buttonText =
        std::make_shared<CrossPromoTextData>(Engine::TextAnchor::MiddleCenter);
    Engine::Vector2 buttonSize{80, 36};
    // Colour texts, read by the window: a name or the framework's hex form.
    std::string headerColor = "#00000000";
    std::string footerColor = "#00000000";
    std::string buttonColor = "#FFF";
    std::string backgroundColor = "white";
    Engine::Vector2 windowSize{400, 480};
    Engine::Vector2 windowPosition{NoPosition, NoPosition};  // infinite: the template's own position
    float windowRotation = 0;
    Engine::Vector2 windowOffsetMin{10, 10};
    Engine::Vector2 windowOffsetMax{-10, -10};
};

// A field missing from this list keeps its default whatever the server sends, so a new member
// needs a line here as well.
BREWDOCK_CLASS(InGamePlacementData, "CrossPromo", "InGamePlacementData") {
    type.Constructor<>()
        .Field("headerHeight", &InGamePlacementData::headerHeight)
        .Field("footerHeight", &InGamePlacementData::footerHeight)
        .Field("header", &InGamePlacementData::header)
        .Field("footer", &InGamePlacementData::footer)
        .Field("buttonText", &InGamePlacementData::buttonText)
        .Field("buttonSize", &InGamePlacementData::buttonSize)
        .Field("headerColor", &InGamePlacementData::headerColor)
        .Field("footerColor", &InGamePlacementData::footerColor)
        .Field("buttonColor", &InGamePlacementData::buttonColor)
        .Field("backgroundColor", &InGamePlacementData::backgroundColor)
        .Field("windowSize", &InGamePlacementData::windowSize)
        .Field("windowPosition", &InGamePlacementData::windowPosition)
        .Field("windowRotation", &InGamePlacementData::windowRotation)
        .Field("windowOffsetMin", &InGamePlacementData::windowOffsetMin)
        .Field("windowOffsetMax", &InGamePlacementData::windowOffsetMax);
}

}  // namespace CrossPromo
