// One text of the in-game video window: its words, size, colour text and alignment.
#pragma once

#include <string>

#include "ads/crosspromo/abtest/TextAnchorType.h"
#include "core/types/TypeOf.h"

namespace CrossPromo {

class CrossPromoTextData {
public:
    CrossPromoTextData() = default;
    explicit CrossPromoTextData(Engine::TextAnchor alignment) : alignment(alignment) {}

    std::string text;
    int size = 28;
    std::string color = "black";  // read by the window: a name or the framework's hex form
    Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
};

BREWDOCK_CLASS(CrossPromoTextData, "CrossPromo", "CrossPromoTextData") {
    type.Constructor<>()
        .Field("text", &CrossPromoTextData::text)
        .Field("size", &CrossPromoTextData::size)
        .Field("color", &CrossPromoTextData::color)
        .Field("alignment", &CrossPromoTextData::alignment);
}

}  // namespace CrossPromo
